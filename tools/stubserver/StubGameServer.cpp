#include "stubserver/StubGameServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <thread>

#include "engine/io/AtomicFile.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Utf8.h"
#include "shell/WireEnvelope.h"
#include "stubserver/BoundedServer.h"
#include "stubserver/RequestReader.h"

namespace stubserver {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBundleKey = "bundle";
constexpr std::size_t kMaxPayload = RequestReader::kMaxPayload;
// What a client reads of a failure inside the server; the record and the log have the detail.
constexpr const char* kInternalError = "internal server error";

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    bool cut = false;
    bool endless = false;
};

// The answer's body is the error, or answer when one is given (for what the client may not see).
Reply Refuse(RecordedRequest& r, int status, std::string error, std::optional<std::string> answer = std::nullopt) {
    r.status = status;
    r.error = std::move(error);
    return {status, (answer ? *answer : r.error) + "\n", "text/plain", false};
}

std::size_t RecordBytes(const RecordedRequest& r) {
    std::size_t n = r.path.size() + r.body.size() + r.error.size() + r.contentType.size();
    for (const auto& [name, value] : r.fields) n += name.size() + value.size();
    return n;
}

// Control characters (C0, DEL, C1) and bytes that are not UTF-8 as \xNN; the rest as it is.
std::string Printable(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp;
        const std::size_t n = platform::Utf8::Decode(text, pos, cp);
        const bool invalid = cp == platform::Utf8::kReplacement && text.substr(pos, n) != "\xEF\xBF\xBD";
        if (invalid || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
            for (std::size_t i = pos; i < pos + n; ++i) {
                const auto b = static_cast<unsigned char>(text[i]);
                out += "\\x";
                out += kDigits[b >> 4];
                out += kDigits[b & 15];
            }
        } else {
            out.append(text.substr(pos, n));
        }
        pos += n;
    }
    return out;
}

// Hex that reads but whose last block's padding byte deciphers as 0, which no key accepts.
std::string SpoiledCipherHex() {
    const platform::Result<std::string> hex = WireEnvelope::Encode("0123456789abcdef");  // two blocks
    if (!hex) return "00";
    platform::Result<WireEnvelope::Bytes> bytes = WireEnvelope::FromHex(hex.Value());
    bytes.Value()[15] ^= 0x10;  // flips the padding byte 0x10 of the second block to 0
    return WireEnvelope::ToHex(bytes.Value());
}

}  // namespace

const char* UrlKindName(UrlKind kind) {
    switch (kind) {
        case UrlKind::Open: return "open";
        case UrlKind::Auth: return "auth";
        case UrlKind::Play: return "play";
        case UrlKind::Bundle: return "bundle";
        case UrlKind::Other: break;
    }
    return "other";
}

const std::string* RecordedRequest::Field(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

std::string RecordedRequest::Key() const {
    if (kind == UrlKind::Bundle) return kBundleKey;
    return std::string(UrlKindName(kind)) + "/" + path;
}

std::string RecordedRequest::LogLine() const {
    const bool protocol = kind != UrlKind::Bundle && kind != UrlKind::Other;
    std::string line = Printable(method) + " /" + Printable(protocol ? Key() : path) + " " + std::to_string(status);
    if (!error.empty()) line += ": " + Printable(error);
    return line;
}

struct StubGameServer::Impl {
    explicit Impl(Options o)
        : options(std::move(o)), http(BoundedServer::Limits{.request = options.requestTimeLimit, .workers = options.threads}) {}

    Options options;
    BoundedServer http;
    std::thread thread;
    std::atomic<int> port{0};
    std::atomic<bool> listenEnded{false};

    mutable std::mutex mutex;  // scripts, bundle, records
    mutable std::condition_variable recorded;
    std::map<std::string, Script, std::less<>> scripts;
    std::string bundle;
    std::deque<RecordedRequest> records;  // the newest, within the bounds
    std::size_t recordBytes = 0;
    std::size_t recordedCount = 0;

    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;

    std::mutex observerMutex;

    bool Stopping() {
        std::lock_guard lock(stopMutex);
        return stopping;
    }
    // release lets go of the body once it has been read.
    void Serve(const httplib::Request& req, httplib::Response& res, const std::string* body,
               const std::function<void()>& release);
    Reply Decide(const httplib::Request& req, const std::string* body, RecordedRequest& r, std::chrono::milliseconds& delay);
    Reply Envelope(const Script& script, RecordedRequest& r);
    Reply Bundle(const Script* script, RecordedRequest& r);
    void Record(RecordedRequest r);
};

// body: the request body as read; null when it could not be read whole.
void StubGameServer::Impl::Serve(const httplib::Request& req, httplib::Response& res, const std::string* body,
                                 const std::function<void()>& release) {
    RecordedRequest r;
    std::chrono::milliseconds delay{0};
    Reply reply = Decide(req, body, r, delay);
    release();  // what is kept of it is in r now
    Record(std::move(r));
    if (delay.count() > 0) {
        std::unique_lock lock(stopMutex);
        stopSignal.wait_for(lock, delay, [this] { return stopping; });
    }
    res.status = reply.status;
    if (reply.cut) {
        // Announces a body, then fails while writing it, so the connection closes.
        res.set_content_provider(std::max<std::size_t>(reply.body.size(), 1), reply.contentType,
                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else if (reply.endless) {
        res.set_chunked_content_provider(reply.contentType, [this, chunk = std::string(64 * 1024, '0')](std::size_t, httplib::DataSink& sink) {
            return !Stopping() && sink.write(chunk.data(), chunk.size());
        });
    } else {
        res.set_content(reply.body, reply.contentType);
    }
}

Reply StubGameServer::Impl::Decide(const httplib::Request& req, const std::string* body, RecordedRequest& r,
                                   std::chrono::milliseconds& delay) {
    RequestReader::Classify(req.method, req.path, req.get_header_value("Content-Type"), r);
    r.remoteAddress = req.remote_addr;

    std::optional<Script> script;
    {
        std::lock_guard lock(mutex);
        if (const auto it = scripts.find(r.Key()); it != scripts.end()) script = it->second;
    }
    if (r.kind == UrlKind::Bundle) {
        if (script) delay = script->delay;
        return Bundle(script ? &*script : nullptr, r);
    }
    if (r.kind == UrlKind::Other) return Refuse(r, 404, "not a request of the protocol");

    if (const int status = RequestReader::ReadBody(body, r); status != 0) return Refuse(r, status, r.error);
    if (!script) return Refuse(r, 404, "no answer scripted for " + r.Key());

    delay = script->delay;
    return Envelope(*script, r);
}

Reply StubGameServer::Impl::Envelope(const Script& script, RecordedRequest& r) {
    std::string answer = script.answer;
    if (script.handler) {
        try {
            answer = script.handler(r);
        } catch (const std::exception& e) {
            return Refuse(r, 500, std::string("the handler threw: ") + e.what(), kInternalError);
        } catch (...) {
            return Refuse(r, 500, "the handler threw", kInternalError);
        }
    }
    Reply reply;
    reply.status = r.status = script.status;
    switch (script.fault) {
        case Fault::Raw: reply.body = script.raw; return reply;
        case Fault::Empty: return reply;
        case Fault::BadCipher: reply.body = SpoiledCipherHex(); return reply;
        case Fault::Endless: reply.endless = true; return reply;
        case Fault::None:
        case Fault::NotHex:
        case Fault::CloseConnection: break;
    }
    platform::Result<std::string> hex = WireEnvelope::Encode(answer);
    if (!hex) return Refuse(r, 500, "the scripted answer does not encode: " + hex.Error(), kInternalError);
    reply.body = std::move(hex).Value();
    if (script.fault == Fault::NotHex) reply.body[reply.body.size() / 2] = 'z';
    reply.cut = script.fault == Fault::CloseConnection;
    return reply;
}

Reply StubGameServer::Impl::Bundle(const Script* script, RecordedRequest& r) {
    std::string source;
    {
        std::lock_guard lock(mutex);
        source = bundle;
    }
    if (source.empty()) return Refuse(r, 404, "no bundle is served");
    std::filesystem::path file(source);
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) file /= std::filesystem::path(r.path).filename();
    std::string why;
    std::optional<std::string> data = engine::AtomicFile::Read(file.string(), &why);
    // The client learns nothing of the local files.
    if (!data) return Refuse(r, 404, "bundle file " + file.string() + " cannot be read: " + why, "no bundle of this name");

    Reply reply;
    reply.contentType = "application/octet-stream";
    reply.body = std::move(*data);
    if (script) {
        reply.status = script->status;
        if (script->fault == Fault::Raw) reply.body = script->raw;
        if (script->fault == Fault::Empty) reply.body.clear();
        reply.cut = script->fault == Fault::CloseConnection;
        reply.endless = script->fault == Fault::Endless;
    }
    r.status = reply.status;
    return reply;
}

void StubGameServer::Impl::Record(RecordedRequest r) {
    std::optional<RecordedRequest> observed;
    if (options.onRequest) observed = r;
    {
        std::lock_guard lock(mutex);
        recordBytes += RecordBytes(r);
        records.push_back(std::move(r));
        ++recordedCount;
        while (records.size() > std::max<std::size_t>(options.maxRecords, 1) ||
               (records.size() > 1 && recordBytes > options.maxRecordBytes)) {
            recordBytes -= RecordBytes(records.front());
            records.pop_front();
        }
    }
    recorded.notify_all();
    if (observed) {
        std::lock_guard lock(observerMutex);
        options.onRequest(*observed);
    }
}

StubGameServer::StubGameServer() : StubGameServer(Options{}) {}

StubGameServer::StubGameServer(Options options) : m_impl(std::make_unique<Impl>(std::move(options))) {
    httplib::Server& http = m_impl->http;
    http.set_payload_max_length(kMaxPayload);
    Impl* impl = m_impl.get();
    // Bodies are read here rather than by the library, whose own limit for forms is 8 KB.
    http.Post(".*", [impl](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        // Read once into a body of the announced size (within the bound), so it is never copied.
        std::string body;
        const std::string announced = req.get_header_value("Content-Length");
        std::size_t expected = 0;
        std::from_chars(announced.data(), announced.data() + announced.size(), expected);
        body.reserve(std::min(expected, kMaxPayload));
        const bool whole = read([&body](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        });
        impl->Serve(req, res, whole ? &body : nullptr, [&body] { std::string().swap(body); });
    });
    http.Get(".*", [impl](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, res, &req.body, [] {}); });
}

StubGameServer::~StubGameServer() { Stop(); }

platform::Result<int> StubGameServer::Start() {
    using R = platform::Result<int>;
    Impl& impl = *m_impl;
    if (impl.thread.joinable()) return R::Failure("the server is already started");
    {
        std::lock_guard lock(impl.stopMutex);
        impl.stopping = false;
    }
    int port = impl.options.port;
    if (port == 0) {
        port = impl.http.bind_to_any_port(kHost);
        if (port <= 0) return R::Failure(std::string("cannot bind a free port on ") + kHost);
    } else if (!impl.http.bind_to_port(kHost, port)) {
        return R::Failure(std::string("cannot bind ") + kHost + ":" + std::to_string(port));
    }
    impl.http.WidenBacklog();
    impl.listenEnded = false;
    impl.thread = std::thread([&impl] {
        impl.http.listen_after_bind();
        impl.listenEnded = true;
    });
    // Stop before the loop runs would be lost, so wait for it.
    while (!impl.http.is_running() && !impl.listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!impl.http.is_running()) {
        impl.thread.join();
        return R::Failure(std::string("cannot listen on ") + kHost + ":" + std::to_string(port));
    }
    impl.port = port;
    return R::Success(port);
}

void StubGameServer::Stop() {
    Impl& impl = *m_impl;
    if (!impl.thread.joinable()) return;
    {
        std::lock_guard lock(impl.stopMutex);
        impl.stopping = true;
    }
    impl.stopSignal.notify_all();
    impl.http.stop();
    impl.thread.join();
    impl.http.Shutdown();
}

bool StubGameServer::Running() const { return m_impl->thread.joinable() && m_impl->http.is_running(); }

int StubGameServer::Port() const { return m_impl->port; }

std::string StubGameServer::BaseUrl() const { return std::string("http://") + kHost + ":" + std::to_string(Port()); }

void StubGameServer::SetScript(std::string key, Script script) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->scripts.insert_or_assign(std::move(key), std::move(script));
}

void StubGameServer::Answer(std::string key, std::string answerJson) {
    Script script;
    script.answer = std::move(answerJson);
    SetScript(std::move(key), std::move(script));
}

void StubGameServer::AnswerWith(std::string key, std::function<std::string(const RecordedRequest&)> handler) {
    Script script;
    script.handler = std::move(handler);
    SetScript(std::move(key), std::move(script));
}

void StubGameServer::AnswerError(std::string key, int type, std::string_view msg) {
    Answer(std::move(key), ErrAnswer(type, msg));
}

std::optional<Script> StubGameServer::ScriptOf(std::string_view key) const {
    std::lock_guard lock(m_impl->mutex);
    const auto it = m_impl->scripts.find(key);
    if (it == m_impl->scripts.end()) return std::nullopt;
    return it->second;
}

void StubGameServer::RemoveScript(std::string_view key) {
    std::lock_guard lock(m_impl->mutex);
    if (const auto it = m_impl->scripts.find(key); it != m_impl->scripts.end()) m_impl->scripts.erase(it);
}

platform::Result<std::size_t> StubGameServer::LoadAnswerFolder(const std::string& folder,
                                                               std::vector<std::string>* problems) {
    namespace fs = std::filesystem;
    using R = platform::Result<std::size_t>;
    const auto problem = [problems](std::string text) {
        if (problems) problems->push_back(std::move(text));
    };
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return R::Failure("answer folder " + folder + " cannot be read");
    std::size_t loaded = 0;
    fs::recursive_directory_iterator it(folder, ec), end;
    if (ec) return R::Failure("answer folder " + folder + " cannot be read: " + ec.message());
    for (; it != end; it.increment(ec)) {
        if (ec) return R::Failure("answer folder " + folder + " cannot be read: " + ec.message());
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        const fs::path relative = it->path().lexically_relative(folder);
        const std::string name = relative.generic_string();
        const std::string first = relative.begin()->string();
        if (first != "open" && first != "auth" && first != "play") {
            problem(name + ": not under open/, auth/ or play/, skipped");
            continue;
        }
        const std::optional<std::string> text = engine::AtomicFile::Read(it->path().string());
        if (!text) {
            problem(name + ": cannot be read, skipped");
            continue;
        }
        const std::optional<platform::JsonValue> json = platform::JsonReader::Read(*text);
        if (!json || !json->IsMap()) {
            problem(name + ": not a JSON object, skipped");
            continue;
        }
        Answer(name.substr(0, name.size() - 5), *text);
        ++loaded;
    }
    return R::Success(loaded);
}

void StubGameServer::ServeBundle(std::string fileOrFolder) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->bundle = std::move(fileOrFolder);
}

std::vector<RecordedRequest> StubGameServer::Requests() const {
    std::lock_guard lock(m_impl->mutex);
    return {m_impl->records.begin(), m_impl->records.end()};
}

std::size_t StubGameServer::RequestCount() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->recordedCount;
}

bool StubGameServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_impl->mutex);
    return m_impl->recorded.wait_for(lock, timeout, [&] { return m_impl->recordedCount >= count; });
}

void StubGameServer::ClearRequests() {
    std::lock_guard lock(m_impl->mutex);
    m_impl->records.clear();
    m_impl->recordBytes = 0;
    m_impl->recordedCount = 0;
}

std::string StubGameServer::ErrAnswer(int type, std::string_view msg) {
    platform::JsonMap err;
    err.Set("type", type);
    if (!msg.empty()) err.Set("msg", msg);
    platform::JsonMap root;
    root.Set("err", err);
    return platform::JsonWriter::Write(root);
}

}  // namespace stubserver
