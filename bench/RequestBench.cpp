// A request over loopback as the game makes it: the HTTP client started and then polled once a
// "frame", against the stand-in server's bounded server, beside a blocking curl transfer on a kept
// connection to the same server (the transport's floor). Request_Ratios prints the frames a
// request takes (`frames`: the polls until it is done), the connections opened
// (`connections`: over both ways, less one, per request), and the medians of single requests,
// ours and the blocking one.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "Turns.h"

#include "platform/HttpClient.h"
#include "stubserver/BoundedServer.h"

namespace {

// What a frame does beside the poll (its update and draw, the wait for the display).
constexpr auto kFrameWork = std::chrono::milliseconds(4);

class PingServer {
public:
    PingServer() : m_server(stubserver::BoundedServer::Limits{}) {
        m_server.Post("/open/ping", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(m_mutex);
                m_ports.insert(req.remote_port);
            }
            res.set_content(std::string(512, 'a'), "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_server.WidenBacklog();
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PingServer() {
        m_server.stop();
        m_thread.join();
        m_server.Shutdown();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/open/ping"; }
    std::size_t Connections() {
        std::lock_guard lock(m_mutex);
        return m_ports.size();
    }

private:
    stubserver::BoundedServer m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::set<int> m_ports;
};

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

void Request_Ratios(benchmark::State& state) {
    PingServer server;
    const std::string url = server.Url();
    platform::HttpClient client;
    const platform::HttpClient::Fields fields{{"p", std::string(256, 'f')}};
    CURL* easy = curl_easy_init();
    const std::string body = platform::HttpClient::FormEncode(fields);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);

    enum { kOurs, kBlocking };
    Turns turns(2, 5);
    long frames = 0, requests = 0;
    for (auto _ : state) {
        state.SetIterationTime(turns.Run(kOurs, [&] {
            const auto op = client.PostForm(url, fields);
            while (!op->IsDone()) {
                std::this_thread::sleep_for(kFrameWork);
                client.Poll();
                ++frames;
            }
            if (op->StatusCode() != 200) state.SkipWithError(op->Error().c_str());
            ++requests;
        }));
        turns.Run(kBlocking, [&] {
            if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("the blocking transfer failed");
        });
    }
    curl_easy_cleanup(easy);
    if (turns.Empty()) return;
    const double ours = turns.Median(kOurs), blocking = turns.Median(kBlocking);
    state.counters["request_ms"] = ours * 1e3;
    state.counters["blocking_ms"] = blocking * 1e3;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(requests);
    // Less one: the blocking transfer's own, which a server that keeps connections keeps throughout.
    state.counters["connections"] = static_cast<double>(server.Connections() - 1) / static_cast<double>(requests);
}
BENCHMARK(Request_Ratios)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
