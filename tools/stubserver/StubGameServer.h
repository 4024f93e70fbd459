#pragma once
// Loopback stand-in for the game server and the content server, for integration tests and local
// play. It speaks the real envelope (WireEnvelope, so the same cipher settings as the client),
// answers each request path from a script, records every request for assertions and serves the
// data bundle from a file. It listens on 127.0.0.1 only; port 0 takes a free port.
//
// What a client sends is outside input: a request that does not decode (no form, no "p", a play
// request without "sessId", bad hex, a cipher text that does not decipher, a body that is not a
// JSON object) is answered 400 and recorded; a path with no script is answered 404 and recorded.
//
// Threads: requests are served on the server's own threads and handlers run there. Scripts, the
// bundle and the records may be set and read from any thread. The cipher settings are read from
// engine::Config on every request, so change them only while no request is in flight.
//
// Bounds: a request body may be up to 8 MB; a connection has Options::requestTimeLimit from its
// accept to send its request and as long again to take its answer, and is closed when it takes
// longer or is silent for 2 s; requests are read ahead until whole before a worker takes them, so
// idle and slow clients hold no worker (BoundedServer); the records keep the newest requests within
// Options::maxRecords and Options::maxRecordBytes.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Result.h"

namespace stubserver {

// Which segment the URL took: "/open/", "/auth/", "/play/", the bundle GET, or anything else.
enum class UrlKind { Open, Auth, Play, Bundle, Other };
const char* UrlKindName(UrlKind kind);  // "open", "auth", "play", "bundle", "other"

// One request as the server saw it and what it answered.
struct RecordedRequest {
    std::string method;  // "POST", "GET", ...
    UrlKind kind = UrlKind::Other;
    // Open, Auth, Play: the request path after its segment ("shelterFloor/upgrade"). Bundle and
    // Other: the URL path without its leading "/".
    std::string path;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> fields;  // form fields in body order, decoded
    std::optional<std::string> sessId;  // the "sessId" field, when sent
    std::string remoteAddress;          // the client's address
    std::string body;                   // the deciphered text of "p"; empty when it did not decipher
    int status = 0;                     // the HTTP status answered
    std::string error;                  // why it was refused or failed; empty when answered as scripted

    // The first form field of that name, or nullptr.
    const std::string* Field(std::string_view name) const;
    // The script key of the request: "play/shelterFloor/upgrade", "bundle", "other/favicon.ico".
    std::string Key() const;
    // One line for a terminal: "POST /play/shelterFloor/upgrade 200", then ": " and the error when
    // there is one. Control characters and bytes that are not UTF-8 are written as \xNN.
    std::string LogLine() const;
};

// How an answer goes wrong on the wire.
enum class Fault {
    None,             // the answer in the envelope
    Raw,              // Script::raw as the body, as it stands
    NotHex,           // the envelope with a character in it that is no hex digit
    BadCipher,        // hex of a cipher text whose padding does not check out (as a wrong key gives)
    Empty,            // an empty body
    CloseConnection,  // the status line and headers go out, then the connection closes before the body
    Endless,          // the status line and headers go out, then a body with no length that never ends
};

// What one path answers. The bundle GET (key "bundle") uses delay, status and the faults Raw,
// Empty, CloseConnection and Endless; it always serves the bundle file otherwise.
struct Script {
    std::string answer{};  // the whole answer object as JSON text, such as {"ret":{...},"global":{...}}
    // When set, gives the answer text for each request instead of `answer`; an exception becomes
    // 500 with a fixed text, its message kept in the record's error (the log line) only.
    std::function<std::string(const RecordedRequest&)> handler{};
    std::chrono::milliseconds delay{0};  // answer this much later; Stop cuts the wait short
    int status = 200;
    Fault fault = Fault::None;
    std::string raw{};  // the body for Fault::Raw
};

class StubGameServer {
public:
    struct Options {
        int port = 0;  // 0: a free port
        // Called on a server thread after each request is recorded; calls are never concurrent.
        std::function<void(const RecordedRequest&)> onRequest{};
        int threads = 16;  // whole requests served at once
        std::chrono::milliseconds requestTimeLimit{10000};
        std::size_t maxRecords = 10000;
        std::size_t maxRecordBytes = std::size_t{64} << 20;  // of paths, fields and bodies
    };

    StubGameServer();
    explicit StubGameServer(Options options);
    ~StubGameServer();  // stops
    StubGameServer(const StubGameServer&) = delete;
    StubGameServer& operator=(const StubGameServer&) = delete;

    // Binds 127.0.0.1 and serves on a thread of its own; returns the port.
    platform::Result<int> Start();
    // Answers waiting out a delay go out at once; returns when the server thread has ended.
    void Stop();
    bool Running() const;
    int Port() const;             // 0 before Start
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT", both the game server's and the content server's base

    // Scripts by key: the URL kind's name, "/", the request path ("open/getClientSync",
    // "auth/login", "play/shelterFloor/upgrade"), or "bundle". A new script replaces the old.
    void SetScript(std::string key, Script script);
    void Answer(std::string key, std::string answerJson);
    void AnswerWith(std::string key, std::function<std::string(const RecordedRequest&)> handler);
    // Answers {"err":{"type":type}}, with "msg" when msg is not empty.
    void AnswerError(std::string key, int type, std::string_view msg = {});
    std::optional<Script> ScriptOf(std::string_view key) const;
    void RemoveScript(std::string_view key);

    // Scripts every FOLDER/open|auth|play/<path>.json as the answer of "<kind>/<path>". A file
    // that is not a JSON object, or lies outside those three folders, is skipped and named in
    // problems. Fails when the folder cannot be read. Returns the number of answers loaded.
    platform::Result<std::size_t> LoadAnswerFolder(const std::string& folder, std::vector<std::string>* problems = nullptr);

    // The bundle GET (base + "/global/Android/server1/AssetBundles/csv_" + version + ".duskhollow")
    // serves this file for every version; given a folder, it serves the folder's file of that
    // name instead. A missing file is answered 404.
    void ServeBundle(std::string fileOrFolder);

    // The newest records, oldest first, within the bounds of Options.
    std::vector<RecordedRequest> Requests() const;
    // Requests recorded since the start or ClearRequests, including those the bounds let go.
    std::size_t RequestCount() const;
    // True once at least count requests are recorded; false when the timeout passes first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void ClearRequests();

    // {"err":{"type":type,"msg":msg}}; without "msg" when msg is empty.
    static std::string ErrAnswer(int type, std::string_view msg = {});

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace stubserver
