#pragma once
// HTTP client on libcurl's multi interface, for the main thread alone: transfers are started by
// PostForm and Get and advanced by Poll, which the owner calls once a frame; nothing blocks and no
// thread is made. Each transfer gives an HttpOperation that a task can await.
//
// Start and Poll drive the transfers until every socket would block (a connect, a send and an
// answer that is there all go in one call), within a few milliseconds. Connections stay open for
// the next transfer to the same host (curl's connection cache), as long as the server keeps them.
//
// Every transfer has its own connect and total timeouts and a limit on the answer body's size, runs
// without signals, speaks only http and https, follows no redirects, and checks the peer's
// certificate and host name on https.
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace platform {

// One transfer. Done once the answer is complete, the transfer failed or it was cancelled; a failed
// operation has an error text (AsyncOperation::Error) and keeps the status and the part of the body
// that came (a connection cut after the headers gives status 200 and an error text). An answer
// over the size limit fails with no body kept, whatever its status.
class HttpOperation : public engine::AsyncOperation {
public:
    const std::string& Url() const { return m_url; }
    // The answer's status code; 0 when no status line came (no connection, a timeout before it).
    long StatusCode() const { return m_status; }
    const std::string& Body() const { return m_body; }
    bool Cancelled() const { return m_cancelled; }
    // Failed because the transfer reached its connect or total timeout.
    bool TimedOut() const { return m_timedOut; }
    // Failed because the answer body (announced or received) was over the size limit.
    bool TooLarge() const { return m_tooLarge; }

private:
    friend class HttpClient;
    std::string m_url;
    long m_status = 0;
    std::string m_body;
    bool m_cancelled = false;
    bool m_timedOut = false;
    bool m_tooLarge = false;
};

struct HttpLimits {
    std::chrono::milliseconds connect{10000};
    std::chrono::milliseconds total{60000};
    // The most bytes of answer body a transfer takes.
    std::size_t maxBodyBytes = std::size_t{64} << 20;
};

struct HttpClientOptions {
    // A PEM file of certificates to trust instead of the system's; empty: the system's.
    std::string caFile;
    // The longest one Start or Poll drives the transfers: a share of a frame.
    std::chrono::milliseconds driveBudget{4};
};

class HttpClient {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    using Limits = HttpLimits;
    using Options = HttpClientOptions;

    HttpClient() : HttpClient(Options{}) {}
    explicit HttpClient(Options options);
    // Cancels what still runs.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // POST of the fields as application/x-www-form-urlencoded, in the given order, sent with its
    // Content-Length (never chunked) and no headers beyond curl's own.
    std::shared_ptr<HttpOperation> PostForm(const std::string& url, const Fields& fields, Limits limits = {});
    std::shared_ptr<HttpOperation> Get(const std::string& url, Limits limits = {});
    // Ends the transfer at once; the operation completes failed with the error "cancelled".
    // Operations already done, or of another client, are left as they are.
    void Cancel(const std::shared_ptr<HttpOperation>& operation);

    // Moves every transfer on as far as it can go without waiting and completes the finished ones.
    void Poll();
    // Waits until a transfer's socket has something for the next Poll (an answer came, a
    // connection is up or was cut) or until end, whichever is first; with no transfer, until end.
    void WaitUntil(std::chrono::steady_clock::time_point end);
    std::size_t ActiveCount() const { return m_transfers.size(); }

    // "name=value" pairs joined by "&"; everything but letters, digits and -._~ as %XX.
    static std::string FormEncode(const Fields& fields);

private:
    struct Transfer;
    std::shared_ptr<HttpOperation> Start(const std::string& url, std::string* postBody, Limits limits);
    void Finish(Transfer& transfer, int curlCode);
    void Remove(Transfer& transfer);
    // Drives the transfers until their sockets would block; complete: finished ones complete.
    void Drive(bool complete);
    // Whether a transfer has not yet connected and begun to send.
    bool AnyConnecting() const;

    Options m_options;
    void* m_multi = nullptr;  // CURLM*
    std::map<void*, std::unique_ptr<Transfer>> m_transfers;  // by easy handle
    bool m_driving = false;
};

}  // namespace platform
