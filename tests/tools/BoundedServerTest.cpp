// The stand-in server's connections kept between requests: the game's HTTP client reuses one
// connection for requests in a row, within the server's idle and per-connection limits.
#include <httplib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/HttpClient.h"
#include "stubserver/BoundedServer.h"

using namespace std::chrono_literals;
using stubserver::BoundedServer;

namespace {

// A bounded server on a free loopback port whose "/port" answers with the client's port.
class PortServer {
public:
    explicit PortServer(BoundedServer::Limits limits) : m_server(limits) {
        m_server.Get("/port", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::to_string(req.remote_port), "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_server.WidenBacklog();
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~PortServer() {
        m_server.stop();
        m_thread.join();
        m_server.Shutdown();
    }
    // The client port each request came from, asked one after another as frames would.
    std::vector<std::string> Ask(platform::HttpClient& client, int count, std::chrono::milliseconds pause = 0ms) {
        std::vector<std::string> ports;
        for (int i = 0; i < count; ++i) {
            if (i > 0) std::this_thread::sleep_for(pause);
            const auto op = client.Get("http://127.0.0.1:" + std::to_string(m_port) + "/port");
            const auto bound = std::chrono::steady_clock::now() + 20s;
            while (!op->IsDone() && std::chrono::steady_clock::now() < bound) {
                client.Poll();
                std::this_thread::sleep_for(1ms);
            }
            EXPECT_EQ(op->StatusCode(), 200) << op->Error();
            ports.push_back(op->Body());
        }
        return ports;
    }

private:
    BoundedServer m_server;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace

TEST(BoundedServerKeepAlive, RequestsInARowShareAConnectionWithinTheLimits) {
    struct Case {
        const char* what;
        BoundedServer::Limits limits;
        std::chrono::milliseconds pause;
        std::vector<bool> sameAsBefore;  // for the second request on
    };
    const std::vector<Case> cases{
        {"kept", {.idle = 2000ms}, 0ms, {true, true, true}},
        {"silent past the idle limit", {.idle = 100ms}, 400ms, {false, false}},
        {"two requests a connection", {.idle = 2000ms, .requestsPerConnection = 2}, 0ms, {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortServer server(c.limits);
        platform::HttpClient client;
        const std::vector<std::string> ports = server.Ask(client, static_cast<int>(c.sameAsBefore.size()) + 1, c.pause);
        std::vector<bool> same;
        for (std::size_t i = 1; i < ports.size(); ++i) same.push_back(ports[i] == ports[i - 1]);
        EXPECT_EQ(same, c.sameAsBefore);
    }
}
