// The cold start of the login scene against the stand-in server with the shipped answers and the
// sample bundle, from an empty settings folder: a new guest registers and reaches the lobby, a
// returning guest goes straight in with the bundle from the cache, and the update, failed
// sign-in, failed download and no-network branches stop where they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/EngineFixture.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "platform/Services.h"
#include "platform/Utf8.h"
#include "shell/AutoFade.h"
#include "shell/LoginScene_Controller.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WebServer.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/StubGameServer.h"
#include "support/ClosedPort.h"
#include "support/ColdStartFixture.h"
#include "support/GameReset.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

using stubserver::RecordedRequest;
using stubserver::UrlKind;

namespace {

const std::string kGolden = DH_FIXTURES_DIR "/golden/new_guest_cold_start.txt";

class LoginSceneTest : public ColdStartFixture {
protected:
    bool InstallAnswers() override { return static_cast<bool>(stubserver::LocalPlay::Install(m_server, kAnswers)); }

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
    Login()->m_pRootPanel.Get()->FindChild("Main/BackGround")->GetComponent<engine::UiButton>()->Click();
    ASSERT_TRUE(RunUntil(InLobby));
    EXPECT_EQ(PlayerManager::GetInst().m_strNickName, "Survivor");
    EXPECT_EQ(SceneTransManager::GetInst().GetGateHp(), 270);
    EXPECT_EQ(m_server.RequestCount(), 2u);
}

// A game ended between the registration's answer and its next save would register again and
// leave the account behind: the guest id is on disk before the next request goes out, so a start
// from what the disk held then ("user/updateCountryCode" going out) logs in to the same account.
TEST_F(LoginSceneTest, ARegisteredGuestIsOnDiskBeforeTheNextRequestGoesOut) {
    std::mutex mutex;
    std::string onDisk;
    stubserver::Script nation = *m_server.ScriptOf("play/user/updateCountryCode");
    nation.handler = [&, answer = nation.handler](const RecordedRequest& request) {
        std::lock_guard lock(mutex);
        onDisk = TempFolder::ReadAll(SettingsFile());
        return answer(request);
    };
    m_server.SetScript("play/user/updateCountryCode", nation);
    Launch("Nova");
    ASSERT_TRUE(RunUntil(InLobby)) << Log();
    std::lock_guard lock(mutex);
    ASSERT_NE(onDisk.find("local-guest"), std::string::npos) << onDisk;

    ResetGame(SettingsFile());  // the game killed: what it had not saved is gone
    TempFolder::WriteAll(SettingsFile(), onDisk);
    Launch();
    ASSERT_TRUE(RunUntil([] { return StateLabel() == Text("TOUCH_SCREEN"); })) << testing::PrintToString(Keys()) << Log();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"open/getClientSync", "auth/login"})) << "no second registration";
    EXPECT_NE(m_server.Requests()[1].body.find(R"("channel":[0,"local-guest"])"), std::string::npos);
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
// What a person reads from the first start (the login choice, the guest warning, the name entry)
// to the lobby and its first dialog, and on a returning start: every text shown comes from the
// text store, the store was asked for no key it lacks, and a dialog's texts stay inside its box.
TEST_F(LoginSceneTest, EveryTextShownFromTheLoginToTheLobbyHasItsTextInsideItsBox) {
    std::set<std::string> bare, missing, outside;
    const auto scan = [&] {
        // A text key: capitals, digits and at least one underscore, as the tables name them.
        const auto keyLike = [](std::string_view text) {
            if (text.find('_') == std::string_view::npos || text.front() == '_') return false;
            return std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
        };
        for (const char* root : {"UI Root", "LobbyWorld"}) {
            const engine::GameObject* object = engine::GameObject::Find(root);
            if (!object) continue;
            for (const auto* label : object->GetComponentsInChildren<engine::UiLabel>())
                if (label->Owner()->ActiveInHierarchy() && keyLike(label->Text())) bare.insert(label->Owner()->Path() + ": " + label->Text());
            for (const auto* mesh : object->GetComponentsInChildren<engine::TextMesh>())
                if (mesh->Owner()->ActiveInHierarchy() && keyLike(mesh->Text())) bare.insert(mesh->Owner()->Path() + ": " + mesh->Text());
        }
        if (const LanguageManager* store = LanguageManager::Existing())
            missing.insert(store->MissingKeys().begin(), store->MissingKeys().end());
        const engine::GameObject* ui = engine::GameObject::Find("UI Root");
        const auto* host = ui ? ui->GetComponentInChildren<UI_FeedbackPanel>() : nullptr;
        if (!host) return;
        for (const std::string_view name : {UI_FeedbackPanel::kOkBack, UI_FeedbackPanel::kOkCancelBack, UI_FeedbackPanel::kImgOkBack,
                                            UI_FeedbackPanel::kImgOkCancelBack, UI_FeedbackPanel::kBanishOkCancelBack}) {
            const engine::GameObject* dialog = host->Owner()->FindChild(name);
            const auto* back = dialog ? dialog->GetComponent<engine::UiSprite>() : nullptr;
            if (!back || !dialog->ActiveInHierarchy()) continue;
            const engine::Rect box = back->ScreenRect();
            for (const auto* label : dialog->GetComponentsInChildren<engine::UiLabel>()) {
                const engine::Rect r = label->ScreenRect();
                if (label->Text().empty() || (r.x >= box.x && r.y >= box.y && r.x + r.w <= box.x + box.w && r.y + r.h <= box.y + box.h))
                    continue;
                outside.insert(label->Owner()->Path() + ": " + label->Text());
            }
        }
    };
    const auto runScanning = [&](const std::function<bool()>& done) {
        return RunUntil([&] {
            scan();
            return done();
        });
    };
    Launch();
    ASSERT_TRUE(runScanning([] { return Shown("SelectLoginType") && Idle(); })) << Log();
    Login()->m_pRootPanel.Get()->FindChild("SelectLoginType/GuestBtn")->GetComponent<engine::UiButton>()->Click();
    UI_FeedbackPanel* host = Login()->FeedBackPanel();
    ASSERT_TRUE(host->IsOpen(UI_FeedbackPanel::kOkCancelBack)) << "the guest warning";
    RunFor(0.2f);
    scan();
    host->m_pOkCancelPanel->OkBtn();
    ASSERT_TRUE(runScanning([] { return Shown("RegistPanel") && Idle(); })) << Log();
    Login()->m_pNickNameInput.Get()->SetValue("Nova");
    Login()->m_pRootPanel.Get()->FindChild("RegistPanel/OkBtn")->GetComponent<engine::UiButton>()->Click();
    const auto touchWait = [] {  // asks the store only once it holds the key
        return LanguageManager::GetInst().HasKey("TOUCH_SCREEN") && StateLabel() == Text("TOUCH_SCREEN");
    };
    ASSERT_TRUE(runScanning(touchWait)) << Log();
    Login()->GameStart();  // the tap
    ASSERT_TRUE(runScanning(InLobby)) << Log();
    const auto firstDialog = [] {
        const engine::GameObject* ui = engine::GameObject::Find("UI Root");
        const auto* lobbyHost = ui ? ui->GetComponentInChildren<UI_FeedbackPanel>() : nullptr;
        return lobbyHost && lobbyHost->IsOpen(UI_FeedbackPanel::kOkCancelBack);
    };
    EXPECT_TRUE(runScanning(firstDialog)) << "the tutorial offer opens";
    RunFor(1);
    scan();
    Launch();
    EXPECT_TRUE(runScanning(touchWait)) << Log();
    EXPECT_EQ(bare, std::set<std::string>{}) << "keys shown as they are";
    EXPECT_EQ(missing, std::set<std::string>{}) << "keys the sample bundle lacks";
    EXPECT_EQ(outside, std::set<std::string>{}) << "dialog texts running past their box";
}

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

// A new player at the keyboard: the selection panel, the guest warning, the refused login, then
// the name entry, whose checks refuse an empty name, the placeholder and characters a name may not
// hold without sending anything, and a name the server refuses (type 2) leaves the panel open for
// another try; the registration stores map 1 over an earlier account's choice. A name typed wider
// than the field is cut a whole character at a time.
TEST_F(LoginSceneTest, ANewPlayerChoosesTheGuestLoginAndTheNameEntryChecksTheName) {
    engine::Settings::SetInt("LastSelectMapId", 4);
    Launch();
    ASSERT_TRUE(RunUntil([] { return Shown("SelectLoginType") && Idle(); })) << Log();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"open/getClientSync", "bundle"}));
    engine::GameObject* layout = Login()->m_pRootPanel.Get();
    layout->FindChild("SelectLoginType/GuestBtn")->GetComponent<engine::UiButton>()->Click();
    UI_FeedbackPanel* host = Login()->FeedBackPanel();
    ASSERT_TRUE(host->IsOpen(UI_FeedbackPanel::kOkCancelBack));
    EXPECT_EQ(host->m_pOkCancelPanel->m_pState, UI_OkCancel::State::GuestLoginWarning);
    host->m_pOkCancelPanel->OkBtn();
    ASSERT_TRUE(RunUntil([] { return Shown("RegistPanel") && Idle(); })) << Log();
    EXPECT_FALSE(Shown("SelectLoginType"));

    engine::UiInput* input = Login()->m_pNickNameInput.Get();
    engine::UiButton* ok = layout->FindChild("RegistPanel/OkBtn")->GetComponent<engine::UiButton>();
    EXPECT_EQ(input->Placeholder(), Text("INPUT_NICKNAME"));
    const struct {
        std::string name;
        std::string key;
    } refused[] = {{"", "INPUT_NICKNAME"}, {Text("INPUT_NICKNAME"), "INPUT_NICKNAME"}, {"No!pe", "INPUT_NICKNAME_ERROR"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        input->SetValue(r.name);
        ok->Click();
        EXPECT_EQ(OkDialogText(), Text(r.key));
        host->m_pOkPanel->OkBtn();
    }
    EXPECT_EQ(m_server.RequestCount(), 3u) << "nothing sent for a refused name";

    m_server.AnswerError("auth/regist", 2);
    input->SetValue("Nova 한");
    ok->Click();
    ASSERT_TRUE(RunUntil([] { return !OkDialogText().empty() && Idle(); }));
    EXPECT_EQ(OkDialogText(), Text("REGIST_ERROR_2"));
    EXPECT_TRUE(Shown("RegistPanel"));
    host->m_pOkPanel->OkBtn();

    ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
    ok->Click();
    ASSERT_TRUE(RunUntil([] { return StateLabel() == Text("TOUCH_SCREEN"); })) << Log();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"open/getClientSync", "bundle", "auth/login", "auth/regist",
                                                "auth/regist", "play/user/updateCountryCode"}));
    EXPECT_EQ(PlayerManager::GetInst().m_strNickName, "Nova 한");
    EXPECT_FALSE(Shown("RegistPanel"));
    EXPECT_EQ(engine::Settings::GetInt("LastSelectMapId"), 1);

    input->SetValue(std::string(60, 'W') + "한한", true);
    const engine::UiLabel* label = input->Label();
    EXPECT_LE(label->MeasureWidth(input->Value()), LoginScene_Controller::kNickNameMaxWidth);
    EXPECT_GT(label->MeasureWidth(input->Value() + "W"), LoginScene_Controller::kNickNameMaxWidth);
    EXPECT_EQ(input->Value(), std::string(input->Value().size(), 'W'));
    input->SetValue("한" + std::string(60, 'W'), true);
    EXPECT_TRUE(input->Value().starts_with("한W"));
    input->SetValue(std::string(12, 'i') + "한한한한한한한한한한한한한한한한한한", true);
    EXPECT_TRUE(platform::Utf8::IsValid(input->Value())) << "cut between characters, not bytes";
}

// The back key does nothing while a request is in flight and opens the exit question otherwise;
// a second press cancels it. The loading dots run through one to nine dots and none, and stop at
// "TOUCH_SCREEN".
TEST_F(LoginSceneTest, TheBackKeyWaitsForTheRequestAndTheLoadingDotsCycleUntilTheTouchWait) {
    stubserver::Script slow = *m_server.ScriptOf("open/getClientSync");
    slow.delay = std::chrono::milliseconds(400);
    m_server.SetScript("open/getClientSync", slow);
    Launch("Nova");
    const auto pressBack = [] {
        engine::Input::Feed({{engine::InputEvent::Type::Back}});
        engine::FrameLoop::Tick(0.02f);
    };
    std::set<std::string> dots;
    ASSERT_TRUE(RunUntil([&] {
        if (Login()) dots.insert(StateLabel());
        return WebServer::Existing() && WebServer::Existing()->GetIsRequesting();
    }));
    pressBack();
    EXPECT_FALSE(Login()->FeedBackPanel()->IsOpen(UI_FeedbackPanel::kOkCancelBack)) << "not during a request";
    ASSERT_TRUE(RunUntil([&] {
        if (Login() && Login()->m_isLoginSceneLoading) dots.insert(StateLabel());
        return engine::SceneManager::CurrentName() == SceneTransManager::kLobbyScene;
    })) << testing::PrintToString(Keys()) << Log();
    std::set<std::string> cycle;
    for (int n = 0; n < 10; ++n) cycle.insert(std::string(n, '.'));
    EXPECT_EQ(dots, cycle);

    Launch();
    ASSERT_TRUE(RunUntil([] { return StateLabel() == Text("TOUCH_SCREEN") && Idle(); }));
    const UI_FeedbackPanel* host = Login()->FeedBackPanel();
    pressBack();
    ASSERT_TRUE(host->IsOpen(UI_FeedbackPanel::kOkCancelBack));
    EXPECT_EQ(host->m_pOkCancelPanel->m_pState, UI_OkCancel::State::Exit);
    pressBack();
    EXPECT_FALSE(host->IsOpen(UI_FeedbackPanel::kOkCancelBack)) << "the second press is its Cancel";
}

// Answers the login cannot go on from: error types with no dialog of their own (a number or not),
// of the login and the registration, version numbers out of range or of another type, a login
// answer without its account, session or floors or with a negative gold or ruby figure, and a
// refused connection. Each ends in the error dialog naming the path and the type or
// reason, logged, whose OK starts the scene again; nothing further is sent.
TEST_F(LoginSceneTest, AnswersTheLoginCannotUseEndInTheErrorDialogWithARestart) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort());
    const auto versions = [](const std::string& bundleVer) {
        return R"({"ret":{"clientVer":84,"assetBundleVer":)" + bundleVer + R"(,"minClientVer":84,"minAssetBundleVer":1}})";
    };
    const std::string badVersion = "Web server error : getClientSync\nthe answer lacks a version number or one is out of range";
    const std::string badLogin = "Web server error : login\nthe answer lacks \"user\", \"sessId\" or \"shelterFloors\"";
    const struct {
        const char* name;
        const char* key;  // the path scripted
        std::string answer;
        std::string dialog;  // the dialog's text, or its start when it ends in the transport's reason
        std::string lastKey;
    } cases[] = {
        {"unknown type", "open/getClientSync", R"({"err":{"type":42}})", "Web server error : getClientSync\nerror type 42",
         "open/getClientSync"},
        {"type no number", "open/getClientSync", R"({"err":{"type":"soon"}})",
         "Web server error : getClientSync\nerror type soon", "open/getClientSync"},
        {"login type", "auth/login", R"({"err":{"type":7}})", "Web server error : login\nerror type 7", "auth/login"},
        {"login without a type", "auth/login", R"({"err":{}})", "Web server error : login\nerror type 0", "auth/login"},
        // A registration refused with a type that has no text of its own is named, and its OK
        // starts again (ahead of the cases whose registration succeeds and stores a guest).
        {"registration type", "auth/regist", R"({"err":{"type":3}})", "Web server error : regist\nerror type 3", "auth/regist"},
        {"nation code type", "play/user/updateCountryCode", R"({"err":{"type":5}})",
         "Web server error : user/updateCountryCode\nerror type 5", "play/user/updateCountryCode"},
        {"negative version", "open/getClientSync", versions("-1"), badVersion, "open/getClientSync"},
        {"version of 2^32", "open/getClientSync", versions("4294967296"), badVersion, "open/getClientSync"},
        {"version of another type", "open/getClientSync", versions("true"), badVersion, "open/getClientSync"},
        {"no user", "auth/login", R"({"ret":{"sessId":"s","shelterFloors":[]}})", badLogin, "auth/login"},
        {"no session", "auth/login", R"({"ret":{"user":{},"shelterFloors":[]}})", badLogin, "auth/login"},
        {"no floors", "auth/login", R"({"ret":{"user":{},"sessId":"s"}})", badLogin, "auth/login"},
        {"negative gold", "auth/login", R"({"ret":{"user":{"name":"Neg","gold":-5,"ruby":3},"sessId":"s","shelterFloors":[]}})",
         "Web server error : login\nthe answer is refused: \"user\": its \"gold\" is negative", "auth/login"},
        {"negative ruby", "auth/login", R"({"ret":{"user":{"name":"Neg","gold":5,"ruby":-1},"sessId":"s","shelterFloors":[]}})",
         "Web server error : login\nthe answer is refused: \"user\": its \"ruby\" is negative", "auth/login"},
        {"refused connection", "", "", "Web server error : getClientSync\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
        if (*c.key) m_server.Answer(c.key, c.answer);
        logged.clear();
        Launch("Nova");
        if (!*c.key) engine::Config::Set(WebServer::kServerBaseSetting, closed);
        ASSERT_TRUE(RunUntil([] { return !OkDialogText().empty() && Idle(); })) << Log();
        RunFor(0.5f);
        const std::string text = OkDialogText();
        if (*c.key) {
            EXPECT_EQ(text, c.dialog);
            ASSERT_FALSE(Keys().empty());
            EXPECT_EQ(Keys().back(), c.lastKey) << "nothing follows";
        } else {
            EXPECT_TRUE(text.starts_with(c.dialog) && text.size() > c.dialog.size()) << text;
            EXPECT_EQ(m_server.RequestCount(), 0u);
        }
        EXPECT_EQ(Login()->FeedBackPanel()->m_pOkPanel->m_pState, UI_Ok::State::ReStart);
        EXPECT_FALSE(InLobby());
        EXPECT_NE(PlayerManager::GetInst().m_strSessionId, "s") << "nothing of a refused answer applies";
        EXPECT_NE(PlayerManager::GetInst().m_strNickName, "Neg");
        const std::string firstLine = text.substr(0, text.find('\n'));
        EXPECT_NE(Log().find(firstLine), std::string::npos) << "logged" << Log();
    }
    // Its OK starts the login again, which goes on once the server answers.
    ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, kAnswers));
    engine::Config::Set(WebServer::kServerBaseSetting, m_server.BaseUrl());
    Login()->FeedBackPanel()->m_pOkPanel->OkBtn();
    ASSERT_TRUE(RunUntil(InLobby)) << Log();
}
