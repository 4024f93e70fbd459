#pragma once
// An HTTP server (cpp-httplib) that serves each request within a time limit counted from the
// accept (or, on a kept connection, from the end of the answer before), so that connections that
// send nothing, or send slowly, never hold a request that comes whole.
//
// The accept thread hands each connection to one reading thread, which waits on every connection
// at once and reads each request ahead (its head and, by its Content-Length, its body) until it is
// whole; only then does the request go to a worker. A connection is closed when it is silent for
// Limits::idle, when its request has not come whole within Limits::request of the accept, when
// more than Limits::maxConnections wait (the oldest goes), and when more than Limits::maxReady
// whole requests wait for a worker. The answer must have gone out within Limits::request of its
// first byte. After the answer, a connection that asked for no close goes back to the reading
// thread for its next request (up to Limits::requestsPerConnection), under the same limits; while
// it waits there it counts among Limits::maxConnections.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace stubserver {

class BoundedServer final : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds request{10000};
        std::chrono::milliseconds idle{2000};
        int workers = 16;
        std::size_t maxConnections = 1024;  // waiting for their request to come whole
        std::size_t maxReady = 256;         // whole requests waiting for a worker
        // Bytes read ahead over all connections; past it a request goes to a worker as it stands,
        // which reads the rest itself.
        std::size_t maxBuffered = std::size_t{96} << 20;
        // Requests served on one connection; the last answer closes it.
        std::size_t requestsPerConnection = 100;
    };

    explicit BoundedServer(Limits limits);
    ~BoundedServer() override;
    BoundedServer(const BoundedServer&) = delete;
    BoundedServer& operator=(const BoundedServer&) = delete;

    // After the bind: lets up to 1024 connections wait for the accept (the library's own backlog
    // of 5 drops connections under a burst, which then wait a second to try again).
    void WidenBacklog();
    // Ends the reading thread and the workers and closes every connection still open; call it
    // after stop() once the listening thread has ended. A later connection starts them again.
    void Shutdown();

private:
    using Clock = std::chrono::steady_clock;
    class Stream;
    // A connection and what was read of its request, in the chunks as they came.
    struct Connection {
        socket_t sock;
        Clock::time_point accepted;
        Clock::time_point lastByte;
        std::deque<std::string> chunks;
        std::size_t bytes = 0;
        std::string head;  // the bytes read until the end of the head was found
        std::size_t need = 0;  // all the bytes of the request, once its head is known; 0 before
        std::size_t served = 0;  // requests answered on it
    };

    // Called by the accept thread for each connection.
    bool process_and_close_socket(socket_t sock) override;
    void StartThreads();
    void ReadLoop();
    void WorkLoop();
    // Reads what the connection has; false when it is to be closed (closed by the peer, an error).
    bool ReadSome(Connection& c);
    void HandOff(std::unique_ptr<Connection> c);
    // A connection kept after an answer, made ready to read its next request.
    static void Rearm(Connection& c);
    void Wake();

    Limits m_limits;
    std::mutex m_mutex;
    std::condition_variable m_readyWait;
    std::vector<std::unique_ptr<Connection>> m_incoming;  // accepted, not yet taken by the reader
    std::deque<std::unique_ptr<Connection>> m_ready;
    bool m_stopping = false;
    bool m_started = false;
    int m_wake[2] = {-1, -1};  // pipe that wakes the reading thread
    std::size_t m_buffered = 0;  // read ahead by the reading thread, not yet handed off (its own)
    std::thread m_reader;
    std::vector<std::thread> m_workers;
};

}  // namespace stubserver
