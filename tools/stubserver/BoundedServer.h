#pragma once
// An HTTP server (cpp-httplib) that serves one request per connection within a time limit: the
// request must have come whole within the limit from the start of its service, the answer must have
// gone out within the limit from its first byte, and a connection silent for 2 s is closed. A slow
// client therefore holds a server thread for a bounded time only.
#include <httplib.h>

#include <chrono>

namespace stubserver {

class BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(std::chrono::milliseconds limit) : m_limit(limit) {}

private:
    class Stream;
    bool process_and_close_socket(socket_t sock) override;

    std::chrono::milliseconds m_limit;
};

}  // namespace stubserver
