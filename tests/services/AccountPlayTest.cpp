// The account's side panels played from cold starts against the local server that keeps its
// accounts, each device a data folder of its own, every step a press of the panel's buttons: an id
// and password set on one device take a fresh device to that shelter; a language change reloads the
// lobby in it (and the next start keeps it); logout returns to the login scene's choice of login.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"
#include "services/LobbyAccountPanelHost.h"
#include "services/LobbyScene_LanguagePanel.h"
#include "services/LobbyScene_MappingLoginPanel.h"
#include "services/LobbyScene_MappingRegistPanel.h"
#include "services/LobbyScene_SettingPanel.h"
#include "shell/AutoFade.h"
#include "shell/LoginScene_Controller.h"
#include "shell/UI_FeedbackPanel.h"
#include "support/ColdStartFixture.h"
#include "support/FeedbackDialogs.h"
#include "support/ScopedEnv.h"
#include "support/StoredAccounts.h"

namespace {

namespace fd = feedback_dialogs;

// Each test calls StartOn for a cold start, runs frames until a condition holds, then presses
// buttons found by their path. m_accounts outlives the starts within a test, so what one device
// stores on the server is there for the next. The folder and settings follow m_device.
class AccountPlayTest : public ColdStartFixture {
protected:
    // The result is expected here as well as returned, because the bool handed back would lose the
    // message that says why the install failed.
    bool InstallAnswers() override {
        const testing::AssertionResult installed = m_accounts.Install(m_server, m_dir / "server");
        EXPECT_TRUE(installed);
        return installed;
    }
    // Built from m_device at each call, so the path moves to another folder as soon as StartOn
    // changes the device.
    std::filesystem::path SettingsFile() const override { return m_dir.Path() + "/" + m_device + "/settings.json"; }

    // A start of the program on that device's data folder (its own settings, device id and files).
    void StartOn(const std::string& device, const std::string& deviceId, const std::string& guestName = "") {
        // m_device and the data folder are set before Launch, so that the start reads this
        // device's files. Naming a device used before keeps its folder, since create_directories
        // leaves an existing one alone; a new name gives an empty one.
        m_device = device;
        std::filesystem::create_directories(m_dir.Path() + "/" + device);
        // make_unique would build the new ScopedEnv before the assignment destroyed the old one,
        // so the old destructor would run last, after the new value was set. The reset puts the
        // two in order.
        m_data.reset();
        m_data = std::make_unique<ScopedEnv>("DUSKHOLLOW_DATA_DIR", (m_dir.Path() + "/" + device).c_str());
        Launch(guestName);
        engine::Device::SetUniqueId(deviceId);
    }
    // Settled means that the scene is current, no fade is running and no request is in flight or
    // queued. With no WebServer in existence there is nothing to wait for, so a null one counts as
    // settled.
    static bool Settled(std::string_view scene) {
        const WebServer* web = WebServer::Existing();
        return engine::SceneManager::CurrentName() == scene && !AutoFade::Fading() &&
               !(web && (web->GetIsRequesting() || web->QueuedCount() > 0));
    }
    static bool InLobby() { return Settled(SceneTransManager::kLobbyScene); }
    // The lobby entered and its first start's tutorial offer declined.
    static void EnterLobby() {
        ASSERT_TRUE(RunUntil(InLobby));
        // The offer may be absent, and then nothing is pressed. The second wait covers whatever
        // the press sets off, and CloseDialogs clears what is still open, so a later wait for a
        // dialog cannot be met by an old one.
        if (const engine::GameObject* offer = fd::Dialog(UI_FeedbackPanel::kOkCancelBack))
            Press(offer->FindChild("CancelBtn"));
        ASSERT_TRUE(RunUntil(InLobby));
        fd::CloseDialogs();
    }
    // Calls the button's Click directly instead of going through pointer input, so the check that
    // the button is active has to be made here. A failed ASSERT leaves this helper, not the test
    // that called it.
    static void Press(const engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Path();
        object->GetComponent<engine::UiButton>()->Click();
    }
    // A missing panel gives null, which Press and Type report as a failed assertion instead of
    // dereferencing it.
    static engine::GameObject* Part(const engine::Component* panel, std::string_view path) {
        return panel ? panel->Owner()->FindChild(path) : nullptr;
    }
    // The settings opened from the lobby's button.
    static LobbyScene_SettingPanel* OpenSettings() {
        Press(engine::GameObject::Find("UI Root/BasicPanel/BelowMenus/MenuGrid/SettingBtn"));
        RunFor(0.3f);
        return LobbyAccountPanelHost::SettingPanel();
    }
    static void Type(engine::GameObject* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        field->GetComponent<engine::UiInput>()->SetValue(text, true);
    }
    // The tests poll this for text that is not empty, which is how they notice that an answer has
    // brought up its dialog.
    static std::string OkText() { return fd::DialogText(UI_FeedbackPanel::kOkBack); }
    static std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

    StoredAccounts m_accounts;
    // Has a value from the beginning because SettingsFile() depends on it even before the first
    // StartOn.
    std::string m_device = "phone-a";
    std::unique_ptr<ScopedEnv> m_data;
};

}  // namespace

TEST_F(AccountPlayTest, AnIdSetOnOneDeviceTakesAFreshDeviceToThatShelter) {
    StartOn("phone-a", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "Alpha");
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    const std::string alpha = PlayerManager::GetInst().m_strSessionId;
    // Binds m_accounts to Alpha's account by its session id. ChangeGuest and Guest take no id, so
    // both act on this account from here on.
    m_accounts.SetGuest(alpha);
    // Alpha's shelter is one of its own: a gold figure no new account has.
    ASSERT_TRUE(m_accounts.ChangeGuest([](stubserver::StoredAccount& a) { a.gold = 4321; }));

    Press(Part(OpenSettings(), "MenuGrid2/MappingRegistBtn"));
    RunFor(0.3f);
    LobbyScene_MappingRegistPanel* regist = LobbyAccountPanelHost::MappingRegistPanel();
    Type(Part(regist, "IdInput"), "alpha01");
    Type(Part(regist, "PwInput1"), "s3cret!");
    Type(Part(regist, "PwInput2"), "s3cret!");
    Press(Part(regist, "OkBtn"));
    ASSERT_TRUE(RunUntil([] { return !OkText().empty(); }));
    EXPECT_EQ(OkText(), Txt("MAPPING_REGIST_SUCCESS"));
    EXPECT_EQ(m_accounts.Guest().loginId, "alpha01");
    // Saved while m_device still names phone-a; after the next StartOn the settings path points
    // into phone-b's folder.
    ASSERT_TRUE(engine::Settings::Save());

    // A fresh device: its own guest, then the account found by id and password.
    StartOn("phone-b", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "Beta");
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    EXPECT_EQ(PlayerManager::GetInst().GetNickName(), "Beta");
    // Beta must not hold 4321 already, or the same figure at the end would not prove that the
    // shelter changed.
    EXPECT_NE(PlayerManager::GetInst().GetGold(), 4321);

    Press(Part(OpenSettings(), "MenuGrid2/MappingLoginBtn"));
    RunFor(0.3f);
    LobbyScene_MappingLoginPanel* login = LobbyAccountPanelHost::MappingLoginPanel();
    Type(Part(login, "IdInput"), "alpha01");
    // The wrong password comes first, to show that a refusal leaves the panel usable: afterwards
    // only the password is typed again, and the id stays in its field.
    Type(Part(login, "PwInput"), "wrong!");
    Press(Part(login, "OkBtn"));
    ASSERT_TRUE(RunUntil([] { return !OkText().empty(); }));
    // The refusal dialog shows the request's name on one line and the reason's text on the next.
    EXPECT_EQ(OkText(), "user/findAccount\n" + Txt("USER_MAPPING_GET_ACCOUNT_3"));
    fd::CloseDialogs();

    Type(Part(login, "PwInput"), "s3cret!");
    Press(Part(login, "OkBtn"));
    ASSERT_TRUE(RunUntil([] { return fd::Dialog(UI_FeedbackPanel::kOkCancelBack) != nullptr; }));
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkCancelBack), Txt("MAPPING_GET_SUCCESS", "Alpha"));
    Press(fd::Dialog(UI_FeedbackPanel::kOkCancelBack)->FindChild("OkBtn"));
    // Waits for the scene's name alone and not for Settled, because the login goes on into the
    // lobby without another press.
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::CurrentName() == LoginScene_Controller::kSceneName; }));

    // The login scene logs this device in again, and the server hands it Alpha's shelter.
    ASSERT_TRUE(RunUntil(InLobby, 30));
    const PlayerManager& now = PlayerManager::GetInst();
    EXPECT_EQ(now.GetNickName(), "Alpha");
    EXPECT_EQ(now.GetGold(), 4321);
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    ASSERT_NE(lobby, nullptr);
    // The model was checked above; this checks that the lobby drew the same figure, 4321, on its
    // gold label.
    EXPECT_EQ(engine::GameObject::Find("UI Root/BasicPanel/TopMenu/Gold/Label")->GetComponent<engine::UiLabel>()->Text(), "4321");
}

TEST_F(AccountPlayTest, ALanguageChangeReloadsTheLobbyInItAndTheNextStartKeepsIt) {
    StartOn("phone-a", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "Nova");
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    ASSERT_EQ(LanguageManager::GetInst().GetBaseLanguage(), "English");
    // Finds the label afresh at each call, since the reload and the later start replace the
    // lobby's objects and a kept pointer would go stale.
    const auto settingLabel = [] {
        return engine::GameObject::Find("UI Root/BasicPanel/BelowMenus/MenuGrid/SettingBtn/Label")->GetComponent<engine::UiLabel>()->Text();
    };
    EXPECT_EQ(settingLabel(), "Settings");

    Press(Part(OpenSettings(), "MenuGrid2/LanguageBtn"));
    RunFor(0.3f);
    // Emptied just before the choice, so that the list checked below holds only keys looked up
    // without a text from the switch to Korean onwards.
    LanguageManager::GetInst().ClearMissingKeys();
    Press(Part(LobbyAccountPanelHost::LanguagePanel(), "GlobalLanguageGrid/KoreanBtn"));
    // No frame is run between the press and this check, so the press itself must start the fade.
    ASSERT_TRUE(AutoFade::Fading());
    ASSERT_TRUE(RunUntil([] { return AutoFade::Fading(); }));
    // The scene has the same name before and after the reload, so the end of the fade seen above
    // is what tells that the lobby is the new one.
    ASSERT_TRUE(RunUntil([] { return !AutoFade::Fading() && InLobby(); }));
    RunFor(0.3f);
    EXPECT_EQ(settingLabel(), "설정") << "the reloaded lobby draws the second language";
    LobbyScene_SettingPanel* settings = OpenSettings();
    EXPECT_EQ(Part(settings, "Title")->GetComponent<engine::UiLabel>()->Text(), "설정");
    EXPECT_EQ(Part(settings, "MenuGrid2/LanguageBtn/Language")->GetComponent<engine::UiLabel>()->Text(), "한국어");
    EXPECT_EQ(LanguageManager::GetInst().MissingKeys(), std::vector<std::string>{}) << "a key without its Korean text";

    // The same device name means the same folder, so the language can only come from what the
    // first start left there. Unlike the test above, this one makes no Save() call of its own.
    StartOn("phone-a", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "Nova");
    ASSERT_TRUE(RunUntil(InLobby, 30));
    RunFor(0.3f);
    EXPECT_EQ(LanguageManager::GetInst().GetBaseLanguage(), "Korean") << "kept in \"localLanguage\"";
    EXPECT_EQ(settingLabel(), "설정");
}

TEST_F(AccountPlayTest, LogoutReturnsToTheLoginScenesChoiceOfLogin) {
    StartOn("phone-a", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "Nova");
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    // Kept to compare after the logout and a new start; it must not be empty, or the comparison at
    // the end would hold for an id that was never stored.
    const std::string guest = engine::Settings::GetString("GuestLoginID");
    ASSERT_FALSE(guest.empty());
    Press(Part(OpenSettings(), "MenuGrid4/Logout"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::CurrentName() == LoginScene_Controller::kSceneName; }));
    // The fallback "unset" tells a missing key from an empty one: the logout has to leave the key
    // stored with an empty value.
    EXPECT_EQ(engine::Settings::GetString("LoginType", "unset"), "");

    // Nobody at the keyboard this time: the login waits on the choice of login.
    StartOn("phone-a", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    // The controller is looked up on each poll and may be null while the scene loads; the panel
    // must exist and be visible.
    ASSERT_TRUE(RunUntil([] {
        const LoginScene_Controller* login = SceneController::Find<LoginScene_Controller>();
        return login && login->m_pSelectLoginTypePanel.Get() && login->m_pSelectLoginTypePanel->ActiveInHierarchy();
    }));
    EXPECT_EQ(engine::Settings::GetString("GuestLoginID"), guest) << "the guest's id stays for its next login";
}
