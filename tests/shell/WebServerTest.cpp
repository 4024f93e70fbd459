// The request queue over real HTTP against the loopback stand-in server: what each request type
// sends, the order of the queue, the loading panel, the dialogs of failed answers, the 10-second
// watch on scaled time with its retry dialog, and scene forwarding.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/EngineFixture.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "model/PlayerManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/AnswerRoutes.h"
#include "support/GameReset.h"
#include "shell/SceneDialogHost.h"
#include "shell/WebServer.h"
#include "shell/WireEnvelope.h"
#include "stubserver/StubGameServer.h"
#include "support/AnswerGate.h"
#include "support/ClosedPort.h"
#include "support/FramesUntil.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;
using stubserver::Fault;
using stubserver::RecordedRequest;
using stubserver::Script;
using stubserver::UrlKind;
using Type = WebServer::RequestData::Type;

namespace {

constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr const char* kUpgrade = "shelterFloor/upgrade";

// A scene driver on "SceneController" that writes down what the server client asks of it.
class RecordingScene : public engine::Component, public SceneDialogHost {
public:
    explicit RecordingScene(Scene scene) : m_scene(scene) {}
    Scene DialogScene() const override { return m_scene; }
    // The priorities the scene drivers state: login, lobby, run, invasion.
    int DialogPriority() const override { return static_cast<int>(m_scene); }
    // The call is written down before the throw, so a driver that throws still shows that it was
    // asked.
    void OpenLoadingPanel(const std::string& text) override {
        calls.push_back("loading " + text);
        if (throwOnLoading) throw std::runtime_error("no loading panel in this layout");
    }
    void CloseLoadingPanel() override { calls.push_back("close loading"); }
    // The state is written as its enum number, so the strings expected in the tests, such as "ok
    // 2: ...", depend on the enum's order.
    void OpenOkPanel(const std::string& text, UI_Ok::State state) override {
        calls.push_back("ok " + std::to_string(static_cast<int>(state)) + ": " + text);
    }
    // Keeps the data passed with the dialog, so a test can look at what the retry button would be
    // given.
    void OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool isImg, Data d) override {
        calls.push_back("okcancel " + std::to_string(static_cast<int>(state)) + (isImg ? " img: " : ": ") + text);
        data = std::move(d);
    }
    // Drivers are added straight to an object here and never copied from a layout, so there is
    // nothing to clone.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    bool HasRetryDialog() const { return Has("okcancel 29 img: WEB_SERVER_DELAY"); }

    std::vector<std::string> calls;
    Data data;
    bool throwOnLoading = false;

private:
    Scene m_scene;
};

// One answer as it reached a parser or a fail handler: the request's path and the text noted for
// it. Whole lists are compared, which checks the order as well.
struct HandOff {
    std::string api;
    std::string text;
    bool operator==(const HandOff&) const = default;
};

// Lets gtest print a readable pair when a comparison fails. It has to stand in the namespace of
// HandOff to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const HandOff& h) { return os << h.api << " <- " << h.text; }

platform::JsonMap Body(std::initializer_list<std::pair<const char*, platform::JsonValue>> members) {
    platform::JsonMap map;
    for (const auto& [key, value] : members) map.Set(key, value);
    return map;
}

// The records as "kind/path", such as "play/a", in the order the server holds them.
std::vector<std::string> Keys(const std::vector<RecordedRequest>& records) {
    std::vector<std::string> keys;
    for (const auto& r : records) keys.push_back(r.Key());
    return keys;
}

// Runs the real client against a server on this machine. Answers come in while frames run, so
// tests wait on conditions with RunUntil, hold an answer back with a gate, and then compare the
// server's records, the hand-offs and the scene's calls.
class WebServerTest : public enginetest::EngineFixture {
protected:
    // The server must have started before its BaseUrl goes to the client. The scene comes last,
    // and no request is sent before it exists.
    void SetUp() override {
        EngineFixture::SetUp();
        CaptureAnswers();
        const auto port = m_server.Start();
        ASSERT_TRUE(port) << port.Error();
        // The space, the plus and the ampersand all have a meaning in a form body: unescaped, the
        // ampersand would end the field and the plus would read as a space.
        PlayerManager::GetInst().m_strSessionId = "sess 1+2&3";
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
        scene = MakeScene(SceneDialogHost::Scene::Lobby);
    }
    // The gates open first, so that no answer is still waiting on one when the server stops.
    void TearDown() override {
        for (const auto& gate : m_gates) gate->Open();
        m_server.Stop();
        EngineFixture::TearDown();
    }
    std::filesystem::path SettingsFile() const override { return m_dir / "settings.json"; }

    // Each answer of the paths these tests send reaches a parser that writes down its path and its
    // "ret" as compact JSON ("null" without one), then runs onHandOff.
    void CaptureAnswers() {
        // A test that wants to see the answers of a new path in handOffs has to add the path here.
        for (const char* path : {kUpgrade, "mission/progress", "getClientSync", "login", "a", "b", "c", "followUp",
                                 "explore/start", "big/body"}) {
            AnswerRoutes::SetParser(path, [this](AnswerRoutes::Request& request) {
                // Written down before onHandOff runs, so an answer whose handler throws is still
                // counted.
                handOffs.push_back({request.m_strApi, request.m_pRecvData ? request.m_pRecvData->ToString() : "null"});
                if (onHandOff) onHandOff(handOffs.back().text);
            });
        }
    }

    // Without an object it creates a new "SceneController"; with one it adds a further driver to
    // it, which is how several drivers come to share a controller.
    static RecordingScene* MakeScene(SceneDialogHost::Scene kind, engine::GameObject* on = nullptr) {
        if (!on) on = engine::GameObject::Create("SceneController");
        return on->AddComponent<RecordingScene>(kind);
    }

    static bool RunUntil(const std::function<bool()>& done) { return FramesUntil(done); }
    // The count alone is not enough: a parser runs while its request is still in progress, so this
    // also waits for that request to end.
    bool RunUntilHandOffs(std::size_t count) {
        return RunUntil([&] { return handOffs.size() >= count && !web->GetIsRequesting(); });
    }
    // Runs frames for a while of real time, for checks that something does not happen.
    static void RunAWhile() {
        const auto end = std::chrono::steady_clock::now() + 200ms;
        while (std::chrono::steady_clock::now() < end) {
            // Each round sleeps at least 1 ms, so there are at most about 200 rounds, which add
            // some 0.2 s of game time. That hardly moves the 10-second watch.
            engine::FrameLoop::Tick(0.001f);
            std::this_thread::sleep_for(1ms);
        }
    }
    // A fresh game with the client and a lobby driver, and a script for the upgrade whose first
    // answer waits for the returned gate: {"ret":{"call":n}} for the n-th request.
    std::shared_ptr<AnswerGate> FreshClientWithFirstAnswerHeld() {
        // The reset gives a new game, so the parsers, the session id, the client and the scene are
        // all set up again. The old web and scene pointers must not be used after it.
        ResetGame(SettingsFile());
        CaptureAnswers();
        PlayerManager::GetInst().m_strSessionId = "sess 1+2&3";
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
        scene = MakeScene(SceneDialogHost::Scene::Lobby);
        handOffs.clear();
        m_server.ClearRequests();
        // Also kept in m_gates, so TearDown opens it even if the test stops early.
        auto gate = m_gates.emplace_back(std::make_shared<AnswerGate>());
        // The handler waits at the gate while the test goes on running frames, so the count is
        // atomic. It sits behind a shared_ptr because an atomic cannot be copied, and the handler
        // may be.
        m_server.AnswerWith("play/shelterFloor/upgrade",
                            [gate, calls = std::make_shared<std::atomic<int>>(0)](const RecordedRequest&) {
                                const int n = ++*calls;
                                // Only the first request waits; a resend is answered at once with
                                // {"call":2}, which tells the two answers apart.
                                if (n == 1) gate->Wait();
                                return R"({"ret":{"call":)" + std::to_string(n) + "}}";
                            });
        return gate;
    }

    TempFolder m_dir;
    stubserver::StubGameServer m_server;
    // Every gate handed out, for TearDown to open.
    std::vector<std::shared_ptr<AnswerGate>> m_gates;
    WebServer* web = nullptr;
    // Owned by the engine's object, not by the fixture; it dangles once that object is destroyed.
    RecordingScene* scene = nullptr;
    std::vector<HandOff> handOffs;
    // Optional; runs inside the parser, while the request it belongs to is still the current one.
    std::function<void(const std::string&)> onHandOff;
};

}  // namespace

TEST_F(WebServerTest, EachRequestTypeSendsItsUrlAndFormFields) {
    // Keys in insertion order; a Korean text as \u escapes; a 64-bit serial.
    const platform::JsonMap upgrade = Body({{"id", 3}, {"slot", 1}, {"characterSrl", std::int64_t{12345678901}}});
    // Only the play kind carries the session id. The body of an empty map is still sent, as "{}".
    const struct {
        const char* name;
        Type type;
        const char* api;
        platform::JsonMap body;
        UrlKind kind;
        const char* sentBody;
        bool withSession;
    } cases[] = {
        {"open", Type::Open, "getClientSync", platform::JsonMap(), UrlKind::Open, "{}", false},
        {"auth", Type::Auth, "login", Body({{"nickName", "\xeb\x8b\x89 A/\"x\""}, {"isGuest", true}}),
         UrlKind::Auth, R"({"nickName":"\ub2c9 A/\"x\"","isGuest":true})", false},
        {"play", Type::Play, kUpgrade, upgrade, UrlKind::Play, R"({"id":3,"slot":1,"characterSrl":12345678901})",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.ClearRequests();
        handOffs.clear();
        const std::string key = std::string(stubserver::UrlKindName(c.kind)) + "/" + c.api;
        // "global" stands beside "ret" in the answer, but only the content of "ret" is expected at
        // the parser.
        const std::string answer = R"({"ret":{"for":")" + key + R"("},"global":{"postCnt":2}})";
        m_server.Answer(key, answer);

        web->StartWebRequest(c.api, c.body, true, c.type);
        // True before any frame has run: with an empty queue the request goes out within the call
        // itself.
        EXPECT_TRUE(web->GetIsRequesting());
        ASSERT_TRUE(RunUntilHandOffs(1));

        const auto records = m_server.Requests();
        ASSERT_EQ(records.size(), 1u);
        const RecordedRequest& r = records[0];
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.path, c.api);
        EXPECT_EQ(r.contentType, kForm);
        EXPECT_EQ(r.body, c.sentBody);
        // The body travels in "p", and a play request adds "sessId" as the second field, so the
        // order counts.
        ASSERT_EQ(r.fields.size(), c.withSession ? 2u : 1u);
        EXPECT_EQ(r.fields[0].first, "p");
        // Finding no other character means the field holds lowercase hex digits only.
        EXPECT_EQ(r.fields[0].second.find_first_not_of("0123456789abcdef"), std::string::npos) << r.fields[0].second;
        if (c.withSession) {
            EXPECT_EQ(r.fields[1].first, "sessId");
            EXPECT_EQ(r.sessId, "sess 1+2&3");
        }
        EXPECT_EQ(handOffs, std::vector<HandOff>({{c.api, R"({"for":")" + key + R"("})"}}));
    }
}

TEST_F(WebServerTest, TheBundleIsAGetToTheContentServerWithNoEnvelope) {
    TempFolder::WriteAll(m_dir / "bundle.bin", "tables");
    m_server.ServeBundle(m_dir / "bundle.bin");
    // The base ends in a slash here and has none in the next test; the expected path has no
    // doubled slash either way.
    engine::Config::Set(WebServer::kContentBaseSetting, m_server.BaseUrl() + "/");
    // The version becomes part of the file name: 205 gives csv_205.
    PlayerManager::GetInst().m_iAssetBundleVer = 205;
    std::vector<std::string> loaded;
    web->onAssetBundleLoaded = [&](const platform::HttpOperation& download) {
        loaded.push_back(std::to_string(download.StatusCode()) + " " + download.Body() + " " + download.Error());
    };

    // The type passed is Auth, yet the server sees a GET for a bundle: the api name decides, not
    // the type.
    web->StartWebRequest("downAssetBundle", platform::JsonMap(), true, Type::Auth);
    ASSERT_TRUE(RunUntil([&] { return !web->GetIsRequesting(); }));

    const auto records = m_server.Requests();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].method, "GET");
    EXPECT_EQ(records[0].kind, UrlKind::Bundle);
    EXPECT_EQ(records[0].path, "global/Android/server1/AssetBundles/csv_205.duskhollow");
    // Status, body and error joined by spaces; the space at the end stands before an empty error.
    EXPECT_EQ(loaded, std::vector<std::string>({"200 tables "}));
    EXPECT_TRUE(handOffs.empty());
    // The panel is asked for once at sending and again when the answer comes, and then closed.
    EXPECT_EQ(scene->calls, std::vector<std::string>({"loading LOADING", "loading LOADING", "close loading"}));
}

TEST_F(WebServerTest, ABundleOverItsLimitReachesTheLoaderAsTooLargeWithNoBodyKept) {
    TempFolder::WriteAll(m_dir / "bundle.bin", std::string(5000, 'z'));
    m_server.ServeBundle(m_dir / "bundle.bin");
    engine::Config::Set(WebServer::kContentBaseSetting, m_server.BaseUrl());
    // The limit is 4096 bytes and the file has 5000, so the plain transfer is already 904 bytes
    // over.
    engine::Config::Set(WebServer::kBundleLimitSetting, "4096");
    std::vector<std::string> loaded;
    web->onAssetBundleLoaded = [&](const platform::HttpOperation& download) {
        loaded.push_back(std::string(download.TooLarge() ? "too large " : "") + std::to_string(download.Body().size()) +
                         " " + download.Error());
    };
    // The lambda's parts in order: the flag, a kept body of 0 bytes, then the error text, which
    // names the limit.
    const std::string tooLarge = "too large 0 the answer is larger than its limit of 4096 bytes";
    const struct {
        const char* name;
        // The empty script serves the file as it is. The endless one would never finish, so the
        // client has to break off during the transfer rather than measure the body at its end.
        Script script;
    } cases[] = {
        {"over the limit", {}},
        {"endless", {.fault = Fault::Endless}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaded.clear();
        m_server.SetScript("bundle", c.script);
        web->StartWebRequest("downAssetBundle", platform::JsonMap(), true, Type::Auth);
        ASSERT_TRUE(RunUntil([&] { return !web->GetIsRequesting(); }));
        EXPECT_EQ(loaded, std::vector<std::string>{tooLarge});
    }
    m_server.RemoveScript("bundle");
    // 5000 bytes against a limit of 5000 pass, so the limit itself is still allowed.
    engine::Config::Set(WebServer::kBundleLimitSetting, "5000");
    loaded.clear();
    web->StartWebRequest("downAssetBundle", platform::JsonMap(), true, Type::Auth);
    ASSERT_TRUE(RunUntil([&] { return !web->GetIsRequesting(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"5000 "}) << "a bundle of the limit's size is whole";
}

TEST_F(WebServerTest, ARequestBodyOf100KbReachesTheServer) {
    std::string big;
    for (int i = 0; big.size() < 100 * 1024; ++i) big += "\xed\x94\xbc" + std::to_string(i) + ";";  // Korean: \u escapes
    m_server.Answer("play/big/body", R"({"ret":{}})");
    web->StartWebRequest("big/body", Body({{"deck", big}}), true, Type::Play);
    ASSERT_TRUE(RunUntilHandOffs(1));
    const auto records = m_server.Requests();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].status, 200) << records[0].error;
    // The text is too long to write out, so the client's own BodyText gives the expected form.
    EXPECT_EQ(records[0].body, WebServer::BodyText(Body({{"deck", big}})));
    EXPECT_GE(records[0].body.size(), 100u * 1024);
    EXPECT_EQ(handOffs, std::vector<HandOff>({{"big/body", R"({})"}}));
}

TEST_F(WebServerTest, RequestsGoOneAtATimeInOrderAndAHandlersFollowUpGoesLast) {
    for (const char* key : {"play/a", "play/b", "play/c", "play/followUp"})
        m_server.Answer(key, std::string(R"({"ret":{"of":")") + key + "\"}}");
    // The server's request count at each hand-off. Had b been sent before a was finished, the
    // first number would be 2 instead of 1.
    std::vector<std::size_t> sentAtHandOff;
    onHandOff = [&](const std::string&) {
        sentAtHandOff.push_back(m_server.RequestCount());
        EXPECT_TRUE(web->GetIsRequesting());
        // The current request stays readable while its answer is handled, so a handler can tell
        // whose answer it has.
        if (web->NowRequestData()->m_strApi == "a") {
            web->StartWebRequest("followUp", platform::JsonMap(), false, Type::Play);
            // The queue holds b, c and the new request; the one being answered is no longer
            // counted in it.
            EXPECT_EQ(web->QueuedCount(), 3u) << "only queued, behind b and c";
        }
    };

    // Three requests in one frame: the first goes out at once, the others wait.
    web->StartWebRequest("a", platform::JsonMap(), false, Type::Play);
    EXPECT_TRUE(web->GetIsRequesting());
    web->StartWebRequest("b", platform::JsonMap(), false, Type::Play);
    web->StartWebRequest("c", platform::JsonMap(), false, Type::Play);
    EXPECT_EQ(web->NowRequestData()->m_strApi, "a");
    EXPECT_EQ(web->QueuedCount(), 2u);

    ASSERT_TRUE(RunUntilHandOffs(4));
    // The order at the server here and the order of the hand-offs below are checked apart, since
    // either could go wrong alone.
    EXPECT_EQ(Keys(m_server.Requests()), std::vector<std::string>({"play/a", "play/b", "play/c", "play/followUp"}));
    std::vector<std::string> order;
    for (const auto& h : handOffs) order.push_back(h.api);
    EXPECT_EQ(order, std::vector<std::string>({"a", "b", "c", "followUp"}));
    EXPECT_EQ(sentAtHandOff, std::vector<std::size_t>({1, 2, 3, 4})) << "each is sent only after the one before ended";
    EXPECT_EQ(web->QueuedCount(), 0u);
    EXPECT_EQ(web->NowRequestData(), nullptr);
}

TEST_F(WebServerTest, TheLoadingPanelFollowsTheFlagAtSendAndEveryAnswerShowsAndClosesIt) {
    // calls is not cleared between the two checks, so atEnd begins with what atSend holds. The
    // last row has no closing call: the panel stays up after "explore/start".
    const struct {
        const char* api;
        bool showLoading;
        std::vector<std::string> atSend;
        std::vector<std::string> atEnd;
    } cases[] = {
        {kUpgrade, true, {"loading LOADING"}, {"loading LOADING", "loading LOADING", "close loading"}},
        {kUpgrade, false, {}, {"loading LOADING", "close loading"}},
        {"explore/start", true, {"loading LOADING"}, {"loading LOADING", "loading LOADING"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.api) + (c.showLoading ? " with" : " without") + " the loading flag");
        scene->calls.clear();
        handOffs.clear();
        m_server.Answer(std::string("play/") + c.api, R"({"ret":{}})");
        web->StartWebRequest(c.api, platform::JsonMap(), c.showLoading, Type::Play);
        // Checked before any frame runs, as the panel opens within StartWebRequest.
        EXPECT_EQ(scene->calls, c.atSend);
        ASSERT_TRUE(RunUntilHandOffs(1));
        EXPECT_EQ(scene->calls, c.atEnd);
    }
}

TEST_F(WebServerTest, AnswersThatCannotBeAppliedShowADialogAndTheQueueGoesOn) {
    // A local port on which nothing listens, so the connection itself fails.
    const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort());
    const std::string cannotRead = "ok 2: RECV_DATA_NULL\n" + std::string(kUpgrade);
    // 65536 bytes lie below the 70000 of the oversized row, while the other finite answers stay
    // far under it.
    engine::Config::Set(WebServer::kAnswerLimitSetting, "65536");
    const std::string tooLarge =
        "ok 0: Web server error : " + std::string(kUpgrade) + "\nthe answer is larger than its limit of 65536 bytes";
    const struct {
        const char* name;
        Script script;
        std::string domain;  // empty: the stand-in server
        bool handOffThrows;
        std::string dialog;  // the dialog's call; empty: none
        bool errorTextFollows;
    } cases[] = {
        {"status 503", {.answer = R"({"ret":{}})", .status = 503}, "", false,
         "ok 0: WEB_SERVER_STATUS_ERROR\nshelterFloor/upgrade 503", false},
        {"no connection", {}, closed, false, "ok 0: Web server error : shelterFloor/upgrade\n", true},
        {"cut after the headers", {.answer = R"({"ret":{}})", .fault = Fault::CloseConnection}, "", false,
         "ok 0: Web server error : shelterFloor/upgrade\n", true},
        {"not hexadecimal", {.answer = R"({"ret":{}})", .fault = Fault::NotHex}, "", false, cannotRead, false},
        {"does not decipher", {.answer = R"({"ret":{}})", .fault = Fault::BadCipher}, "", false, cannotRead, false},
        {"empty", {.answer = R"({"ret":{}})", .fault = Fault::Empty}, "", false, cannotRead, false},
        {"odd hex of nothing", {.fault = Fault::Raw, .raw = "a"}, "", false, cannotRead, false},
        {"the answer's handler throws", {.answer = R"({"ret":{}})"}, "", true, "", false},
        {"over the size limit", {.fault = Fault::Raw, .raw = std::string(70000, 'a')}, "", false, tooLarge, false},
        {"endless", {.fault = Fault::Endless}, "", false, tooLarge, false},
    };
    // This second request follows each failing one, and its answer proves that the queue went on.
    m_server.Answer("play/mission/progress", R"({"ret":{"next":1}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->calls.clear();
        handOffs.clear();
        logged.clear();
        m_server.SetScript(std::string("play/") + kUpgrade, c.script);
        onHandOff = [&](const std::string&) {
            // Only the upgrade's handler throws; the answer that follows must get through.
            if (c.handOffThrows && handOffs.back().api == kUpgrade) throw std::runtime_error("no key \"level\"");
        };

        // The domain counts when a request is sent. The upgrade goes out within the next call, so
        // the real address can be restored right after it, in time for the queued second request.
        web->SetServerDomain(c.domain.empty() ? m_server.BaseUrl() : c.domain);
        web->StartWebRequest(kUpgrade, Body({{"id", 3}}), true, Type::Play);
        web->SetServerDomain(m_server.BaseUrl());
        web->StartWebRequest("mission/progress", platform::JsonMap(), false, Type::Play);
        ASSERT_TRUE(RunUntil([&] { return !handOffs.empty() && handOffs.back().api == "mission/progress"; }));

        std::vector<std::string> dialogs;
        // "okcancel" begins with "ok" too, so an unexpected retry dialog would also be counted.
        for (const auto& call : scene->calls)
            if (call.starts_with("ok")) dialogs.push_back(call);
        // A handler that throws opens no dialog: the exception is logged once, and both requests
        // have reached their parsers.
        if (c.dialog.empty()) {
            EXPECT_TRUE(dialogs.empty());
            EXPECT_EQ(Count(engine::LogType::Exception), 1);
            EXPECT_EQ(handOffs.size(), 2u);
        } else {
            ASSERT_EQ(dialogs.size(), 1u);
            // The rest of the text is the transport's own error, so only the beginning is fixed
            // and something has to follow it.
            if (c.errorTextFollows) {
                EXPECT_TRUE(dialogs[0].starts_with(c.dialog) && dialogs[0].size() > c.dialog.size()) << dialogs[0];
            } else {
                EXPECT_EQ(dialogs[0], c.dialog);
            }
            EXPECT_EQ(handOffs, std::vector<HandOff>({{"mission/progress", R"({"next":1})"}}));
        }
        EXPECT_FALSE(web->GetIsRequesting());
        EXPECT_EQ(scene->calls.back(), "close loading");
    }
}

TEST_F(WebServerTest, TheWatchCountsScaledTime) {
    // Ten seconds are 600 frames of 1/60 s, or 300 at double speed, with two frames of room on
    // each side. At scale 0 the 3000 frames would be 50 seconds, and the watch must still not
    // fire.
    const struct {
        float scale;
        int quietFrames;  // frames of 1/60 s after which the watch has not fired
        int firedBy;      // frames by which it has; 0: never
    } cases[] = {{1, 598, 602}, {2, 298, 302}, {0, 3000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("time scale " + std::to_string(c.scale));
        const std::shared_ptr<AnswerGate> gate = FreshClientWithFirstAnswerHeld();
        engine::Time::SetTimeScale(c.scale);

        web->StartWebRequest(kUpgrade, Body({{"id", 3}, {"slot", 1}}), true, Type::Play);
        // The request has to be waiting at the gate before frames are counted, so that the answer
        // cannot arrive during the quiet frames.
        ASSERT_TRUE(RunUntil([&] { return gate->Arrived(); }));
        Frames(c.quietFrames);
        EXPECT_FALSE(scene->HasRetryDialog());
        EXPECT_TRUE(web->GetIsRequesting());
        if (c.firedBy) {
            // Only the difference is run, for example 602 - 598 = 4 frames, as the quiet ones have
            // already passed.
            Frames(c.firedBy - c.quietFrames);
            ASSERT_TRUE(scene->HasRetryDialog());
            EXPECT_EQ(scene->calls, std::vector<std::string>(
                                        {"loading LOADING", "close loading", "okcancel 29 img: WEB_SERVER_DELAY"}));
            ASSERT_TRUE(scene->data);
            // The dialog carries the path and the body of the held request.
            EXPECT_EQ(scene->data->ToString(), R"({"api":"shelterFloor/upgrade","requestData":{"id":3,"slot":1}})");
            // Held is a state of its own: nothing is under way, yet the request is still the
            // current one and keeps the queue waiting.
            EXPECT_FALSE(web->GetIsRequesting());
            EXPECT_TRUE(web->IsHoldingRequest());
            EXPECT_EQ(web->NowRequestData()->m_strApi, kUpgrade);
            EXPECT_EQ(web->NowRequestData()->m_pWebRequest, nullptr) << "its transfer is dropped";
        }
        // The answer comes now: applied while the watch has not fired, never after it.
        gate->Open();
        ASSERT_TRUE(m_server.WaitForRequests(1, 10s));
        if (c.firedBy) {
            // Gives the late answer real time to arrive, so that an empty list means it was
            // ignored and not merely on its way.
            RunAWhile();
            EXPECT_TRUE(handOffs.empty());
            EXPECT_TRUE(web->IsHoldingRequest());
        } else {
            ASSERT_TRUE(RunUntil([&] { return !handOffs.empty(); }));
            EXPECT_EQ(handOffs, std::vector<HandOff>({{kUpgrade, R"({"call":1})"}}));
            EXPECT_FALSE(scene->HasRetryDialog());
        }
    }
}

// The guard counts real milliseconds, so it works where the watch cannot: at scale 0 only the
// guard can have brought the dialog.
TEST_F(WebServerTest, TheTransportsGuardHoldsForTheRetryDialogWhileScaledTimeStandsStill) {
    const std::shared_ptr<AnswerGate> gate = FreshClientWithFirstAnswerHeld();
    engine::Config::Set(WebServer::kGuardSetting, "300");
    engine::Time::SetTimeScale(0);

    web->StartWebRequest(kUpgrade, Body({{"id", 3}}), true, Type::Play);
    ASSERT_TRUE(RunUntil([&] { return gate->Arrived(); }));
    ASSERT_TRUE(RunUntil([&] { return scene->HasRetryDialog(); })) << "the guard ends the transfer after 300 ms";
    EXPECT_EQ(scene->calls, std::vector<std::string>({"loading LOADING", "close loading", "okcancel 29 img: WEB_SERVER_DELAY"}))
        << "no status error: the request is held, not lost";
    EXPECT_TRUE(web->IsHoldingRequest());
    EXPECT_EQ(web->NowRequestData()->m_strApi, kUpgrade);
    gate->Open();

    // Raised before the resend, which must not be ended after 300 ms as well.
    engine::Config::Set(WebServer::kGuardSetting, "20000");
    web->ReWebRequest();
    ASSERT_TRUE(RunUntilHandOffs(1));
    // {"call":2} shows that the answer belongs to the resend and not to the transfer that was
    // dropped.
    EXPECT_EQ(handOffs, std::vector<HandOff>({{kUpgrade, R"({"call":2})"}}));
}

TEST_F(WebServerTest, RetryOkResendsTheHeldRequestAndCancelDropsIt) {
    // Both rounds hold the request in the same way and part only at the button.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const std::shared_ptr<AnswerGate> gate = FreshClientWithFirstAnswerHeld();
        m_server.Answer("play/mission/progress", R"({"ret":{}})");

        web->StartWebRequest(kUpgrade, Body({{"id", 3}}), true, Type::Play);
        ASSERT_TRUE(RunUntil([&] { return gate->Arrived(); }));
        Frames(130, 0.08f);  // 10.4 s of scaled time
        ASSERT_TRUE(scene->HasRetryDialog());

        // Held: a new request only waits, and nothing goes out.
        web->StartWebRequest("mission/progress", platform::JsonMap(), false, Type::Play);
        EXPECT_FALSE(web->GetIsRequesting());
        EXPECT_TRUE(web->IsHoldingRequest());
        // Only the new request counts here; the held one is the current request, not a queued one.
        EXPECT_EQ(web->QueuedCount(), 1u);
        gate->Open();  // the first answer arrives late, on a dropped transfer
        ASSERT_TRUE(m_server.WaitForRequests(1, 10s));
        RunAWhile();
        // Still just the first request at the server, although its answer has been given and
        // another one waits.
        EXPECT_EQ(m_server.RequestCount(), 1u);
        EXPECT_TRUE(handOffs.empty());

        // Cleared so that the checks below see only what the button causes, including that no
        // second retry dialog appears.
        scene->calls.clear();
        if (ok) {
            web->ReWebRequest();
            EXPECT_TRUE(web->GetIsRequesting());
            EXPECT_EQ(scene->calls, std::vector<std::string>({"loading LOADING"}));
            // The resent request is answered first and the waiting one after it: OK does not send
            // the held request to the back of the queue.
            ASSERT_TRUE(RunUntilHandOffs(2));
            EXPECT_EQ(Keys(m_server.Requests()),
                      std::vector<std::string>({"play/shelterFloor/upgrade", "play/shelterFloor/upgrade", "play/mission/progress"}));
            EXPECT_EQ(handOffs, std::vector<HandOff>({{kUpgrade, R"({"call":2})"}, {"mission/progress", R"({})"}}));
        } else {
            // Dropping frees the queue at once, so the waiting request is the next to go out and
            // the upgrade is never answered.
            web->DropHeldRequest();
            ASSERT_TRUE(RunUntilHandOffs(1));
            EXPECT_EQ(Keys(m_server.Requests()), std::vector<std::string>({"play/shelterFloor/upgrade", "play/mission/progress"}));
            EXPECT_EQ(handOffs, std::vector<HandOff>({{"mission/progress", R"({})"}}));
        }
        EXPECT_FALSE(web->IsHoldingRequest());
        EXPECT_FALSE(scene->HasRetryDialog());

        // With nothing held, neither button's operation sends anything.
        logged.clear();
        web->ReWebRequest();
        // Each of the two calls without a held request logs one warning, which makes the 2
        // expected below.
        web->DropHeldRequest();
        RunAWhile();
        EXPECT_FALSE(web->GetIsRequesting());
        // With OK the server saw the upgrade twice and the waiting request once, 3 in all; with
        // Cancel it saw one of each, 2.
        EXPECT_EQ(m_server.RequestCount(), ok ? 3u : 2u);
        EXPECT_EQ(Count(engine::LogType::Warning), 2);
    }
}

TEST_F(WebServerTest, PanelsAndDialogsGoToTheDriverOfTheLowestDialogPriority) {
    using Scene = SceneDialogHost::Scene;
    const struct {
        const char* name;
        std::vector<Scene> drivers;  // in the order they sit on "SceneController"
        int served;                  // index of the driver that is called; -1: none
        bool throws = false;         // the served driver's loading panel throws
    } cases[] = {
        {"no driver", {}, -1},
        {"run before invasion", {Scene::Invasion, Scene::Play}, 1},
        {"login before lobby", {Scene::Lobby, Scene::Login}, 1},
        {"a driver that throws", {Scene::Lobby}, 0, true},
    };
    m_server.Answer("play/shelterFloor/upgrade", R"({"ret":{}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the fixture's driver in the first round and the drivers of the row before in the
        // later ones. The scene member points to a destroyed object from here on and is not used
        // again.
        engine::GameObject::DestroyImmediate(engine::GameObject::Find("SceneController"));
        engine::GameObject* controller = engine::GameObject::Create("SceneController");
        std::vector<RecordingScene*> drivers;
        // In the rows with two drivers the expected one is added second, so taking the first
        // component found would fail.
        for (const Scene s : c.drivers) drivers.push_back(MakeScene(s, controller));
        if (c.throws) drivers[c.served]->throwOnLoading = true;
        handOffs.clear();
        logged.clear();

        web->StartWebRequest(kUpgrade, platform::JsonMap(), true, Type::Play);
        ASSERT_TRUE(RunUntilHandOffs(1)) << "the request runs to its end with or without a driver";
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            if (static_cast<int>(i) == c.served) {
                // Loading at sending, loading at the answer, and closing.
                EXPECT_EQ(drivers[i]->calls.size(), 3u);
            } else {
                EXPECT_TRUE(drivers[i]->calls.empty());
            }
        }
        // The throwing panel is asked for twice, and each exception is caught and logged; the
        // closing call does not throw.
        EXPECT_EQ(Count(engine::LogType::Exception), c.throws ? 2 : 0);
    }
}

// Sends marked strings as key, session id and account data through a normal answer, an error
// answer, broken answers and a held request. It then searches every line written for them.
TEST_F(WebServerTest, NoSecretReachesTheLogOnAnyRoadOfARequest) {
    // Every line of every kind that the client writes, and the stand-in server's request lines.
    const std::vector<std::string> secrets = {"K3y-Secret-0001!", "IV-Secret-000002", "sess-Secret-77",
                                              "guest-Secret-id-1", "map-Secret-id-3", "pw-Secret-4"};
    engine::Config::Set("cipher.key", secrets[0]);
    engine::Config::Set("cipher.iv", secrets[1]);
    PlayerManager::GetInst().m_strSessionId = secrets[2];
    // A short guard, so the gated request near the end is soon held instead of waiting for the
    // watch.
    engine::Config::Set(WebServer::kGuardSetting, "300");
    platform::JsonList channel;
    channel.Add(0);
    channel.Add(secrets[3]);
    const platform::JsonMap login = Body({{"platformType", 1}, {"channel", channel}, {"clientVer", "84"}, {"deviceId", "device-1"}});
    const platform::JsonMap idPw = Body({{"id", secrets[4]}, {"pw", secrets[5]}});

    m_server.Answer("auth/login", R"({"ret":{"sessId":"sess-Secret-77"}})");
    // The server's error text repeats one of the marked strings, so logging that text as it came
    // would be noticed.
    m_server.AnswerError("play/user/setIdPw", 3, "pw-Secret-4 refused");
    m_server.SetScript("play/user/findAccount", {.answer = R"({"ret":{}})", .fault = Fault::BadCipher});
    m_server.SetScript("play/user/changeAccount", {.answer = R"({"ret":{}})", .status = 500});
    m_server.SetScript("play/user/setIdPw2", {.answer = R"({"ret":{}})", .fault = Fault::NotHex});
    // Notes the fail type and then throws, so that this exception is logged too. The return is
    // never reached, but it gives the lambda its bool result.
    AnswerRoutes::AddFail("user/setIdPw", [&](AnswerRoutes::Request& request, std::int32_t failType) {
        handOffs.push_back({request.m_strApi, "fail " + std::to_string(failType)});
        throw std::runtime_error("no key \"level\"");
        return true;
    });
    web->StartWebRequest("login", login, true, Type::Auth);
    for (const char* api : {"user/setIdPw", "user/findAccount", "user/changeAccount", "user/setIdPw2"})
        web->StartWebRequest(api, idPw, true, Type::Play);
    // The login and the four account requests make 5. The queue must be empty as well, so that
    // nothing of theirs is left when the held request starts.
    ASSERT_TRUE(RunUntil([&] { return m_server.RequestCount() == 5 && !web->GetIsRequesting() && web->QueuedCount() == 0; }));
    // A request held for the retry dialog, then dropped.
    auto gate = m_gates.emplace_back(std::make_shared<AnswerGate>());
    m_server.AnswerWith("play/user/held", [gate](const RecordedRequest&) {
        gate->Wait();
        return std::string(R"({"ret":{}})");
    });
    web->StartWebRequest("user/held", idPw, true, Type::Play);
    ASSERT_TRUE(RunUntil([&] { return web->IsHoldingRequest(); }));
    web->DropHeldRequest();
    gate->Open();

    EXPECT_EQ(handOffs, std::vector<HandOff>({{"login", R"({"sessId":"sess-Secret-77"})"}, {"user/setIdPw", "fail 3"}}))
        << "the login and the error answer reached the routing";
    // Without this the search could pass simply because nothing had been logged.
    EXPECT_GT(logged.size(), 2u) << "the roads that write to the log were taken";
    std::vector<std::string> lines;
    for (const auto& l : logged) lines.push_back(l.message + "\n" + l.stack);
    // The server's own request lines are searched along with the client's, messages and stacks
    // included.
    for (const auto& r : m_server.Requests()) lines.push_back(r.LogLine());
    for (const auto& secret : secrets) {
        // Requests travel as hex digits, so a marked string could also show up in that form; both
        // forms are looked for in each line.
        const std::string hex = WireEnvelope::ToHex({reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size()});
        for (const auto& line : lines) {
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in: " << line;
            EXPECT_EQ(line.find(hex), std::string::npos) << secret << " as hex in: " << line;
        }
    }
}
