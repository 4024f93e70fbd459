// The lobby's settings panel after the sample login: the five switches as a fresh installation
// shows and stores them and as each change stores and applies them (push off reaches the offer
// wall and the local notices), what the panel shows of the player, where each button leads, the
// game service's link, logout, the account's deletion and the web pages. A screenshot of the open
// panel.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiToggle.h"
#include "lobby/LobbySceneFixture.h"
#include "model/LocalPushManager.h"
#include "model/PlayerManager.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "services/LobbyAccountPanelHost.h"
#include "services/LobbyScene_SettingPanel.h"
#include "shell/AutoFade.h"
#include "shell/UI_OkCancel.h"
#include "support/FeedbackDialogs.h"
#include "support/LabelsInBoxes.h"

namespace {

namespace fd = feedback_dialogs;
using Id = LobbyHubPanel::Id;
using Panel = LobbyScene_SettingPanel;

// Opens the settings the way the lobby's own button does and checks what the panel writes to the
// stored settings, the platform services and the server. Panel::kSwitches supplies the toggles'
// paths, setting names and markers, and the tests address the switches by their index in it. Web
// requests and service callbacks finish later than the click that starts them, so tests that
// depend on them wait with RunUntil before they look. Entering the lobby leaves dialogs and
// requests behind, which SetUp clears.
class SettingPanelTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        panel = LobbyAccountPanelHost::SettingPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Idle());
        fd::CloseDialogs();
        m_server.ClearRequests();
    }
    static std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
    engine::GameObject* Part(std::string_view path) const { return panel->Owner()->FindChild(path); }
    std::string LabelOf(std::string_view path) const {
        const engine::GameObject* part = Part(path);
        return part ? part->GetComponent<engine::UiLabel>()->Text() : "<none>";
    }
    // A part under an inactive parent counts as hidden, and so does one that does not exist.
    bool Shown(std::string_view path) const {
        const engine::GameObject* part = Part(path);
        return part && part->ActiveInHierarchy();
    }
    engine::UiToggle* Toggle(const Panel::Switch& s) const { return Part(s.toggle)->GetComponent<engine::UiToggle>(); }
    // Insists that the button is visible, so a test cannot press what the player could not reach.
    void Press(std::string_view path) {
        engine::GameObject* part = Part(path);
        ASSERT_NE(part, nullptr) << path;
        ASSERT_TRUE(part->ActiveInHierarchy()) << path;
        part->GetComponent<engine::UiButton>()->Click();
    }
    // Frames of 20 ms with the services' callbacks until done holds, at most 10 s of game time.
    static bool RunUntil(const std::function<bool()>& done) {
        // 500 frames of 0.02 s make the 10 s. The condition is tested before each frame and once
        // more for the result, so it must bear being called repeatedly.
        for (int i = 0; i < 500 && !done(); ++i) {
            engine::FrameLoop::Tick(0.02f);
            // The services deliver their callbacks here and not in the frame's tick, so a sign-in
            // would never finish without this call.
            platform::Services::Pump(0.02f);
            // The frames are only simulated time, while a web request takes real time. Without the
            // pause the 500 frames could run out before the answer arrives.
            if (WebServer::Instance()->GetIsRequesting()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // The panel opened as the lobby's button does, its texts drawn (they localise at their start).
    void Open() {
        lobby->OpenSettingBtn();
        engine::FrameLoop::Tick(0.02f);
    }
    // The button of that name under the layout's root in the hub's holder.
    static void ClickIn(const engine::GameObject* holder, std::string_view name) {
        // The layout sits as the holder's only child. A second child would mean it was built
        // twice, and Child(0) might then be the wrong one.
        ASSERT_EQ(holder->ChildCount(), 1u);
        holder->Child(0)->FindChild(name)->GetComponent<engine::UiButton>()->Click();
    }

    LobbyScene_Controller* lobby = nullptr;
    Panel* panel = nullptr;
};

}  // namespace

TEST_F(SettingPanelTest, AFreshInstallationShowsAndStoresTheDefaultsAndEachSwitchStoresItsChange) {
    // The rows follow the order of kSwitches. The last switch is stored inverted: shown off it
    // stores 1 and turned on it stores 0, while the other four store 1 for on.
    const struct {
        bool shownOn;   // on a fresh installation
        int stored;     // what opening stores
        int flipped;    // what the flip stores
    } expected[] = {{true, 1, 0}, {true, 1, 0}, {true, 1, 0}, {true, 1, 0}, {false, 1, 0}};
    // The defaults can be seen only while no value is stored, so a leftover key stops the test
    // here.
    for (const Panel::Switch& s : Panel::kSwitches) ASSERT_FALSE(engine::Settings::HasKey(s.setting)) << s.setting;
    Open();
    ASSERT_TRUE(lobby->IsHubPanelOpen(Id::Setting));
    for (std::size_t i = 0; i < Panel::kSwitches.size(); ++i) {
        const Panel::Switch& s = Panel::kSwitches[i];
        SCOPED_TRACE(std::string(s.setting));
        const engine::GameObject* toggle = Part(s.toggle);
        EXPECT_EQ(Toggle(s)->Value(), expected[i].shownOn);
        // The fallback of -1 is neither 0 nor 1, so a value that was never written cannot pass for
        // a stored one.
        EXPECT_EQ(engine::Settings::GetInt(s.setting, -1), expected[i].stored) << "opening stores the value";
        EXPECT_EQ(toggle->FindChild(s.onMarker)->ActiveSelf(), expected[i].shownOn);
        EXPECT_EQ(toggle->FindChild(s.offMarker)->ActiveSelf(), !expected[i].shownOn);

        Toggle(s)->OnPointerClick();  // the player's tap
        EXPECT_EQ(engine::Settings::GetInt(s.setting, -1), expected[i].flipped) << "stored at once";
        EXPECT_EQ(toggle->FindChild(s.onMarker)->ActiveSelf(), !expected[i].shownOn);
        EXPECT_EQ(toggle->FindChild(s.offMarker)->ActiveSelf(), expected[i].shownOn);
    }
    // The joystick's switch turned on keeps the joystick fixed: "FixJoyStick" 0.
    EXPECT_EQ(engine::Settings::GetInt("FixJoyStick", -1), 0);

    // What was stored is what the next opening shows.
    panel->ClosePanel();
    Open();
    // Each switch was flipped once above, hence the negated default.
    for (std::size_t i = 0; i < Panel::kSwitches.size(); ++i)
        EXPECT_EQ(Toggle(Panel::kSwitches[i])->Value(), !expected[i].shownOn) << Panel::kSwitches[i].setting;
}

TEST_F(SettingPanelTest, PushOffSwitchesTheOfferWallsPushOffAndDeletesTheFourNoticeKinds) {
    using Type = LocalPushManager::NotificationType;
    LocalPushManager* push = LocalPushManager::Instance();
    // Schedules the four kinds the switch must delete and Test, which it must leave alone. Test
    // shows that the kinds are removed one by one and not by emptying the whole schedule.
    for (Type type : {Type::CreateGold, Type::OneDay, Type::ThreeDay, Type::Week, Type::Test}) push->SetNotification(type, "t", "x", 60);
    platform::OfferWallService& wall = platform::Services::OfferWall();
    Open();
    // Opening the panel applies the stored switch as well, and with push on that must change
    // neither the wall nor the schedule.
    EXPECT_FALSE(wall.PushNotificationDisabled());
    EXPECT_EQ(platform::Services::Notices().Scheduled().size(), 5u) << "push on deletes nothing";

    // Index 2 is the push switch, so a change in the order of kSwitches has to be followed here.
    Toggle(Panel::kSwitches[2])->OnPointerClick();
    EXPECT_TRUE(wall.PushNotificationDisabled());
    const auto& left = platform::Services::Notices().Scheduled();
    ASSERT_EQ(left.size(), 1u);
    // A notice carries the number of its kind as its id, which is how the survivor is recognised.
    EXPECT_EQ(left[0].id, static_cast<int>(Type::Test));

    // The deleted notices are not restored: only Test remains, as before the click.
    Toggle(Panel::kSwitches[2])->OnPointerClick();
    EXPECT_FALSE(wall.PushNotificationDisabled());
    EXPECT_EQ(platform::Services::Notices().Scheduled().size(), 1u) << "turning it on schedules nothing";
}

TEST_F(SettingPanelTest, TheHeadShowsThePlayerAndTheLinkAndTheLanguageByItsOwnName) {
    PlayerManager& player = PlayerManager::GetInst();
    // The flag's sprite is named after the nation code, so 82 must select the sprite "82".
    player.m_iNationCode = 82;
    // Channel 0 is a player without a link: the button invites to link and the two service buttons
    // are hidden. Channels 1 and 2 both count as linked.
    const struct {
        int channel;
        const char* language;
        const char* mapping;
        bool serviceButtons;
        std::string native;
    } cases[] = {
        {0, "English", "MAPPING_GO", false, "English"},
        {1, "Korean", "MAPPING_OK", true, "한국어"},
        {2, "ChineseTraditional", "MAPPING_OK", true, "中文(繁體)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        player.ChannelType(c.channel);
        // Set before Open(), which draws the texts. The expected texts are then looked up in the
        // same language.
        LanguageManager::GetInst().SetBaseLanguage(c.language);
        Open();
        EXPECT_EQ(LabelOf("MyNickName"), Txt("MY_SHELTER_NICKNAME", player.GetNickName()));
        EXPECT_EQ(LabelOf("ClientVer"), SubUtill::GetClientVer());
        EXPECT_EQ(LabelOf("ChannelId"), "ChannelId : " + player.ChannelId());
        EXPECT_EQ(LabelOf("MenuGrid2/SocialMappingBtn/Label"), Txt("GOOGLE_MAPPING"));
        EXPECT_EQ(LabelOf("MenuGrid2/SocialMappingBtn/MappingAble"), Txt(c.mapping));
        EXPECT_EQ(Shown("LeaderboardBtn"), c.serviceButtons);
        EXPECT_EQ(Shown("AchievementBtn"), c.serviceButtons);
        EXPECT_EQ(LabelOf("MenuGrid2/LanguageBtn/Language"), c.native);
        EXPECT_EQ(Part("NationBtn/Sprite")->GetComponent<engine::UiSprite>()->SpriteName(), "82");
        EXPECT_TRUE(Shown("MenuGrid4/PersonalInfoBtn"));
    }
    // The old name of simplified Chinese shows as it; a name outside the table leaves the label.
    LanguageManager::GetInst().SetBaseLanguage("Chinese");
    Open();
    EXPECT_EQ(LabelOf("MenuGrid2/LanguageBtn/Language"), "中文(简体)");
    // A name outside the table leaves the label as it was.
    LanguageManager::GetInst().SetBaseLanguage("Klingon");
    Open();
    EXPECT_EQ(LabelOf("MenuGrid2/LanguageBtn/Language"), "中文(简体)");
}

TEST_F(SettingPanelTest, EachSidePanelButtonClosesTheSettingsAndOpensItsPanel) {
    const struct {
        const char* button;
        Id opens;
    } cases[] = {
        {"NationBtn", Id::NationSelect},          {"MenuGrid2/LanguageBtn", Id::Language},
        {"MenuGrid2/MappingRegistBtn", Id::MappingRegist}, {"MenuGrid2/MappingLoginBtn", Id::MappingLogin},
        {"MenuGrid3/GuideBtn", Id::GuideList},    {"MenuGrid3/DailyRewardBtn", Id::DailyReward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Open();
        Press(c.button);
        EXPECT_FALSE(lobby->IsHubPanelOpen(Id::Setting));
        EXPECT_TRUE(lobby->IsHubPanelOpen(c.opens));
        // The dimmer has to survive the change of panels, although closing the settings by their
        // own button turns it off.
        EXPECT_TRUE(lobby->m_pBlackBG->ActiveSelf());
        // Closes the side panel so that the next round starts with the settings alone.
        lobby->CloseHubPanel(c.opens);
    }

    // The promotion code comes up empty; its close and the credits' close return to the settings.
    Open();
    Press("MenuGrid3/PromoBtn");
    // The promotion code and the credits have holders of their own in the lobby, so their state is
    // read from the objects and not through IsHubPanelOpen.
    auto* code = lobby->m_pPromoCodeInputPanel->GetComponentInChildren<engine::UiInput>(true);
    EXPECT_TRUE(lobby->m_pPromoCodeInputPanel->ActiveSelf());
    EXPECT_EQ(code->Value(), "");
    EXPECT_EQ(code->Placeholder(), Txt("INPUT_PROMO_CODE"));
    ClickIn(lobby->m_pPromoCodeInputPanel.Get(), "CloseBtn");
    EXPECT_FALSE(lobby->m_pPromoCodeInputPanel->ActiveSelf());
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::Setting));
    // No new Open() is needed, since closing the promotion code has just brought the settings
    // back.
    Press("MenuGrid3/CreditsBtn");
    EXPECT_TRUE(lobby->m_pCreditsPanel->ActiveSelf());
    // Gives the credits' labels the frame in which they localise; before it, the box check would
    // measure other texts.
    engine::FrameLoop::Tick(0.02f);
    EXPECT_EQ(labels_in_boxes::Outside(lobby->m_pCreditsPanel->Child(0)), std::vector<std::string>{});
    ClickIn(lobby->m_pCreditsPanel.Get(), "OkBtn");
    EXPECT_FALSE(lobby->m_pCreditsPanel->ActiveSelf());
    EXPECT_TRUE(lobby->IsHubPanelOpen(Id::Setting));
}

TEST_F(SettingPanelTest, LogoutSignsOutEmptiesTheLoginTypeAndLoadsTheLoginScene) {
    engine::Settings::SetString("LoginType", "GUEST");
    engine::Settings::SetString("GuestLoginID", "guest-1");
    platform::GameServices& games = platform::Services::Games();
    // The callback is left empty because the outcome is read from IsSignedIn(), which changes only
    // while RunUntil pumps the services.
    games.SignIn([](bool, const std::string&) {});
    ASSERT_TRUE(RunUntil([&] { return games.IsSignedIn(); }));
    Open();
    Press("MenuGrid4/Logout");
    EXPECT_FALSE(games.IsSignedIn());
    // Falls back to "unset", so that a login type emptied to "" can be told from a key that was
    // removed.
    EXPECT_EQ(engine::Settings::GetString("LoginType", "unset"), "");
    EXPECT_EQ(engine::Settings::GetString("GuestLoginID"), "guest-1") << "logout forgets only the login type";
    EXPECT_TRUE(AutoFade::Fading());
    // The scene changes only after the fade, so the name has to be awaited over several frames.
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::CurrentName() == "LoginScene"; }));
}

TEST_F(SettingPanelTest, TheAccountIsDeletedOnlyAfterItsConfirmation) {
    Open();
    Press("MenuGrid4/DropOutBtn");
    const auto* asked = fd::Dialog(UI_FeedbackPanel::kOkCancelBack);
    ASSERT_NE(asked, nullptr);
    // The dialog is shared by several questions; this state tells its OK button which action to
    // take.
    EXPECT_EQ(asked->GetComponent<UI_OkCancel>()->m_pState, UI_OkCancel::State::DropOut);
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkCancelBack), Txt("DROPOUT_POPUP"));
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "nothing before the confirmation";
    // The answer is needed only from here on, after the check that the question alone sent
    // nothing.
    m_server.Answer("play/user/dropout", R"({"ret":{}})");
    const_cast<engine::GameObject*>(asked)->GetComponent<UI_OkCancel>()->OkBtn();
    EXPECT_EQ(Sent(), std::vector<std::string>{"user/dropout {}"});
}

TEST_F(SettingPanelTest, TheWebButtonsOpenTheConfiguredPagesInTheBrowser) {
    engine::Config::Set(platform::ServiceKeys::kInquiryPage, "https://help.example/ask");
    engine::Config::Set(platform::ServiceKeys::kTermsPage, "https://help.example/terms");
    // An address with a script scheme, to show that the scheme is checked before a page is opened.
    engine::Config::Set(platform::ServiceKeys::kCommunityPage, "javascript:alert(1)");
    Open();
    Press("MenuGrid4/InQuireBtn");
    Press("MenuGrid4/PersonalInfoBtn");
    Press("CafeBtn");
    // The list is in the order of the presses. The third press leaves no entry at all, not even an
    // empty one.
    EXPECT_EQ(platform::Services::Web().Opened(),
              (std::vector<std::string>{"https://help.example/ask", "https://help.example/terms"}))
        << "an address that is not http(s) is refused";
}

TEST_F(SettingPanelTest, AGuestsLinkSignsInFirstAndAsksWhichAccountHoldsTheServiceId) {
    // For this request the error means that no account holds the id, so it leads to the offer of a
    // link and not to a failure.
    m_server.Answer("play/user/getNameByChannel", R"({"err":{"type":1}})");
    platform::GameServices& games = platform::Services::Games();
    Open();
    // The first attempt fails at the sign-in, which must end the process before the server is
    // asked anything.
    games.SetSignInResult(false);
    Press("MenuGrid2/SocialMappingBtn");
    // The failure is reported from the service's callback, so the dialog cannot be expected right
    // after the press.
    ASSERT_TRUE(RunUntil([] { return !fd::DialogText(UI_FeedbackPanel::kOkBack).empty(); }));
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkBack), Txt("GOOGLE_LOGIN_FAIL"));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    fd::CloseDialogs();

    games.SetSignInResult(true);
    Press("MenuGrid2/SocialMappingBtn");
    // Both conditions are needed: before the sign-in has finished no request is running either,
    // and waiting for that alone would end too early.
    ASSERT_TRUE(RunUntil([&] { return !m_server.Requests().empty() && !WebServer::Instance()->GetIsRequesting(); }));
    EXPECT_EQ(Sent(), std::vector<std::string>{"user/getNameByChannel {\"channel\":[1,\"" + games.UserId() + "\"]}"});
    EXPECT_EQ(fd::DialogText(UI_FeedbackPanel::kOkCancelBack), Txt("MAPPING_START")) << "nobody holds it: the link is offered";
    fd::CloseDialogs();

    // A linked player's press does nothing.
    PlayerManager::GetInst().ChannelType(PlayerManager::kChannelGoogle);
    Press("MenuGrid2/SocialMappingBtn");
    // The condition never holds, so the full 500 frames run. That gives a request started late the
    // time to show up before the check.
    RunUntil([] { return false; });
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(SettingPanelTest, TheOpenPanelKeepsItsTextsInTheirBoxes) {
    PlayerManager::GetInst().ChannelType(PlayerManager::kChannelGoogle);  // every part shown
    // Emptied before the opening, so that the list holds only keys looked up from here on.
    LanguageManager::GetInst().ClearMissingKeys();
    Open();
    EXPECT_EQ(LanguageManager::GetInst().MissingKeys(), std::vector<std::string>{}) << "a bare key on the panel";
    EXPECT_EQ(labels_in_boxes::Outside(panel->Owner()), std::vector<std::string>{});
    engine::FrameLoop::Tick(0.5f);  // slid in
    Screenshot("setting_panel.png");
    // Closed by its own button with no other panel to follow, so the dimmer has to go as well.
    Press("CloseBtn");
    EXPECT_FALSE(lobby->IsHubPanelOpen(Id::Setting));
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf());
}
