// The cold start of the login scene against the stand-in server with the shipped answers and the
// sample bundle, from an empty settings folder: a new guest registers and reaches the lobby, a
// returning guest goes straight in with the bundle from the cache, and the update, failed
// sign-in, failed download and no-network branches stop where they should.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/Config.h"
#include "engine/Device.h"
#include "engine/EngineFixture.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/UiButton.h"
#include "engine/UiInput.h"
#include "engine/UiLabel.h"
#include "engine/UiRoot.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "platform/Services.h"
#include "shell/AutoFade.h"
#include "shell/LoginScene_Controller.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WebServer.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/StubGameServer.h"
#include "support/GameReset.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

using stubserver::RecordedRequest;
using stubserver::UrlKind;

namespace {

const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";
const std::string kGolden = DH_FIXTURES_DIR "/golden/new_guest_cold_start.txt";
constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";

class LoginSceneTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_renderer = std::make_unique<engine::HeadlessRenderer>(1080, 1920);
        engine::UiRoot::SetRenderer(m_renderer.get());
        ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
        m_server.ServeBundle(DH_SAMPLE_BUNDLE);
        ASSERT_TRUE(m_server.Start());
        engine::Settings::Open(m_dir / "settings.json");
        engine::Device::ResetOverrides();
        engine::Device::SetSystemLanguage("English");
        engine::Device::SetUniqueId(kDeviceId);
    }
    void TearDown() override {
        m_server.Stop();
        EngineFixture::TearDown();
        GameState::Reset();
        engine::Device::ResetOverrides();
        engine::Config::Clear();
        engine::UiRoot::SetRenderer(nullptr);
    }

    // A start of the program: config, fresh game state, the login scene.
    void Launch(const std::string& guestName = "") {
        engine::Config::Clear();
        engine::Config::Set(WebServer::kServerBaseSetting, m_server.BaseUrl());
        engine::Config::Set(WebServer::kContentBaseSetting, m_server.BaseUrl());
        engine::Config::Set("video.seconds", "0.2");
        if (!guestName.empty()) engine::Config::Set(LoginScene_Controller::kGuestNameSetting, guestName);
        ResetGame();
        engine::Resources::SetRoot(std::filesystem::path(DH_FIXTURES_DIR).parent_path().parent_path() / "assets");
        engine::SceneManager::LoadScene(LoginScene_Controller::kSceneName);
        m_server.ClearRequests();
    }

    // Frames of 20 ms, each with the service pump, until done holds or 20 s of real time pass.
    static bool RunUntil(const std::function<bool()>& done) {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < bound) {
            engine::FrameLoop::Tick(0.02f);
            platform::Services::Pump(0.02f);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    // Frames for that many seconds of game time, answering the network as it comes.
    static void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            engine::FrameLoop::Tick(0.02f);
            platform::Services::Pump(0.02f);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    static bool InLobby() {
        return engine::SceneManager::CurrentName() == SceneTransManager::kLobbyScene && !AutoFade::Fading();
    }
    static bool Idle() {
        const WebServer* web = WebServer::Existing();
        return !web || (!web->GetIsRequesting() && web->QueuedCount() == 0);
    }

    static LoginScene_Controller* Login() { return SceneController::Find<LoginScene_Controller>(); }
    static bool Shown(std::string_view path) {
        const LoginScene_Controller* login = Login();
        const engine::GameObject* root = login ? login->m_pRootPanel.Get() : nullptr;
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        return part && part->ActiveInHierarchy();
    }
    // The text of the open OK dialog, or "" when none is open.
    static std::string OkDialogText() {
        const LoginScene_Controller* login = Login();
        const UI_FeedbackPanel* host = login ? login->FeedBackPanel() : nullptr;
        if (!host || !host->IsOpen(UI_FeedbackPanel::kOkBack)) return "";
        const engine::GameObject* label = host->Owner()->FindChild("OkBack/Label");
        const engine::UiLabel* text = label ? label->GetComponent<engine::UiLabel>() : nullptr;
        return text ? text->Text() : "<no label>";
    }
    static std::string StateLabel() {
        const LoginScene_Controller* login = Login();
        const engine::UiLabel* label = login ? login->m_pStateLabel.Get() : nullptr;
        return label ? label->Text() : "<no label>";
    }
    static std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

    // The log so far, for failure messages.
    std::string Log() const {
        std::string text;
        for (const auto& line : logged) text += "\n  " + line.message;
        return text;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const RecordedRequest& r : m_server.Requests()) keys.push_back(r.Key());
        return keys;
    }
    // Each request as "<key> <deciphered body>", the bundle GET as "bundle <path>".
    std::vector<std::string> Transcript() const {
        std::vector<std::string> lines;
        for (const RecordedRequest& r : m_server.Requests())
            lines.push_back(r.kind == UrlKind::Bundle ? "bundle " + r.path : r.Key() + " " + r.body);
        return lines;
    }

    TempFolder m_dir;
    ScopedEnv m_cache{"DUSKHOLLOW_CACHE_DIR", (m_dir / "cache").c_str()};
    stubserver::StubGameServer m_server;
    std::unique_ptr<engine::HeadlessRenderer> m_renderer;
};

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::string text = TempFolder::ReadAll(path);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// A new guest with no one at the keyboard: the selection panel takes the guest login, the login is
// refused with type 1, the guest registers under the configured name, reports its nation code and
// the lobby loads; what it sent is the golden transcript. Its next start is a returning guest's:
// the stored guest id logs in, the bundle comes from the cache, and a tap starts the game.
TEST_F(LoginSceneTest, ANewGuestRegistersAndReachesTheLobbyAndComesBackAsAReturningGuest) {
    Launch("Nova");
    ASSERT_TRUE(RunUntil(InLobby)) << "requests: " << testing::PrintToString(Keys()) << Log();
    EXPECT_EQ(Transcript(), ReadLines(kGolden)) << "what a new guest sends changed; if meant, update " << kGolden;
    EXPECT_EQ(engine::Settings::GetString("LoginType"), "GUEST");
    EXPECT_EQ(engine::Settings::GetString("GuestLoginID"), "local-guest");
    EXPECT_EQ(engine::Settings::GetString("NickName"), "Nova");
    EXPECT_EQ(engine::Settings::GetInt("LastSelectMapId"), 1);
    EXPECT_EQ(PlayerManager::GetInst().m_strNickName, "Nova");
    EXPECT_EQ(SceneTransManager::GetInst().GetLobbyViewPoint(), SceneTransManager::ViewPoint::ePlayerView);
    EXPECT_EQ(&SceneTransManager::GetInst().GetRoomFloorDataList(), &RoomManager::GetInst().m_lRoomFloorData);

    Launch();
    ASSERT_TRUE(RunUntil([] { return StateLabel() == Text("TOUCH_SCREEN"); }))
        << "requests: " << testing::PrintToString(Keys()) << Log();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"open/getClientSync", "auth/login"})) << "bundle from the cache";
    EXPECT_NE(m_server.Requests()[1].body.find(R"("channel":[0,"local-guest"])"), std::string::npos);
    EXPECT_FALSE(Shown("RegistPanel"));
    EXPECT_FALSE(Shown("SelectLoginType"));
    RunFor(0.5f);
    EXPECT_EQ(StateLabel(), Text("TOUCH_SCREEN")) << "the dots stopped";
    EXPECT_EQ(engine::SceneManager::CurrentName(), LoginScene_Controller::kSceneName) << "it waits for the tap";
    Login()->m_pRootPanel->FindChild("Main/BackGround")->GetComponent<engine::UiButton>()->Click();
    ASSERT_TRUE(RunUntil(InLobby));
    EXPECT_EQ(PlayerManager::GetInst().m_strNickName, "Survivor");
    EXPECT_EQ(SceneTransManager::GetInst().GetGateHp(), 270);
    EXPECT_EQ(m_server.RequestCount(), 2u);
}

namespace {

// Where a start that stops before the login stands: the requests sent, the OK dialog's text and
// state.
struct Stop {
    std::vector<std::string> keys;
    std::string text;
    UI_Ok::State state;
};

}  // namespace

// Starts that end before the lobby: a client older than the server's needs the update; no network;
// a download that fails shows its error and logs nobody in; a failed Google sign-in with no stored
// id clears the stored type and shows the selection panel; with a stored id it logs in with it.
TEST_F(LoginSceneTest, TheUpdateNoNetworkFailedDownloadAndFailedSignInBranchesStopWhereTheyShould) {
    const auto settle = [] {
        RunUntil([] { return !OkDialogText().empty() && Idle(); });
        RunFor(0.5f);  // nothing more follows
    };
    const auto stopped = [&] {
        const UI_FeedbackPanel* host = Login()->FeedBackPanel();
        return Stop{Keys(), OkDialogText(), host->m_pOkPanel->m_pState};
    };
    {
        SCOPED_TRACE("update");
        m_server.Answer("open/getClientSync",
                        R"({"ret":{"clientVer":85,"assetBundleVer":198,"minClientVer":85,"minAssetBundleVer":198}})");
        Launch();
        settle();
        const Stop s = stopped();
        EXPECT_EQ(s.keys, std::vector<std::string>{"open/getClientSync"});
        EXPECT_EQ(s.text, Text("WEB_SERVER_ERROR_96"));
        EXPECT_EQ(s.state, UI_Ok::State::Update);
        EXPECT_FALSE(Shown("SelectLoginType"));
        ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
    }
    {
        SCOPED_TRACE("no network");
        Launch();
        engine::Device::SetNetworkReachable(false);
        settle();
        const Stop s = stopped();
        EXPECT_TRUE(s.keys.empty());
        EXPECT_EQ(s.text, Text("NETWORK_CHECK_ERROR"));
        EXPECT_EQ(s.state, UI_Ok::State::GameExit);
        engine::Device::SetNetworkReachable(true);
    }
    {
        SCOPED_TRACE("failed download");
        m_server.SetScript("bundle", stubserver::Script{.status = 500});
        Launch("Nova");
        settle();
        const Stop s = stopped();
        EXPECT_EQ(s.keys, (std::vector<std::string>{"open/getClientSync", "bundle"}));
        EXPECT_TRUE(s.text.starts_with("Web server error : downAssetBundle")) << s.text;
        EXPECT_EQ(s.state, UI_Ok::State::ReStart);
        EXPECT_FALSE(Shown("SelectLoginType"));
        m_server.RemoveScript("bundle");
    }
    for (const bool storedId : {false, true}) {
        SCOPED_TRACE(storedId ? "failed sign-in with a stored id" : "failed sign-in");
        engine::Settings::SetString("LoginType", "GOOGLE");
        engine::Settings::SetString("GoogleLoginID", storedId ? "g-7" : "");
        Launch();
        platform::Services::Games().SetSignInResult(false);
        if (storedId) {
            ASSERT_TRUE(RunUntil([] { return StateLabel() == Text("TOUCH_SCREEN"); })) << Log();
            ASSERT_EQ(Keys(), (std::vector<std::string>{"open/getClientSync", "auth/login"})) << "bundle from the cache";
            EXPECT_NE(m_server.Requests()[1].body.find(R"("channel":[1,"g-7"])"), std::string::npos);
            continue;
        }
        settle();
        const Stop s = stopped();
        EXPECT_EQ(s.keys, (std::vector<std::string>{"open/getClientSync", "bundle"})) << "no login went out";
        EXPECT_EQ(s.text, Text("GOOGLE_LOGIN_FAIL"));
        EXPECT_EQ(s.state, UI_Ok::State::Normal);
        EXPECT_EQ(engine::Settings::GetString("LoginType"), "");
        EXPECT_TRUE(Shown("SelectLoginType"));
    }
}
