#include "stubserver/BoundedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

namespace stubserver {
namespace {

constexpr int kIdleWaitMs = 2000;  // the longest a connection may stay silent

}  // namespace

// The connection's socket, each read due by the request's deadline and each write by the answer's.
class BoundedServer::Stream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;
    Stream(socket_t sock, std::chrono::milliseconds limit) : m_sock(sock), m_limit(limit), m_readBy(Clock::now() + limit) {}

    bool is_readable() const override { return Wait(POLLIN, m_readBy); }
    bool is_writable() const override {
        if (!m_writeBy) m_writeBy = Clock::now() + m_limit;
        return Wait(POLLOUT, *m_writeBy);
    }
    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return -1;
        for (;;) {
            const ssize_t n = ::recv(m_sock, ptr, size, 0);
            if (n >= 0 || errno != EINTR) return n;
        }
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        for (;;) {
            const ssize_t n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
            if (n >= 0 || errno != EINTR) return n;
        }
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return m_sock; }

private:
    bool Wait(short events, Clock::time_point by) const {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(by - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{m_sock, events, 0};
            const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, kIdleWaitMs)));
            if (r < 0 && errno == EINTR) continue;
            return r > 0;
        }
    }
    void Address(bool peer, std::string& ip, int& port) const {
        sockaddr_in addr{};
        socklen_t length = sizeof addr;
        auto* a = reinterpret_cast<sockaddr*>(&addr);
        if ((peer ? ::getpeername(m_sock, a, &length) : ::getsockname(m_sock, a, &length)) != 0 || addr.sin_family != AF_INET)
            return;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(addr.sin_port);
    }

    socket_t m_sock;
    std::chrono::milliseconds m_limit;
    Clock::time_point m_readBy;
    mutable std::optional<Clock::time_point> m_writeBy;
};

bool BoundedServer::process_and_close_socket(socket_t sock) {
    bool closed = false;
    bool ok = false;
    {
        Stream stream(sock, m_limit);
        ok = process_request(stream, true, closed, nullptr);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace stubserver
