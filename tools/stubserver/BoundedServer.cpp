/*
 * Reads requests for an httplib server on one polling thread, so that a slow client holds a
 * connection entry rather than a worker. Accepted sockets queue in m_incoming; the reading thread
 * gathers their bytes until a request is whole, or has to be passed on early, and moves the
 * connection to m_ready. A worker then runs the library's process_request over a Stream that
 * replays those bytes, and either closes the connection or puts it back in m_incoming. Both queues
 * and the start and stop flags are guarded by m_mutex, while m_buffered is touched by the reading
 * thread alone. A byte in the m_wake pipe interrupts poll() when a queue or the stop flag has
 * changed.
 */
#include "stubserver/BoundedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace stubserver {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
// A head longer than this goes to a worker as it stands (the library refuses it).
constexpr std::size_t kMaxHead = 64 * 1024;

// Runs each task at once on the thread that queues it: the accept thread only hands connections on.
class Inline final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    // Nothing to wait for: enqueue() has already run each task to its end.
    void shutdown() override {}
};

void Close(socket_t sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

// Rounds down and never goes below 0, so a time already past gives 0 and less than a millisecond
// left counts as none. The upper clamp keeps the result within poll()'s int.
int MillisecondsUntil(std::chrono::steady_clock::time_point t) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t - std::chrono::steady_clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60000));
}

// The Content-Length of a head (its lines up to the blank line); nullopt when it has none, is
// chunked or waits for "100 Continue" before its body: then the worker reads the body.
std::optional<std::size_t> ContentLength(std::string_view head) {
    std::optional<std::size_t> length;
    // The search starts at the first line break, which skips the request line. Each round begins
    // at the break before a header line, and the last line, having no break after it, sets start
    // to npos and ends the loop.
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos && start + 2 < head.size();) {
        const std::size_t end = head.find("\r\n", start + 2);
        const std::string_view line = head.substr(start + 2, end == std::string_view::npos ? std::string_view::npos : end - start - 2);
        start = end;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string name(line.substr(0, colon));
        // Header names are case-insensitive, so "Content-LENGTH" has to match too.
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        if (name == "transfer-encoding" || name == "expect") return std::nullopt;
        if (name != "content-length") continue;
        std::size_t n = 0;
        const auto [end2, problem] = std::from_chars(value.data(), value.data() + value.size(), n);
        // A value without leading digits or too large for size_t counts as no length, which leaves
        // the body to the worker.
        if (problem != std::errc() || end2 == value.data()) return std::nullopt;
        length = n;
    }
    return length;
}

}  // namespace

// The connection as the library reads it: first what was read ahead, then the socket, each read due
// by the request's deadline (from the accept) and each write by the answer's.
class BoundedServer::Stream final : public httplib::Stream {
public:
    // Holds references only: the connection and the limits must outlive the stream.
    Stream(Connection& c, const Limits& limits) : m_c(c), m_limits(limits), m_readBy(c.accepted + limits.request) {}

    bool is_readable() const override { return !m_c.chunks.empty() || Wait(POLLIN, m_readBy); }
    bool is_writable() const override {
        // The write deadline is set at the first write or writability check, not at construction,
        // so the time a handler takes before answering is not charged to it. Later writes of the
        // same answer share it.
        if (!m_writeBy) m_writeBy = Clock::now() + m_limits.request;
        return Wait(POLLOUT, *m_writeBy);
    }
    ssize_t read(char* ptr, size_t size) override {
        // Serves at most one chunk per call, so a read may return less than asked although more is
        // buffered; m_offset is the position in the front chunk only.
        if (!m_c.chunks.empty()) {
            std::string& chunk = m_c.chunks.front();
            const std::size_t n = std::min(size, chunk.size() - m_offset);
            std::copy_n(chunk.data() + m_offset, n, ptr);
            m_offset += n;
            if (m_offset == chunk.size()) {
                m_c.chunks.pop_front();  // let go of it at once
                m_offset = 0;
            }
            return static_cast<ssize_t>(n);
        }
        if (!Wait(POLLIN, m_readBy)) return -1;
        for (;;) {
            const ssize_t n = ::recv(m_c.sock, ptr, size, 0);
            if (n >= 0 || errno != EINTR) return n;
        }
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        for (;;) {
            // MSG_NOSIGNAL turns a write to a peer that has gone into an error return; otherwise
            // SIGPIPE would by default end the process.
            const ssize_t n = ::send(m_c.sock, ptr, size, MSG_NOSIGNAL);
            if (n >= 0 || errno != EINTR) return n;
        }
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return m_c.sock; }

private:
    // Two limits apply: the absolute deadline, and the idle time for this one wait. With 30 s left
    // and an idle limit of 5 s, 5 s of silence already fails. An interrupted poll() computes the
    // time left anew, so signals cannot push the deadline out.
    bool Wait(short events, Clock::time_point by) const {
        for (;;) {
            const int left = MillisecondsUntil(by);
            if (left <= 0) return false;
            pollfd p{m_c.sock, events, 0};
            const int r = ::poll(&p, 1, std::min<int>(left, static_cast<int>(m_limits.idle.count())));
            if (r < 0 && errno == EINTR) continue;
            return r > 0;
        }
    }
    // Leaves ip and port as the caller set them when the call fails or the address is not IPv4.
    void Address(bool peer, std::string& ip, int& port) const {
        sockaddr_in addr{};
        socklen_t length = sizeof addr;
        auto* a = reinterpret_cast<sockaddr*>(&addr);
        if ((peer ? ::getpeername(m_c.sock, a, &length) : ::getsockname(m_c.sock, a, &length)) != 0 ||
            addr.sin_family != AF_INET)
            return;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(addr.sin_port);
    }

    Connection& m_c;
    const Limits& m_limits;
    Clock::time_point m_readBy;
    mutable std::optional<Clock::time_point> m_writeBy;
    std::size_t m_offset = 0;
};

BoundedServer::BoundedServer(Limits limits) : m_limits(limits) {
    // At least one of each: with no worker the ready queue would never drain, and with a bound of
    // 0 the reading loop would drop each connection it took in.
    m_limits.workers = std::max(m_limits.workers, 1);
    m_limits.maxConnections = std::max<std::size_t>(m_limits.maxConnections, 1);
    m_limits.requestsPerConnection = std::max<std::size_t>(m_limits.requestsPerConnection, 1);
    // What the answers announce ("Keep-Alive: timeout=..., max=..."); the reading thread closes.
    keep_alive_max_count_ = m_limits.requestsPerConnection;
    // The idle limit is in milliseconds and the library's in whole seconds: 500 ms would become 0,
    // hence the floor of 1.
    keep_alive_timeout_sec_ = std::max<time_t>(1, static_cast<time_t>(m_limits.idle.count() / 1000));
    new_task_queue = [] { return new Inline; };
}

// The threads must be joined before the members go, since destroying a joinable std::thread
// terminates the process.
BoundedServer::~BoundedServer() { Shutdown(); }

// Has an effect only once the library holds its listening socket.
void BoundedServer::WidenBacklog() {
    const socket_t sock = svr_sock_;
    if (sock != INVALID_SOCKET) ::listen(sock, 1024);  // a second listen() sets the backlog anew
}

// Despite its name this neither processes nor closes the socket; it queues it for the reading
// thread and returns to the accept loop. The request deadline starts here.
bool BoundedServer::process_and_close_socket(socket_t sock) {
    // An answer goes out in several writes (head, body); on a kept connection the later ones would
    // wait for the peer's delayed acknowledgement (40 ms) without this.
    const int on = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const Clock::time_point now = Clock::now();
    {
        std::lock_guard lock(m_mutex);
        // Threads start with the first connection, under the mutex, so two callers cannot both
        // start them.
        if (!m_started) StartThreads();
        m_incoming.push_back(std::make_unique<Connection>(Connection{sock, now, now, {}, 0, {}, 0, 0}));
    }
    Wake();
    return true;
}

// Call with m_mutex held. The new threads take the same mutex first, so they wait until the caller
// has queued its connection.
void BoundedServer::StartThreads() {
    m_stopping = false;
    m_started = true;
    // Non-blocking at both ends: a full pipe cannot stall Wake(), and draining stops when the pipe
    // is empty. If the pipe cannot be made, poll() ignores the -1 and the reading loop still looks
    // at its queue at least once a second.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) m_wake[0] = m_wake[1] = -1;
    m_reader = std::thread([this] { ReadLoop(); });
    for (int i = 0; i < m_limits.workers; ++i) m_workers.emplace_back([this] { WorkLoop(); });
}

void BoundedServer::Wake() {
    if (m_wake[1] < 0) return;
    const char byte = 1;
    // The result may be ignored: if the pipe is full, unread bytes are already there to wake the
    // reader.
    [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &byte, 1);
}

// Stops in a fixed order: flag, wake-ups, joins, then sockets and pipe. A worker in the middle of
// a request finishes it first, so this can take as long as that request. A second call finds
// m_started false and returns.
void BoundedServer::Shutdown() {
    {
        std::lock_guard lock(m_mutex);
        if (!m_started) return;
        // Set under the mutex so that a worker between testing its condition and going to sleep
        // cannot miss the notification.
        m_stopping = true;
    }
    Wake();
    m_readyWait.notify_all();
    // Joined without the mutex, which the threads need in order to see the flag and leave.
    if (m_reader.joinable()) m_reader.join();
    for (std::thread& worker : m_workers) worker.join();
    m_workers.clear();
    std::lock_guard lock(m_mutex);
    for (auto& c : m_incoming) Close(c->sock);
    for (auto& c : m_ready) Close(c->sock);
    m_incoming.clear();
    m_ready.clear();
    for (int& fd : m_wake) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    m_started = false;
}

// Takes what the socket has now without blocking; false means the peer closed or the read failed,
// and the caller closes the connection.
bool BoundedServer::ReadSome(Connection& c) {
    static thread_local std::string buffer(kChunk, '\0');
    for (;;) {
        const ssize_t n = ::recv(c.sock, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n == 0) return false;
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        const std::string_view chunk(buffer.data(), static_cast<std::size_t>(n));
        c.lastByte = Clock::now();
        c.bytes += chunk.size();
        m_buffered += chunk.size();
        // need stays 0 until the end of the head is known; from then on it is the byte count at
        // which the request is whole.
        if (c.need == 0) {
            // The blank line may be split between reads, so the search steps back 3 bytes. If 100
            // bytes end in "\r\n\r" and the next read begins with "\n", it starts at 97 and finds
            // the mark there, giving a head of 101 bytes. With a Content-Length of 500, need
            // becomes 601.
            const std::size_t from = c.head.size() >= 3 ? c.head.size() - 3 : 0;
            c.head += chunk;
            const std::size_t end = c.head.find("\r\n\r\n", from);
            if (end != std::string::npos) {
                const std::size_t headBytes = end + 4;
                const std::optional<std::size_t> length = ContentLength(std::string_view(c.head).substr(0, end));
                // No length, chunked, or more than a body may hold: the worker reads on (the library refuses it).
                c.need = length && *length <= payload_max_length_ ? headBytes + *length : headBytes;
                c.head.clear();
                c.head.shrink_to_fit();
            } else if (c.head.size() > kMaxHead) {
                // Already reached, so the loop hands the connection over in this round.
                c.need = c.bytes;
            }
        }
        // Small reads (a slow client's bytes) go into the last chunk until it is full.
        if (!c.chunks.empty() && c.chunks.back().size() + chunk.size() <= kChunk)
            c.chunks.back() += chunk;
        else
            c.chunks.emplace_back(chunk);
        // A read that did not fill the buffer has most likely emptied the socket; a full one is
        // followed by another.
        if (static_cast<std::size_t>(n) < kChunk) return true;
    }
}

void BoundedServer::HandOff(std::unique_ptr<Connection> c) {
    // The bytes leave the count here, though the worker still holds them: maxBuffered bounds only
    // what waits with the reading thread.
    m_buffered -= c->bytes;
    {
        std::lock_guard lock(m_mutex);
        // With the ready queue full the connection is closed without an answer.
        if (m_ready.size() >= m_limits.maxReady) {
            Close(c->sock);
            return;
        }
        m_ready.push_back(std::move(c));
    }
    m_readyWait.notify_one();
}

void BoundedServer::ReadLoop() {
    std::vector<std::unique_ptr<Connection>> waiting;
    std::vector<pollfd> fds;
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) break;
            for (auto& c : m_incoming) waiting.push_back(std::move(c));
            m_incoming.clear();
        }
        // Over the bound, the oldest connections go first.
        while (waiting.size() > m_limits.maxConnections) {
            m_buffered -= waiting.front()->bytes;
            Close(waiting.front()->sock);
            waiting.erase(waiting.begin());
        }
        fds.assign(1, pollfd{m_wake[0], POLLIN, 0});
        // Sleeps until the nearest deadline of any connection, at most one second.
        Clock::time_point next = Clock::now() + std::chrono::seconds(1);
        for (const auto& c : waiting) {
            fds.push_back(pollfd{c->sock, POLLIN, 0});
            next = std::min({next, c->accepted + m_limits.request, c->lastByte + m_limits.idle});
        }
        if (::poll(fds.data(), fds.size(), MillisecondsUntil(next)) < 0 && errno != EINTR) break;
        if (fds[0].revents & POLLIN) {
            char drain[256];
            while (::read(m_wake[0], drain, sizeof drain) > 0) {
            }
        }
        const Clock::time_point now = Clock::now();
        std::vector<std::unique_ptr<Connection>> kept;
        kept.reserve(waiting.size());
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            std::unique_ptr<Connection>& c = waiting[i];
            bool open = true;
            // Entry 0 is the wake pipe, so connection i has its events at i + 1; waiting must not
            // change between the poll and this loop.
            if (fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) open = ReadSome(*c);
            if (open && c->need != 0 && c->bytes >= c->need) {
                HandOff(std::move(c));
                continue;
            }
            // Over the memory bound, unfinished requests go to workers too, which read the rest
            // from the socket. Each hand-off lowers m_buffered, so this stops once the total is
            // back within the bound.
            if (open && m_buffered > m_limits.maxBuffered && c->bytes > 0) {
                HandOff(std::move(c));
                continue;
            }
            if (!open || now >= c->accepted + m_limits.request || now >= c->lastByte + m_limits.idle) {
                m_buffered -= c->bytes;
                Close(c->sock);
                continue;
            }
            kept.push_back(std::move(c));
        }
        waiting = std::move(kept);
    }
    for (auto& c : waiting) Close(c->sock);
    m_buffered = 0;
}

// Leaves served alone, since it counts over the connection's whole life, and relies on chunks
// being empty already.
void BoundedServer::Rearm(Connection& c) {
    // The next request's time limit and silence are counted from the end of this answer.
    c.accepted = c.lastByte = Clock::now();
    c.bytes = 0;
    c.need = 0;
    c.head.clear();
}

void BoundedServer::WorkLoop() {
    for (;;) {
        std::unique_ptr<Connection> c;
        {
            std::unique_lock lock(m_mutex);
            m_readyWait.wait(lock, [this] { return m_stopping || !m_ready.empty(); });
            if (m_stopping) return;
            c = std::move(m_ready.front());
            m_ready.pop_front();
        }
        bool closed = false;
        ++c->served;
        // With a limit of 3, the third request is the last: the library is told to close, and the
        // connection is not kept.
        const bool last = c->served >= m_limits.requestsPerConnection;
        bool served = false;
        {
            // The inner block ends the stream, which refers to *c, before c is moved or closed.
            Stream stream(*c, m_limits);
            served = process_request(stream, last, closed, nullptr);
        }
        // Kept open for the next request, unless it is to close, failed, or sent more than one
        // request ahead (its bytes after this one are not kept).
        if (served && !closed && !last && c->chunks.empty()) {
            Rearm(*c);
            bool kept = false;
            {
                std::lock_guard lock(m_mutex);
                // Once stopping, the connection stays in c and is closed below.
                if (!m_stopping) {
                    m_incoming.push_back(std::move(c));
                    kept = true;
                }
            }
            if (kept) {
                Wake();
                continue;
            }
        }
        Close(c->sock);
    }
}

}  // namespace stubserver
