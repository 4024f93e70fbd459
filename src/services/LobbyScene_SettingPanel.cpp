/*
 * Fills the settings panel, keeps its switches in step with the stored settings and sends its
 * buttons on to other panels, services and web pages. OpenPanel loads the toggles from the
 * settings and then runs UpdatePanel; later changes of a toggle run it too. UpdatePanel treats the
 * toggles as the truth: it redraws the markers, writes the settings back and applies music and
 * push notices. Buttons that lead to another lobby panel go through CloseAnd, which closes this
 * panel before the next one opens.
 */
#include "services/LobbyScene_SettingPanel.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiToggle.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/InfinityShelterManager.h"
#include "model/LocalPushManager.h"
#include "model/PlayerManager.h"
#include "model/TapJoyManager.h"
#include "model/TutorialManager.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "services/AccountPanelParts.h"
#include "shell/AutoFade.h"
#include "shell/LoginScene_Controller.h"
#include "shell/SoundManager.h"

using namespace sheetwidgets;

namespace {

using Id = LobbyHubPanel::Id;

constexpr int kGuideListOption = 0;  // the guide list returns to the settings

struct Native {
    std::string_view language;
    const char* name;
};
// The keys are compared exactly, case included. "Chinese" and "ChineseSimplified" both lead to the
// simplified name.
constexpr Native kNativeNames[] = {
    {"Korean", "한국어"},          {"English", "English"},       {"German", "Deutsch"},
    {"Turkish", "Türk"},           {"Portuguese", "Português"},  {"Spanish", "Español"},
    {"Russian", "русский"},        {"French", "français"},       {"Chinese", "中文(简体)"},
    {"ChineseSimplified", "中文(简体)"}, {"ChineseTraditional", "中文(繁體)"}, {"Thai", "ไทย"},
    {"Indonesian", "Indonesia"},   {"Vietnamese", "Việt nam"},
};

engine::UiToggle* ToggleOf(const engine::GameObject* panel, const LobbyScene_SettingPanel::Switch& s) {
    return PartOf<engine::UiToggle>(panel, s.toggle);
}

std::string Localised(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

platform::GameServices& Games() { return platform::Services::Games(); }

void OpenPage(const std::string& address) { platform::Services::Web().OpenUrl(address); }

// The account holding the game service's id, asked with the loading panel closed.
void AskGameServiceAccount() {
    LobbyDialogs::CloseLoadingPanel();
    LobbyScene_WebRequest::GetUser(PlayerManager::kChannelGoogle, Games().UserId());
}

}  // namespace

void LobbyScene_SettingPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_SettingPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_SettingPanel>();
    });
}

const char* LobbyScene_SettingPanel::NativeName(std::string_view baseLanguage) {
    for (const Native& n : kNativeNames)
        if (n.language == baseLanguage) return n.name;
    // On null OpenPanel leaves the language label as it was.
    return nullptr;
}

void LobbyScene_SettingPanel::Awake() {
    const engine::GameObject* panel = Owner();
    // The handler ignores the value it is given, because UpdatePanel reads the toggles itself and
    // handles them together.
    for (const Switch& s : kSwitches)
        if (engine::UiToggle* toggle = ToggleOf(panel, s)) toggle->AddOnChange([this](bool) { UpdatePanel(); });
    struct Button {
        std::string_view path;
        void (LobbyScene_SettingPanel::*press)();
    };
    // A button that calls a method of this panel needs only a row here; the loop below connects
    // it.
    static constexpr Button kButtons[] = {
        {"CloseBtn", &LobbyScene_SettingPanel::ClosePanel},
        {"NationBtn", &LobbyScene_SettingPanel::NationBtn},
        {"MenuGrid2/LanguageBtn", &LobbyScene_SettingPanel::LanguageBtn},
        {"MenuGrid2/SocialMappingBtn", &LobbyScene_SettingPanel::MappingBtn},
        {"MenuGrid2/MappingRegistBtn", &LobbyScene_SettingPanel::MappingRegistBtn},
        {"MenuGrid2/MappingLoginBtn", &LobbyScene_SettingPanel::MappingLoginBtn},
        {"MenuGrid3/GuideBtn", &LobbyScene_SettingPanel::GuideBtn},
        {"MenuGrid3/DailyRewardBtn", &LobbyScene_SettingPanel::DailyRewardBtn},
        {"MenuGrid3/PromoBtn", &LobbyScene_SettingPanel::PromoBtn},
        {"MenuGrid3/CreditsBtn", &LobbyScene_SettingPanel::CreditsBtn},
        {"MenuGrid3/TutorialBtn", &LobbyScene_SettingPanel::TutorialBtn},
        {"MenuGrid4/Logout", &LobbyScene_SettingPanel::Logout},
        {"MenuGrid4/DropOutBtn", &LobbyScene_SettingPanel::DropOutBtn},
        {"MenuGrid4/InQuireBtn", &LobbyScene_SettingPanel::InQuireBtn},
        {"MenuGrid4/PersonalInfoBtn", &LobbyScene_SettingPanel::PersonalInfoBtn},
        {"CafeBtn", &LobbyScene_SettingPanel::CafeBtn},
    };
    // The member pointer is copied into each handler, so nothing refers to the loop variable after
    // the loop.
    for (const Button& b : kButtons) OnClick(panel, b.path, [this, press = b.press] { (this->*press)(); });
    engine::WeakRef<LobbyScene_SettingPanel> self(this);
    // Builds a handler for a lobby method. It holds the panel weakly and asks for the lobby at
    // press time, so a press after either is gone does nothing.
    const auto onLobby = [self](void (LobbyScene_Controller::*show)()) {
        return [self, show] {
            LobbyScene_SettingPanel* me = self.Get();
            if (LobbyScene_Controller* lobby = me ? me->Lobby() : nullptr) (lobby->*show)();
        };
    };
    OnClick(panel, "LeaderboardBtn", onLobby(&LobbyScene_Controller::ShowLeaderboard));
    OnClick(panel, "AchievementBtn", onLobby(&LobbyScene_Controller::ShowAchievement));
}

LobbyScene_Controller* LobbyScene_SettingPanel::Lobby() {
    // The lookup is repeated only while the reference is empty, which lets the buttons work before
    // OpenPanel has set it. The result can still be null, so callers test it.
    if (!m_pLobbyScene) m_pLobbyScene = AccountPanelParts::Lobby();
    return m_pLobbyScene.Get();
}

void LobbyScene_SettingPanel::OpenPanel() {
    m_pLobbyScene = AccountPanelParts::Lobby();
    engine::GameObject* panel = Owner();
    AccountPanelParts::Show(panel);
    const PlayerManager& player = PlayerManager::GetInst();
    Text(panel, "MyNickName", Localised("MY_SHELTER_NICKNAME", SubUtill::ShownName(player.GetNickName())));
    Text(panel, "ClientVer", SubUtill::GetClientVer());

    // Hidden at each opening and shown again below only for a linked account, so a guest does not
    // inherit them from an earlier opening.
    Show(panel, "LeaderboardBtn", false);
    Show(panel, "AchievementBtn", false);
    Text(panel, "MenuGrid2/SocialMappingBtn/Label", Localised("GOOGLE_MAPPING"));
    // A channel other than guest counts as linked; MappingBtn turns a press away by the same test.
    const bool linked = player.ChannelType() != PlayerManager::kChannelGuest;
    Text(panel, "MenuGrid2/SocialMappingBtn/MappingAble", Localised(linked ? "MAPPING_OK" : "MAPPING_GO"));
    if (linked) {
        Show(panel, "LeaderboardBtn", true);
        Show(panel, "AchievementBtn", true);
    }
    ButtonSprite(panel, "CafeBtn", "lobby_1_facebook");
    Sprite(panel, "CafeBtn", "lobby_1_facebook");
    Show(panel, "MenuGrid4/PersonalInfoBtn", true);
    if (const char* name = NativeName(LanguageManager::GetInst().GetBaseLanguage()))
        Text(panel, "MenuGrid2/LanguageBtn/Language", name);
    Text(panel, "ChannelId", "ChannelId : " + SubUtill::ShownName(player.ChannelId()));

    // All toggles must hold their stored values before UpdatePanel runs, because it writes them
    // back: run too early, it would save the layout's state over the player's choices. A missing
    // setting reads 1, which shows the first four switches on but the joystick switch off, as its
    // on value is 0.
    for (const Switch& s : kSwitches)
        if (engine::UiToggle* toggle = ToggleOf(panel, s))
            toggle->SetValue(engine::Settings::GetInt(s.setting, kSettingDefault) == s.on, false);
    // The sprite is named by the code's digits, so a nation code of 5 asks for the sprite "5".
    Sprite(panel, "NationBtn/Sprite", std::to_string(player.m_iNationCode));
    // This also applies the settings, so merely opening the panel repeats the music and push
    // calls.
    UpdatePanel();
}

void LobbyScene_SettingPanel::ClosePanel() { AccountPanelParts::Hide(Owner(), true); }

void LobbyScene_SettingPanel::UpdatePanel() {
    const engine::GameObject* panel = Owner();
    // Both markers of each switch are hidden first, and the second loop then shows the one that
    // fits, so a marker from an earlier state cannot stay visible beside it.
    for (const Switch& s : kSwitches) {
        const engine::GameObject* toggle = Part(panel, s.toggle);
        Show(toggle, s.onMarker, false);
        Show(toggle, s.offMarker, false);
    }
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        const Switch& s = kSwitches[i];
        const engine::UiToggle* toggle = ToggleOf(panel, s);
        // A switch whose toggle is missing keeps its stored setting and shows neither marker.
        if (!toggle) continue;
        const bool on = toggle->Value();
        Show(toggle->Owner(), on ? s.onMarker : s.offMarker, true);
        // Storing the plain bool would reverse the joystick switch at the next opening, because
        // OpenPanel compares the stored number with s.on.
        engine::Settings::SetInt(s.setting, on ? s.on : s.off);
        // Only music and push notices are applied here; the other switches are just stored. The
        // table's setting name has to match SoundManager's for the music to follow its switch.
        if (s.setting == SoundManager::kBgmSetting) {
            if (SoundManager* sound = SoundManager::Instance()) {
                if (on)
                    sound->Play(kMusic, SoundManager::kMusicSource, true);
                else
                    sound->Stop(kMusic);
            }
        } else if (s.setting == "push") {
            TapJoyManager::Instance()->SetPushNotification(on);
            // Switching push off also removes the four kinds of local notices, and this repeats at
            // each update while it stays off. Switching it on schedules none here.
            if (!on) {
                using Type = LocalPushManager::NotificationType;
                LocalPushManager* push = LocalPushManager::Instance();
                for (Type type : {Type::CreateGold, Type::OneDay, Type::ThreeDay, Type::Week}) push->DeleteNotification(type);
            }
        }
    }
}

// The order matters: ClosePanel hides the lobby's black back, and doing that after the open could
// take it from the panel just shown. The argument is a plain function pointer, so the lambdas
// passed in cannot capture and get the lobby as a parameter. Without a lobby this panel still
// closes and nothing opens.
void LobbyScene_SettingPanel::CloseAnd(void (*open)(LobbyScene_Controller&)) {
    ClosePanel();
    if (LobbyScene_Controller* lobby = Lobby()) open(*lobby);
}

void LobbyScene_SettingPanel::NationBtn() {
    CloseAnd([](LobbyScene_Controller& lobby) { lobby.OpenHubPanel(Id::NationSelect); });
}

void LobbyScene_SettingPanel::LanguageBtn() {
    CloseAnd([](LobbyScene_Controller& lobby) { lobby.OpenHubPanel(Id::Language); });
}

void LobbyScene_SettingPanel::MappingRegistBtn() {
    CloseAnd([](LobbyScene_Controller& lobby) { lobby.OpenHubPanel(Id::MappingRegist); });
}

void LobbyScene_SettingPanel::MappingLoginBtn() {
    CloseAnd([](LobbyScene_Controller& lobby) { lobby.OpenHubPanel(Id::MappingLogin); });
}

void LobbyScene_SettingPanel::GuideBtn() {
    CloseAnd([](LobbyScene_Controller& lobby) { lobby.OpenGuideListPanel(kGuideListOption); });
}

void LobbyScene_SettingPanel::DailyRewardBtn() {
    CloseAnd([](LobbyScene_Controller& lobby) { lobby.OpenHubPanel(Id::DailyReward, {.flag = true}); });
}

void LobbyScene_SettingPanel::PromoBtn() {
    CloseAnd([](LobbyScene_Controller& lobby) { lobby.OpenPromoCodeInputPanel(); });
}

void LobbyScene_SettingPanel::CreditsBtn() {
    CloseAnd([](LobbyScene_Controller& lobby) { lobby.OpenCreditsPanel(); });
}

// Unlike its neighbours in MenuGrid3, this button does not close the panel itself.
void LobbyScene_SettingPanel::TutorialBtn() { TutorialManager::Instance()->StartTutorial(); }

void LobbyScene_SettingPanel::MappingBtn() {
    if (PlayerManager::GetInst().ChannelType() != PlayerManager::kChannelGuest) return;
    // The loading panel stays up while the sign-in is pending. The signed-in path, a successful
    // sign-in and a failed one each close it, so a new way out of this method has to do the same.
    LobbyDialogs::OpenLoadingPanel();
    if (Games().IsSignedIn()) return AskGameServiceAccount();
    // The callback captures nothing, so it does not depend on this panel still existing when the
    // sign-in ends.
    Games().SignIn([](bool success, const std::string&) {
        if (success) return AskGameServiceAccount();
        LobbyDialogs::CloseLoadingPanel();
        LobbyDialogs::Message("GOOGLE_LOGIN_FAIL");
    });
}

void LobbyScene_SettingPanel::Logout() {
    if (Games().IsSignedIn()) Games().SignOut();
    engine::Settings::SetString("LoginType", "");
    InfinityShelterManager::Instance()->ClearData();
    // The scene change comes last, so that the session's data is cleared before the login scene
    // starts.
    AutoFade::LoadLevel(LoginScene_Controller::kSceneName);
}

void LobbyScene_SettingPanel::DropOutBtn() {
    // Nothing is deleted at this point: the press only opens a confirmation that carries the
    // DropOut state, and the settings panel stays open. With no dialog host the press has no
    // effect.
    if (SceneDialogHost* lobby = LobbyDialogs::Driver())
        lobby->OpenOkCancelPanel(Localised("DROPOUT_POPUP"), UI_OkCancel::State::DropOut, true, nullptr);
}

// The three web buttons differ only in the page they ask ServiceKeys for, and they leave the panel
// open.
void LobbyScene_SettingPanel::CafeBtn() { OpenPage(platform::ServiceKeys::CommunityPage()); }

void LobbyScene_SettingPanel::InQuireBtn() { OpenPage(platform::ServiceKeys::InquiryPage()); }

void LobbyScene_SettingPanel::PersonalInfoBtn() { OpenPage(platform::ServiceKeys::TermsPage()); }
