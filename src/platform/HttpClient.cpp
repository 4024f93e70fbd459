#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace platform {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) engine::Log::Error("libcurl did not initialise");
    });
}

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }


bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
    }
}

}  // namespace

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string postBody;
    std::shared_ptr<HttpOperation> operation;
    std::size_t maxBody = 0;
    char error[CURL_ERROR_SIZE] = {};

    // Keeps the body up to the limit; past it, drops what came and ends the transfer.
    static std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        std::string& body = transfer.operation->m_body;
        const std::size_t n = size * count;
        if (n > transfer.maxBody - body.size()) {
            transfer.operation->m_tooLarge = true;
            std::string().swap(body);
            return CURL_WRITEFUNC_ERROR;
        }
        body.append(data, n);
        return n;
    }
};

HttpClient::HttpClient(Options options) : m_options(std::move(options)) {
    GlobalInit();
    m_multi = curl_multi_init();
    if (!m_multi) engine::Log::Error("libcurl gave no multi handle; every transfer will fail");
}

HttpClient::~HttpClient() {
    while (!m_transfers.empty()) Cancel(m_transfers.begin()->second->operation);
    if (m_multi) curl_multi_cleanup(Multi(m_multi));
}

std::string HttpClient::FormEncode(const Fields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        AppendEncoded(out, name);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

std::shared_ptr<HttpOperation> HttpClient::PostForm(const std::string& url, const Fields& fields, Limits limits) {
    std::string body = FormEncode(fields);
    return Start(url, &body, limits);
}

std::shared_ptr<HttpOperation> HttpClient::Get(const std::string& url, Limits limits) {
    return Start(url, nullptr, limits);
}

std::shared_ptr<HttpOperation> HttpClient::Start(const std::string& url, std::string* postBody, Limits limits) {
    auto operation = std::make_shared<HttpOperation>();
    operation->m_url = url;
    CURL* easy = m_multi ? curl_easy_init() : nullptr;
    if (!easy) {
        operation->Complete("the HTTP client cannot start a transfer");
        return operation;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = easy;
    transfer->operation = operation;
    transfer->maxBody = limits.maxBodyBytes;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    // An announced length over the limit ends the transfer before its body.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::min<std::uint64_t>(limits.maxBodyBytes, INT64_MAX)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, m_options.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (postBody) {
        transfer->postBody = std::move(*postBody);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
        // curl asks larger bodies to wait for "100 Continue"; the body goes out at once instead.
        transfer->headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    if (curl_multi_add_handle(Multi(m_multi), easy) != CURLM_OK) {
        curl_slist_free_all(transfer->headers);
        curl_easy_cleanup(easy);
        operation->Complete("the HTTP client cannot start a transfer");
        return operation;
    }
    m_transfers.emplace(easy, std::move(transfer));
    // Connects and sends as far as it goes now, so that a loopback answer is there by the next Poll;
    // what ends here (a refused connection) completes in that Poll, never inside the call.
    Drive(false);
    return operation;
}

void HttpClient::Cancel(const std::shared_ptr<HttpOperation>& operation) {
    if (!operation || operation->IsDone()) return;
    for (auto& [easy, transfer] : m_transfers) {
        if (transfer->operation != operation) continue;
        operation->m_cancelled = true;
        operation->Complete("cancelled");
        Remove(*transfer);
        return;
    }
}

void HttpClient::Poll() { Drive(true); }

void HttpClient::WaitUntil(std::chrono::steady_clock::time_point end) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        int ready = 0;
        if (!m_multi || m_transfers.empty() ||
            curl_multi_wait(Multi(m_multi), nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 60000)), &ready) != CURLM_OK) {
            std::this_thread::sleep_until(end);
            return;
        }
        if (ready > 0) return;
        // Woken for a timer of curl's own: its timers run (a transfer they end is for the next
        // Poll), and the wait goes on.
        int running = 0;
        if (curl_multi_perform(Multi(m_multi), &running) != CURLM_OK || running < static_cast<int>(m_transfers.size())) return;
    }
}

void HttpClient::Drive(bool complete) {
    if (!m_multi || m_transfers.empty() || m_driving) return;
    m_driving = true;
    // Rounds of curl's work while a socket it waits on is ready (connected, writable, an answer
    // came), bounded in time so that a long download at loopback speed leaves the frame its time.
    const auto bound = std::chrono::steady_clock::now() + m_options.driveBudget;
    for (;;) {
        int running = 0;
        const CURLMcode code = curl_multi_perform(Multi(m_multi), &running);
        if (code != CURLM_OK) engine::Log::Error(std::string("HTTP transfers: ") + curl_multi_strerror(code));
        int left = 0;
        while (CURLMsg* message = complete ? curl_multi_info_read(Multi(m_multi), &left) : nullptr) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto it = m_transfers.find(message->easy_handle);
            if (it == m_transfers.end()) continue;
            Finish(*it->second, message->data.result);
        }
        const auto now = std::chrono::steady_clock::now();
        if (code != CURLM_OK || running == 0 || m_transfers.empty() || now >= bound) break;
        // A start waits out its budget for a connection still coming up (a loaded machine may
        // finish even a loopback handshake late), so that its request goes out with it.
        int waitMs = 0;
        if (!complete && AnyConnecting())
            waitMs = std::max(1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(bound - now).count()));
        int ready = 0;
        if (curl_multi_wait(Multi(m_multi), nullptr, 0, waitMs, &ready) != CURLM_OK || ready == 0) break;
    }
    m_driving = false;
}

bool HttpClient::AnyConnecting() const {
    for (const auto& [easy, transfer] : m_transfers) {
        curl_off_t pretransfer = 0;  // stays 0 until the connection is up and the request about to go
        if (curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRETRANSFER_TIME_T, &pretransfer) == CURLE_OK && pretransfer == 0)
            return true;
    }
    return false;
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
    HttpOperation& operation = *transfer.operation;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    operation.m_status = status;
    std::string error;
    if (curlCode == CURLE_FILESIZE_EXCEEDED) operation.m_tooLarge = true;
    operation.m_timedOut = curlCode == CURLE_OPERATION_TIMEDOUT;
    if (operation.m_tooLarge) {
        std::string().swap(operation.m_body);
        error = "the answer is larger than its limit of " + std::to_string(transfer.maxBody) + " bytes";
    } else if (curlCode != CURLE_OK) {
        error = transfer.error[0] ? transfer.error : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
    const std::shared_ptr<HttpOperation> keep = transfer.operation;
    Remove(transfer);
    keep->Complete(error);
}

void HttpClient::Remove(Transfer& transfer) {
    CURL* easy = transfer.easy;
    curl_multi_remove_handle(Multi(m_multi), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(transfer.headers);
    m_transfers.erase(easy);  // transfer is gone from here on
}

}  // namespace platform
