// Answer routing over the stand-in server: a path added by registration alone reaches its parser,
// then its success handler, or its fail handler; the error types the client handles itself and an
// answer that is no object never reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "shell/AnswerRoutes.h"
#include "shell/SceneDialogHost.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "support/FramesUntil.h"
#include "support/GameReset.h"
#include "support/TempFolder.h"

namespace {

// Routes are registered under this bare path; Send puts "play/" before it only when it tells the
// server what to answer.
constexpr const char* kPath = "test/newPath";

// The scene's driver and request component in one: dialogs and handler calls are written down.
class TestScene : public engine::Component, public SceneDialogHost {
public:
    Scene DialogScene() const override { return Scene::Lobby; }
    void OpenLoadingPanel(const std::string&) override {}
    void CloseLoadingPanel() override { calls.push_back("close loading"); }
    // The state goes in as its enum number, so state 2 with the text RECV_DATA_NULL is recorded as
    // "ok 2: RECV_DATA_NULL".
    void OpenOkPanel(const std::string& text, UI_Ok::State state) override {
        calls.push_back("ok " + std::to_string(static_cast<int>(state)) + ": " + text);
    }
    void OpenOkCancelPanel(const std::string&, UI_OkCancel::State, bool, Data) override {}
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // The body must hold an id, as Find's result is read straight away. Send puts 7 into the
    // request and no answer here carries an id, so "complete 7" shows that the handler got the
    // request's own body.
    void NewPathComplete(const platform::JsonMap& body) { calls.push_back("complete " + body.Find("id")->Text()); }
    void NewPathFail(std::int32_t type) { calls.push_back("fail " + std::to_string(type)); }

    std::vector<std::string> calls;
};

class AnswerRoutesTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(m_server.Start());
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
        scene = engine::GameObject::Create("SceneController")->AddComponent<TestScene>();
        // m_pRecvData is what the answer has under "ret", or null without one: an answer with
        // "ret":{"level":2} gives parse {"level":2}, and {"global":{}} gives parse null.
        AnswerRoutes::SetParser(kPath, [this](AnswerRoutes::Request& r) {
            calls().push_back("parse " + (r.m_pRecvData ? r.m_pRecvData->ToString() : std::string("null")));
        });
        // The handler takes the scene as an argument instead of capturing the pointer, because the
        // component may be gone by the time an answer arrives; then it is not called at all.
        AnswerRoutes::AddSuccess(kPath, AnswerRoutes::OnScene<TestScene>([](TestScene& s, AnswerRoutes::Request& r) {
                                     s.NewPathComplete(r.m_dData);
                                 }));
        AnswerRoutes::AddFail(kPath, AnswerRoutes::OnSceneFail<TestScene>(
                                         [](TestScene& s, AnswerRoutes::Request&, std::int32_t type) { s.NewPathFail(type); }));
    }
    void TearDown() override {
        m_server.Stop();
        EngineFixture::TearDown();
    }
    std::filesystem::path SettingsFile() const override { return m_dir / "settings.json"; }
    // The parser's lines go to the scene's record when it is there (so the order shows), else here.
    std::vector<std::string>& calls() { return scene ? scene->calls : m_orphanCalls; }

    // Sends the path with {"id": 7}, answered with the text, and runs frames until it ended.
    void Send(const std::string& answer, const char* path = kPath) {
        m_server.Answer(std::string("play/") + path, answer);
        platform::JsonMap body;
        body.Set("id", platform::JsonValue(7));
        web->StartWebRequest(path, body, false, WebServer::Type::Play);
        // An ASSERT in a helper leaves only the helper: a request that does not end is reported,
        // and the calling test still goes on to its own checks.
        ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
    }

    TempFolder m_dir;
    stubserver::StubGameServer m_server;
    WebServer* web = nullptr;
    // Owned by its game object. A test that destroys that object must set this to null, since
    // calls() picks the record by it.
    TestScene* scene = nullptr;
    std::vector<std::string> m_orphanCalls;
};

// An answer with "err" skips the parser, so type 5 leaves only "fail 5". "[1,2]" is valid JSON but
// no object: it opens a dialog with the path in its text, and neither parser nor handler runs.
TEST_F(AnswerRoutesTest, ARegisteredPathGoesToItsParserThenItsHandlerOrToItsFailHandler) {
    const struct {
        const char* name;
        std::string answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"success", R"({"ret":{"level":2},"global":{"postCnt":1}})", {"parse {\"level\":2}", "complete 7"}},
        {"success without ret", R"({"global":{}})", {"parse null", "complete 7"}},
        {"a type of the path's own", R"({"err":{"type":5,"msg":"no gold"}})", {"fail 5"}},
        {"an answer that is no object", "[1,2]", {"ok 2: RECV_DATA_NULL\ntest/newPath"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->calls.clear();
        Send(c.answer);
        std::vector<std::string> expected = c.calls;
        expected.push_back("close loading");  // every request's end
        EXPECT_EQ(scene->calls, expected);
    }
}

// The dialog text is WEB_SERVER_ERROR_ with the type, then a line break and the server's msg; 93
// has a fixed text and drops the msg. The number after "ok" is the dialog state, which differs by
// type.
TEST_F(AnswerRoutesTest, ErrorTypes93To99OpenTheirDialogForEveryPathAndNoHandlerRuns) {
    const struct {
        int type;
        const char* dialog;
    } cases[] = {
        {93, "ok 1: BAN_MSG_POPUP"},
        {94, "ok 2: WEB_SERVER_ERROR_94\nlater"},
        {95, "ok 2: WEB_SERVER_ERROR_95\nlater"},
        {96, "ok 3: WEB_SERVER_ERROR_96\nlater"},
        {97, "ok 1: WEB_SERVER_ERROR_97\nlater"},
        {98, "ok 0: WEB_SERVER_ERROR_98\nlater"},
        {99, "ok 2: WEB_SERVER_ERROR_99\nlater"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        scene->calls.clear();
        Send(R"({"err":{"type":)" + std::to_string(c.type) + R"(,"msg":"later"}})");
        EXPECT_EQ(scene->calls, std::vector<std::string>({c.dialog, "close loading"}));
    }
    // "explore/start" keeps its loading panel after the answer; an error closes it before the dialog.
    scene->calls.clear();
    // Without a msg the text ends after the type, with no line break. The panel is closed once in
    // all, not again at the request's end.
    Send(R"({"err":{"type":95}})", "explore/start");
    EXPECT_EQ(scene->calls, std::vector<std::string>({"close loading", "ok 2: WEB_SERVER_ERROR_95"}));
}

TEST_F(AnswerRoutesTest, AfterASceneChangeTheParserStillRunsAndNoHandlerIsCalled) {
    engine::GameObject::DestroyImmediate(scene->Owner());
    // Cleared at once, so that calls() writes to m_orphanCalls and does not touch the destroyed
    // scene.
    scene = nullptr;
    Send(R"({"ret":{"level":3}})");
    EXPECT_EQ(m_orphanCalls, std::vector<std::string>({"parse {\"level\":3}"}));
    Send(R"({"err":{"type":5}})");
    EXPECT_EQ(m_orphanCalls, std::vector<std::string>({"parse {\"level\":3}"})) << "no fail handler either";
}

TEST_F(AnswerRoutesTest, HandlersAreTriedInOrderUntilOneIsPresent) {
    // A component type that is added to no object, so the handler registered for it finds no scene
    // and the next one is tried.
    struct Absent : engine::Component {
        std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    };
    const char* path = "test/twoScenes";
    AnswerRoutes::AddSuccess(path, AnswerRoutes::OnScene<Absent>([this](Absent&, AnswerRoutes::Request&) {
                                 scene->calls.push_back("first");
                             }));
    AnswerRoutes::AddSuccess(path, AnswerRoutes::OnScene<TestScene>([](TestScene& s, AnswerRoutes::Request&) {
                                 s.calls.push_back("second");
                             }));
    // This one could run too, as TestScene is present; its missing line shows that the search
    // stops at the first handler that ran.
    AnswerRoutes::AddSuccess(path, AnswerRoutes::OnScene<TestScene>([](TestScene& s, AnswerRoutes::Request&) {
                                 s.calls.push_back("third");
                             }));
    Send(R"({"ret":{}})", path);
    EXPECT_EQ(scene->calls, std::vector<std::string>({"second", "close loading"}));
}

}  // namespace
