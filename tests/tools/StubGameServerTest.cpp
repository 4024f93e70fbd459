// The loopback stand-in server over real HTTP: envelope, scripts, faults, records and the bundle.
#include <arpa/inet.h>
#include <httplib.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Config.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "shell/WireEnvelope.h"
#include "stubserver/StubGameServer.h"
#include "support/TempFolder.h"
#include "support/GameReset.h"

using namespace std::chrono_literals;
using stubserver::Fault;
using stubserver::RecordedRequest;
using stubserver::Script;
using stubserver::StubGameServer;
using stubserver::UrlKind;

namespace {

constexpr const char* kForm = "application/x-www-form-urlencoded";

// Turns plain text into the envelope's hexadecimal form. Value() is taken without a check, so it
// is only for text that Encode accepts.
std::string Hex(std::string_view text) { return WireEnvelope::Encode(text).Value(); }

// Each test gets its own fixture object, so scripts, the served bundle and records start empty and
// cannot leak from one test to the next. The server runs in the test's own process, which is why a
// test can reach both sides through the shared cipher settings.
class StubGameServerTest : public testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, while TearDown still runs. The
    // port comes from Start, and tests must go through BaseUrl() rather than assume a fixed
    // number.
    void SetUp() override {
        ResetGame();
        const auto port = m_server.Start();
        ASSERT_TRUE(port) << port.Error();
        ASSERT_GT(port.Value(), 0);
        ASSERT_EQ(m_server.BaseUrl(), "http://127.0.0.1:" + std::to_string(port.Value()));
    }
    // One test has already called Stop by the time this runs, so a second Stop on a stopped server
    // must stay harmless. ResetGame comes after it, so settings are reset once the server has been
    // told to end.
    void TearDown() override {
        m_server.Stop();
        ResetGame();
    }

    // Builds a new client, and so a new connection, on each call. The read timeout turns a missing
    // answer into a failed Result instead of a hanging test; a script's delay must stay below it
    // unless the timeout itself is under test.
    httplib::Client Client(std::chrono::milliseconds readTimeout = 5s) const {
        httplib::Client c(m_server.BaseUrl());
        c.set_read_timeout(readTimeout);
        return c;
    }
    // A request as the game client sends it: "p", then "sessId" for play requests.
    httplib::Result Send(const std::string& segment, const std::string& path, std::string_view body,
                         std::optional<std::string> sessId = std::nullopt) const {
        // The encoded body consists of hexadecimal digits only, so it needs no form escaping.
        std::string form = "p=" + Hex(body);
        // The session goes in unescaped, so characters with a meaning in forms are changed on
        // arrival: "sess+1/2" is recorded as "sess 1/2". A value holding "&" would split into two
        // fields.
        if (sessId) form += "&sessId=" + *sessId;
        // The Result holds no response when the connection fails, so callers check it before using
        // ->.
        return Client().Post(("/" + segment + "/" + path).c_str(), form, kForm);
    }
    // Posts the form exactly as given, without Hex and without adding fields, so that malformed
    // forms reach the server unchanged.
    httplib::Result SendForm(const std::string& url, const std::string& form, const char* type = kForm) const {
        return Client().Post(url.c_str(), form, type);
    }
    // Returns the newest record by value, or a default one when there is none, so that a missing
    // record shows up as a failed expectation and not as back() on an empty vector. It relies on
    // the record being complete by the time the client holds the answer.
    RecordedRequest Last() const {
        const auto all = m_server.Requests();
        return all.empty() ? RecordedRequest{} : all.back();
    }

    StubGameServer m_server;
};

}  // namespace

TEST_F(StubGameServerTest, AnswersInTheEnvelopeAndRecordsTheDecipheredRequest) {
    // The scripted text is laid out over several lines on purpose: the server drops line breaks
    // and tabs before encoding but keeps spaces, so the two spaces before "ret" survive in the
    // decoded answer.
    m_server.Answer("play/shelterFloor/upgrade", "{\n  \"ret\": {\"id\": 3},\n\t\"global\": {\"postCnt\": 2}\n}\n");
    m_server.Answer("open/getClientSync", R"({"ret":{"assetBundleVer":205}})");

    const auto play = Send("play", "shelterFloor/upgrade", R"({"id":3,"slot":1,"name":"\ub2c9"})", "sess+1/2");
    ASSERT_TRUE(play) << httplib::to_string(play.error());
    EXPECT_EQ(play->status, 200);
    EXPECT_EQ(WireEnvelope::Decode(play->body).Value(), R"({  "ret": {"id": 3},"global": {"postCnt": 2}})");
    // The envelope uses lower-case digits only. The cast is needed because isdigit is undefined
    // for negative char values.
    for (const char c : play->body) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'));

    const auto open = Send("open", "getClientSync", "{}");
    ASSERT_TRUE(open);
    EXPECT_EQ(WireEnvelope::Decode(open->body).Value(), R"({"ret":{"assetBundleVer":205}})");

    // Records come oldest first, so index 0 is the play request and index 1 the open one.
    const auto records = m_server.Requests();
    ASSERT_EQ(records.size(), 2u);
    const RecordedRequest& p = records[0];
    EXPECT_EQ(p.method, "POST");
    EXPECT_EQ(p.kind, UrlKind::Play);
    EXPECT_EQ(p.path, "shelterFloor/upgrade");
    EXPECT_EQ(p.Key(), "play/shelterFloor/upgrade");
    EXPECT_EQ(p.body, R"({"id":3,"slot":1,"name":"\ub2c9"})");
    EXPECT_EQ(p.sessId, "sess 1/2") << "form decoding turns + into a space";
    // Fields keep the order in which the form sent them.
    ASSERT_EQ(p.fields.size(), 2u);
    EXPECT_EQ(p.fields[0].first, "p");
    EXPECT_EQ(p.fields[1].first, "sessId");
    EXPECT_EQ(p.contentType, kForm);
    EXPECT_EQ(p.status, 200);
    EXPECT_EQ(p.error, "");

    const RecordedRequest& o = records[1];
    EXPECT_EQ(o.kind, UrlKind::Open);
    EXPECT_EQ(o.body, "{}");
    // An absent session is nullopt, not an empty string, so a test can tell "not sent" from "sent
    // empty".
    EXPECT_FALSE(o.sessId);
    EXPECT_EQ(o.fields.size(), 1u);

    m_server.ClearRequests();
    EXPECT_EQ(m_server.RequestCount(), 0u);
}

TEST_F(StubGameServerTest, HandlersAnswerFromTheRequest) {
    // A handler receives the request already deciphered and returns plain JSON; the server puts
    // the result into the envelope. The text is spliced in without escaping, which works because
    // "dev-7" holds no quote or backslash.
    m_server.AnswerWith("auth/login", [](const RecordedRequest& r) {
        const auto body = platform::JsonReader::Read(r.body);
        return R"({"ret":{"echo":")" + std::string(body->AsMap().Find("deviceId")->AsText()) + R"("}})";
    });
    const auto res = Send("auth", "login", R"({"platformType":1,"deviceId":"dev-7"})");
    ASSERT_TRUE(res);
    EXPECT_EQ(WireEnvelope::Decode(res->body).Value(), R"({"ret":{"echo":"dev-7"}})");

    // What went wrong inside stays in the record (the log line); the client reads a fixed text.
    m_server.AnswerWith("auth/regist", [](const RecordedRequest&) -> std::string {
        throw std::runtime_error("UNIQUE constraint failed: accounts.channel_type, accounts.channel_id");
    });
    const auto thrown = Send("auth", "regist", "{}");
    ASSERT_TRUE(thrown);
    // A throwing handler becomes a 500 whose body is plain text outside the envelope. The
    // exception's what() goes only into the record, after the prefix "the handler threw: ".
    EXPECT_EQ(thrown->status, 500);
    EXPECT_EQ(thrown->body, "internal server error\n");
    EXPECT_EQ(Last().error, "the handler threw: UNIQUE constraint failed: accounts.channel_type, accounts.channel_id");
}

TEST_F(StubGameServerTest, EachFaultReachesTheClientAsScripted) {
    const std::string answer = R"({"ret":{"ok":true}})";
    // Dereferences the Result, so it may only be called once the request is known to have a
    // response.
    const auto decodes = [](const httplib::Result& r) { return WireEnvelope::Decode(r->body).Ok(); };
    // A status such as 503 changes only the HTTP code and leaves the envelope readable, whereas
    // Raw, NotHex, BadCipher and Empty keep status 200 and spoil the body. The 30 ms delay lies
    // far below the client's 5 s timeout, so the late answer still arrives whole.
    const struct {
        const char* name;
        Script script;
        int status;
        bool bodyDecodes;
    } cases[] = {
        {"plain", {.answer = answer}, 200, true},
        {"status", {.answer = answer, .status = 503}, 503, true},
        {"raw", {.answer = answer, .fault = Fault::Raw, .raw = "<html>oops</html>"}, 200, false},
        {"not hex", {.answer = answer, .fault = Fault::NotHex}, 200, false},
        {"bad cipher", {.answer = answer, .fault = Fault::BadCipher}, 200, false},
        {"empty", {.answer = answer, .fault = Fault::Empty}, 200, false},
        {"late", {.answer = answer, .delay = 30ms}, 200, true},
    };
    for (const auto& c : cases) {
        // The same key is scripted again for each case; a new script replaces the former one
        // entirely, so no fault carries over to the next case.
        m_server.SetScript("play/x", c.script);
        const auto res = Send("play", "x", "{}", "s");
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(res->status, c.status) << c.name;
        EXPECT_EQ(decodes(res), c.bodyDecodes) << c.name;
        if (c.bodyDecodes) {
            EXPECT_EQ(WireEnvelope::Decode(res->body).Value(), answer) << c.name;
        }
        EXPECT_EQ(Last().status, c.status) << c.name;
    }

    m_server.SetScript("play/x", {.answer = answer, .fault = Fault::Raw, .raw = "<html>oops</html>"});
    EXPECT_EQ(Send("play", "x", "{}", "s")->body, "<html>oops</html>");
    // NotHex and BadCipher both fail Decode but at different layers: the first already fails
    // FromHex, while the second passes it and fails only at decryption. Checking FromHex
    // separately keeps the two faults from becoming the same one.
    m_server.SetScript("play/x", {.answer = answer, .fault = Fault::NotHex});
    EXPECT_FALSE(WireEnvelope::FromHex(Send("play", "x", "{}", "s")->body)) << "a character is no hex digit";
    m_server.SetScript("play/x", {.answer = answer, .fault = Fault::BadCipher});
    const auto bad = Send("play", "x", "{}", "s");
    EXPECT_TRUE(WireEnvelope::FromHex(bad->body)) << "reads as hex";
    EXPECT_NE(WireEnvelope::Decode(bad->body).Error().find("does not decrypt"), std::string::npos);

    // Here the Result itself is empty, unlike the Empty fault, where a response with status 200
    // arrives and only its body is useless.
    m_server.SetScript("play/x", {.answer = answer, .fault = Fault::CloseConnection});
    const auto cut = Send("play", "x", "{}", "s");
    EXPECT_FALSE(cut) << "the connection closes before the body";
    EXPECT_TRUE(m_server.WaitForRequests(m_server.RequestCount(), 1s));

    // This replaces the CloseConnection script, so the path answers again. The quotes in the
    // message must come out escaped, or the answer would not be valid JSON.
    m_server.AnswerError("play/x", 98, "line \"1\"");
    const auto err = Send("play", "x", "{}", "s");
    ASSERT_TRUE(err);
    EXPECT_EQ(WireEnvelope::Decode(err->body).Value(), R"({"err":{"type":98,"msg":"line \"1\""}})");
    // Without a message the "msg" key is left out altogether.
    EXPECT_EQ(StubGameServer::ErrAnswer(1), R"({"err":{"type":1}})");
}

TEST_F(StubGameServerTest, AnAnswerHeldBackIsRecordedAtOnceAndStopCutsTheWaitShort) {
    // Ten minutes is far longer than the test may run, so the client's timeout and the early end
    // of Stop cannot be mistaken for the delay simply running out.
    m_server.SetScript("play/slow", {.answer = R"({"ret":{}})", .delay = 10min});
    // Written by the client thread and read only after join(), so it needs no lock. Being
    // optional, it also differs from any real error if the thread never got that far.
    std::optional<httplib::Error> clientError;
    std::thread client([&] {
        httplib::Client c = Client(100ms);
        const auto res = c.Post("/play/slow", "p=" + Hex("{}") + "&sessId=s", kForm);
        clientError = res.error();
    });
    ASSERT_TRUE(m_server.WaitForRequests(1, 5s)) << "recorded before the answer goes out";
    client.join();
    EXPECT_EQ(clientError, httplib::Error::Read) << "the client gave up waiting";

    // The answer is still pending on the server although its client has gone. The one-minute bound
    // leaves room for a slow machine and is still a tenth of the delay.
    const auto start = std::chrono::steady_clock::now();
    m_server.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1min) << "Stop does not wait out the delay";
    EXPECT_FALSE(m_server.Running());
}

TEST_F(StubGameServerTest, BadRequestsAreRefusedAndRecorded) {
    m_server.Answer("play/x", R"({"ret":{}})");
    m_server.Answer("open/getClientSync", R"({"ret":{}})");
    // The encoded "{}" is 32 digits long, that is 16 bytes. That is why an added "!" (sent as %21)
    // is reported at character 32, one added digit gives an odd length, and a cut to 30 digits
    // still reads as hexadecimal but leaves 15 bytes that do not decode.
    const std::string good = Hex("{}");
    // Each row breaks one thing and names the status and a part of the recorded error. The
    // oversized form is "p=" plus 8388608 letters, so 8388610 bytes, two over the limit. The row
    // with "%zz%&&=" has broken escapes, an empty pair and a pair without a name, and must get
    // through form parsing to the hexadecimal check. The auth row shows that a script for
    // open/getClientSync does not answer the same path under another kind.
    const struct {
        const char* url;
        std::string form;
        const char* type;
        int status;
        const char* error;
    } cases[] = {
        {"/play/x", "p=" + good + "&sessId=s", "text/plain", 400, "not a form"},
        {"/play/x", "sessId=s", kForm, 400, "no field \"p\""},
        {"/play/x", "p=" + good, kForm, 400, "no field \"sessId\""},
        {"/play/x", "p=zz&sessId=s", kForm, 400, "not hexadecimal at character 0"},
        {"/play/x", "p=&sessId=s", kForm, 400, "cipherText is empty"},
        {"/play/x", "p=" + good + "7&sessId=s", kForm, 400, "an odd number of hexadecimal digits"},
        {"/play/x", "p=" + good + "%21&sessId=s", kForm, 400, "not hexadecimal at character 32"},
        {"/play/x", "p=" + good.substr(0, 30) + "&sessId=s", kForm, 400, "does not decode"},
        {"/play/x", "p=%zz%&&=&sessId=s", kForm, 400, "not hexadecimal"},
        {"/play/x", "p=" + Hex("hello") + "&sessId=s", kForm, 400, "not a JSON object"},
        {"/play/x", "p=" + Hex("[1,2]") + "&sessId=s", kForm, 400, "not a JSON object"},
        {"/play/x", "p=" + std::string(8u << 20, 'a'), kForm, 413, "the body is larger than 8388608 bytes"},
        {"/play/unscripted", "p=" + good + "&sessId=s", kForm, 404, "no answer scripted for play/unscripted"},
        {"/auth/getClientSync", "p=" + good, kForm, 404, "no answer scripted for auth/getClientSync"},
        {"/play/", "p=" + good + "&sessId=s", kForm, 404, "not a request of the protocol"},
        {"/game/x", "p=" + good, kForm, 404, "not a request of the protocol"},
    };
    for (const auto& c : cases) {
        const auto res = SendForm(c.url, c.form, c.type);
        // Even a refused request gets a proper HTTP response, including the one that is too large.
        ASSERT_TRUE(res) << c.url << " " << c.form;
        EXPECT_EQ(res->status, c.status) << c.url << " " << c.form;
        const RecordedRequest r = Last();
        EXPECT_EQ(r.status, c.status);
        // Only a part of the text is compared, so the wording around it may change.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    EXPECT_EQ(m_server.RequestCount(), std::size(cases));
    // For an unknown first segment the path keeps that segment, "game/x", whereas a play request's
    // path is recorded without "play/".
    EXPECT_EQ(Last().kind, UrlKind::Other);
    EXPECT_EQ(Last().path, "game/x");

    const auto fine = Send("play", "x", "{}", "s");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->status, 200) << "the server goes on";
}

TEST_F(StubGameServerTest, ServesTheBundleFromAFileOrAFolder) {
    TempFolder dir;
    // The length is given because the content holds a zero byte: built from the literal alone, the
    // string would end after four characters and the test would not cover binary data.
    const std::string bytes("PK\x03\x04\0\x01zip", 9);
    TempFolder::WriteAll(dir / "bundle.zip", bytes);
    std::filesystem::create_directories(dir / "versions");
    TempFolder::WriteAll(dir / "versions/csv_198.duskhollow", "v198");
    TempFolder::WriteAll(dir / "versions/csv_205.duskhollow", "v205");
    const std::string prefix = "/global/Android/server1/AssetBundles/";
    httplib::Client c = Client();

    // Without a prior ServeBundle the route is known but has nothing to send, so the record
    // carries its own error text.
    EXPECT_EQ(c.Get((prefix + "csv_1.duskhollow").c_str())->status, 404) << "no bundle yet";
    EXPECT_EQ(Last().error, "no bundle is served");

    // With a single file, the version in the requested name does not matter: both names return the
    // same bytes.
    m_server.ServeBundle(dir / "bundle.zip");
    for (const char* name : {"csv_198.duskhollow", "csv_205.duskhollow"}) {
        const auto res = c.Get((prefix + name).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, bytes);
    }
    EXPECT_EQ(Last().kind, UrlKind::Bundle);
    EXPECT_EQ(Last().method, "GET");
    EXPECT_EQ(Last().path, "global/Android/server1/AssetBundles/csv_205.duskhollow");

    // A second ServeBundle replaces the first. With a folder, the requested name now selects the
    // file.
    m_server.ServeBundle(dir / "versions");
    EXPECT_EQ(c.Get((prefix + "csv_198.duskhollow").c_str())->body, "v198");
    EXPECT_EQ(c.Get((prefix + "csv_205.duskhollow").c_str())->body, "v205");
    const auto missing = c.Get((prefix + "csv_7.duskhollow").c_str());
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, "no bundle of this name\n") << "no local path goes to the client";
    EXPECT_NE(Last().error.find("csv_7.duskhollow"), std::string::npos) << "the record says which file";
    // None of these is a plain bundle name: the first has an encoded slash inside, the second a
    // further path segment, the third nothing between "csv_" and the suffix. They are recorded as
    // Other, unlike the well-formed but missing csv_7.
    for (const char* other : {"csv_..%2Fbundle.zip.duskhollow", "csv_198.duskhollow/x", "csv_.duskhollow"}) {
        EXPECT_EQ(c.Get((prefix + other).c_str())->status, 404) << other;
        EXPECT_EQ(Last().kind, UrlKind::Other) << other;
    }

    // The key "bundle" scripts the download route as a whole, whatever file is asked for. No
    // answer text is needed, and the status wins although the file exists.
    m_server.SetScript("bundle", {.delay = 20ms, .status = 500});
    EXPECT_EQ(c.Get((prefix + "csv_198.duskhollow").c_str())->status, 500);
    m_server.SetScript("bundle", {.fault = Fault::CloseConnection});
    EXPECT_FALSE(c.Get((prefix + "csv_198.duskhollow").c_str()));
}

TEST_F(StubGameServerTest, RecordsEveryRequestOfConcurrentClients) {
    // Echoing the body ties each answer to its request: {"i":3} must come back as {"ret":{"i":3}},
    // so a mix-up between connections shows.
    m_server.AnswerWith("play/n", [](const RecordedRequest& r) { return R"({"ret":)" + r.body + "}"; });
    constexpr int kClients = 8;
    std::vector<std::thread> clients;
    // Sized before the threads start, so that each thread writes only its own element and the
    // vector never moves; this is why no lock is needed.
    std::vector<std::string> answers(kClients);
    for (int i = 0; i < kClients; ++i) {
        // The index is captured by value, because the loop changes i while the threads run.
        clients.emplace_back([&, i] {
            const auto res = Send("play", "n", R"({"i":)" + std::to_string(i) + "}", "s");
            // After a failed request the element stays empty and the comparison after the joins
            // reports it.
            if (res) answers[i] = WireEnvelope::Decode(res->body).Value();
        });
    }
    for (auto& t : clients) t.join();
    for (int i = 0; i < kClients; ++i) EXPECT_EQ(answers[i], R"({"ret":{"i":)" + std::to_string(i) + "}}");
    std::vector<std::string> bodies;
    for (const auto& r : m_server.Requests()) bodies.push_back(r.body);
    // Arrival order is up to the scheduler, so the bodies are sorted first. Sorting as text
    // matches the order of the numbers only while they have one digit: with more than ten clients
    // {"i":10} would come before {"i":2}.
    std::sort(bodies.begin(), bodies.end());
    ASSERT_EQ(bodies.size(), static_cast<std::size_t>(kClients));
    for (int i = 0; i < kClients; ++i) EXPECT_EQ(bodies[i], R"({"i":)" + std::to_string(i) + "}");
}

TEST_F(StubGameServerTest, EnvelopeFollowsTheCipherSettings) {
    m_server.Answer("open/getClientSync", R"({"ret":{}})");
    // The server is already running, so this also shows that it does not fix its cipher settings
    // at Start. The settings are shared by the whole process and thus change for client and server
    // together.
    engine::Config::Set("cipher.key", "0123456789abcdef");
    engine::Config::Set("cipher.iv", "1111222233334444");
    const auto res = Send("open", "getClientSync", "{}");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << Last().error;
    EXPECT_EQ(WireEnvelope::Decode(res->body).Value(), R"({"ret":{}})");
    // With the settings cleared, the answer encoded under the former key must no longer decode.
    // Otherwise the settings would have had no effect and the success before would prove nothing.
    engine::Config::Clear();
    EXPECT_FALSE(WireEnvelope::Decode(res->body)) << "not the default key's";
}

TEST_F(StubGameServerTest, LoadsAnswerFilesByKindAndPath) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "open");
    std::filesystem::create_directories(dir / "play/shelterFloor");
    TempFolder::WriteAll(dir / "open/getClientSync.json", "{\n  \"ret\": {\"assetBundleVer\": 198}\n}\n");
    TempFolder::WriteAll(dir / "play/shelterFloor/upgrade.json", R"({"err":{"type":3}})");
    TempFolder::WriteAll(dir / "play/broken.json", R"({"ret":)");
    TempFolder::WriteAll(dir / "stray.json", "{}");
    TempFolder::WriteAll(dir / "open/notes.txt", "not an answer");

    std::vector<std::string> problems;
    // Of the five files two load and two are reported. The .txt file is passed over silently,
    // neither counted nor listed as a problem, and one bad file does not make the whole load fail.
    const auto loaded = m_server.LoadAnswerFolder(dir.Path(), &problems);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded.Value(), 2u);
    // Sorted so that the test does not depend on the order in which the folder is read.
    std::sort(problems.begin(), problems.end());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "play/broken.json: not a JSON object, skipped");
    EXPECT_EQ(problems[1], "stray.json: not under open/, auth/ or play/, skipped");

    EXPECT_EQ(WireEnvelope::Decode(Send("open", "getClientSync", "{}")->body).Value(), R"({  "ret": {"assetBundleVer": 198}})");
    EXPECT_EQ(WireEnvelope::Decode(Send("play", "shelterFloor/upgrade", "{}", "s")->body).Value(), R"({"err":{"type":3}})");
    // A skipped file leaves no script behind, so its path answers like any unscripted one.
    EXPECT_EQ(Send("play", "broken", "{}", "s")->status, 404);

    // A missing folder is an error of the call itself, unlike a bad file, which only adds a
    // problem.
    EXPECT_FALSE(m_server.LoadAnswerFolder(dir / "missing"));
}

TEST_F(StubGameServerTest, RecordsKeepTheNewestWithinTheirBounds) {
    // Each case sends bodies n = 0 to 4. With room for 200 bytes, two records of about 80 take 160
    // and a third would make 240, so only 3 and 4 remain. The newest record is kept even when it
    // exceeds the bound by itself.
    const struct {
        const char* name;
        StubGameServer::Options options;
        std::vector<std::string> kept;  // bodies of the records kept
    } cases[] = {
        {"count", {.maxRecords = 3}, {"{\"n\":2}", "{\"n\":3}", "{\"n\":4}"}},
        // Each of these records is about 80 bytes of path, type, fields and body: room for two.
        {"bytes", {.maxRecordBytes = 200}, {"{\"n\":3}", "{\"n\":4}"}},
        {"a record larger than the bound stays alone", {.maxRecordBytes = 1}, {"{\"n\":4}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Options are given at construction, so each case needs its own server beside the
        // fixture's.
        StubGameServer server(c.options);
        ASSERT_TRUE(server.Start());
        server.Answer("play/n", R"({"ret":{}})");
        httplib::Client client(server.BaseUrl());
        for (int i = 0; i < 5; ++i) {
            const std::string form = "p=" + Hex("{\"n\":" + std::to_string(i) + "}") + "&sessId=s";
            ASSERT_TRUE(client.Post("/play/n", form, kForm));
        }
        // The count covers all requests received, not the records still held. WaitForRequests must
        // follow the same total, or waiting for five would time out here with at most three kept.
        EXPECT_EQ(server.RequestCount(), 5u);
        EXPECT_TRUE(server.WaitForRequests(5, 1s));
        std::vector<std::string> bodies;
        for (const auto& r : server.Requests()) bodies.push_back(r.body);
        EXPECT_EQ(bodies, c.kept);
    }
}

TEST(StubGameServerSlowClients, ConnectionsOverTheTimeLimitAreClosedAndOthersAreServed) {
    // Two threads against four slow connections: if a connection held a thread while its headers
    // trickle in, the normal request would find none free.
    StubGameServer server({.threads = 2, .requestTimeLimit = 400ms});
    const auto port = server.Start();
    ASSERT_TRUE(port);
    server.Answer("open/getClientSync", R"({"ret":{}})");

    // More slow clients than threads, each sending a byte of its headers every 50 ms: never idle
    // long enough for a read to time out, never done.
    constexpr int kSlow = 4;
    std::vector<int> sockets;
    for (int i = 0; i < kSlow; ++i) {
        // Raw sockets are used because an HTTP client would send its headers in one go.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port.Value()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        sockets.push_back(fd);
    }
    // Both atomics are shared between the trickling thread and the test body, which polls the
    // count while the thread is still running.
    std::atomic<int> closedByServer{0};
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        // More than 4000 bytes at 50 ms each take over 200 seconds, so the headers cannot end by
        // themselves during the test.
        const std::string request = "POST /open/getClientSync HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(4000, 'a');
        std::vector<bool> open(kSlow, true);
        for (std::size_t at = 0; !done && at < request.size(); ++at) {
            for (int i = 0; i < kSlow; ++i) {
                if (!open[i]) continue;
                char byte;
                // Both signs of a close are needed: send fails once the connection is reset, and
                // recv returns 0 after an orderly close. On an open connection without data,
                // MSG_DONTWAIT makes recv return -1 at once. MSG_NOSIGNAL keeps a send to a closed
                // peer from ending the process with SIGPIPE.
                if (::send(sockets[i], &request[at], 1, MSG_NOSIGNAL) != 1 || ::recv(sockets[i], &byte, 1, MSG_DONTWAIT) == 0) {
                    open[i] = false;
                    ++closedByServer;
                }
            }
            std::this_thread::sleep_for(50ms);
        }
    });

    std::this_thread::sleep_for(100ms);  // the slow ones are all connected
    httplib::Client client(server.BaseUrl());
    client.set_read_timeout(10s);
    // At about 100 ms the slow connections are still under their 400 ms limit, so the request has
    // to be served beside them.
    const auto start = std::chrono::steady_clock::now();
    const auto res = client.Post("/open/getClientSync", "p=" + Hex("{}"), kForm);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(res && res->status == 200) << httplib::to_string(res.error());
    EXPECT_LT(waited, 1s) << "slow connections hold no worker";
    // Polls for up to 5 seconds (100 times 50 ms) and stops as soon as all four are closed, so a
    // fast run does not wait the full time.
    for (int i = 0; i < 100 && closedByServer < kSlow; ++i) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(closedByServer, kSlow);
    // The thread must have ended before the descriptors are closed, since it still uses them.
    done = true;
    trickle.join();
    for (const int fd : sockets) ::close(fd);
}

namespace {

// Opens a raw loopback connection. The caller owns the returned descriptor and must close it; on a
// failed connect it is closed here and -1 is returned.
int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// 500 connections that send nothing and 48 that send a byte of their head every 100 ms and connect
// again whenever the server closes them (at the one-second limit here): a normal request is still
// answered within a second, each time, and the silent connections are closed.
TEST(StubGameServerLoad, IdleAndSlowReconnectingConnectionsDoNotHoldANormalRequest) {
    StubGameServer server({.requestTimeLimit = 1s});
    const auto port = server.Start();
    ASSERT_TRUE(port);
    server.Answer("open/getClientSync", R"({"ret":{}})");

    std::vector<int> idle;
    for (int i = 0; i < 500; ++i) {
        const int fd = Connect(port.Value());
        ASSERT_GE(fd, 0) << i;
        idle.push_back(fd);
    }
    std::atomic<bool> done{false};
    std::atomic<int> reconnects{0};
    std::thread slow([&] {
        const std::string head = "POST /open/getClientSync HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(100000, 'a');
        std::vector<int> fds(48, -1);
        std::vector<std::size_t> at(48, 0);
        while (!done) {
            for (std::size_t i = 0; i < fds.size(); ++i) {
                char byte;
                // The check for a valid descriptor comes first, so that -1 never reaches send.
                // Only connections that were open and then lost count as reconnects, not failed
                // attempts to connect.
                if (fds[i] >= 0 && (::send(fds[i], &head[at[i]++ % head.size()], 1, MSG_NOSIGNAL) != 1 ||
                                    ::recv(fds[i], &byte, 1, MSG_DONTWAIT) == 0)) {
                    ::close(fds[i]);
                    fds[i] = -1;
                    ++reconnects;
                }
                // If this attempt fails, the slot stays -1 and is tried again on the next pass.
                if (fds[i] < 0) fds[i] = Connect(port.Value());
            }
            std::this_thread::sleep_for(100ms);
        }
        // The thread owns these descriptors and closes them itself, so the test body never touches
        // them.
        for (const int fd : fds)
            if (fd >= 0) ::close(fd);
    });

    httplib::Client client(server.BaseUrl());
    client.set_read_timeout(10s);
    // Six rounds with a pause of 500 ms last at least 3 seconds, three times the limit. The
    // request is thus measured both before and after the first closures, and each idle connection
    // is well past its limit when it is checked below.
    for (int round = 0; round < 6; ++round) {
        std::this_thread::sleep_for(500ms);
        const auto start = std::chrono::steady_clock::now();
        const auto res = client.Post("/open/getClientSync", "p=" + Hex("{}"), kForm);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(res && res->status == 200) << round << ": " << httplib::to_string(res.error());
        EXPECT_LT(waited, 1s) << round;
    }
    int closed = 0;
    for (const int fd : idle) {
        char byte;
        // Only 0, the sign of an orderly close by the server, is counted; a connection still open
        // gives -1 at once. The comparison binds tighter than +=, so this adds 0 or 1.
        closed += ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
        ::close(fd);
    }
    EXPECT_EQ(closed, 500) << "silent connections are closed";
    // This is a total over the 48 slots, equal to one closure per slot on average.
    EXPECT_GE(reconnects, 48) << "slow connections are closed at their limit";
    done = true;
    slow.join();
    server.Stop();
}

TEST(StubGameServerLog, LogLinesShowControlCharactersAndBadBytesEscaped) {
    RecordedRequest r;
    r.method = "GET";
    r.kind = UrlKind::Other;
    // Covers the kinds of bytes that matter in a log: an escape sequence, a line break, a control
    // character encoded in two bytes (c2 9b), a byte that is never valid UTF-8 (ff), and DEL. The
    // pair c3 a9 is an ordinary letter and must pass unchanged, so escaping everything above 7f
    // would fail.
    r.path = "a\x1b[2Jb\r\n\xc2\x9b\xff\xc3\xa9\x7f";
    r.status = 404;
    r.error = "not a form (Content-Type \"\x07\")";
    EXPECT_EQ(r.LogLine(), "GET /a\\x1b[2Jb\\x0d\\x0a\\xc2\\x9b\\xff\xc3\xa9\\x7f 404: not a form (Content-Type \"\\x07\")");
    r.kind = UrlKind::Play;
    r.path = "shelterFloor/upgrade";
    r.status = 200;
    // With an empty error the line ends after the status, without the colon.
    r.error.clear();
    EXPECT_EQ(r.LogLine(), "GET /play/shelterFloor/upgrade 200");
}
