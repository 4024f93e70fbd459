#pragma once
// The lobby's settings panel, from the layout kTemplate under the lobby's "SettingPanel": the
// player's name, the client version, the login channel and the nation flag; five switches kept in
// the stored settings and applied as they change (music, effects, push notices, the run screen's
// hand, the joystick); the way to the other side panels, the tutorial, the game service's link,
// logout, the account's deletion and the operator's web pages.
//
// Named children: "MyNickName", "ClientVer", "ChannelId", "LeaderboardBtn", "AchievementBtn",
// "CafeBtn", "NationBtn" (with "Sprite"), "MenuGrid1/<switch>/Btn" (each a toggle with the markers
// of kSwitches), "MenuGrid2/SocialMappingBtn" (with "Label" and "MappingAble"),
// "MenuGrid2/LanguageBtn" (with "Language"), "MenuGrid2/MappingRegistBtn",
// "MenuGrid2/MappingLoginBtn", "MenuGrid3/GuideBtn", "MenuGrid3/DailyRewardBtn",
// "MenuGrid3/PromoBtn", "MenuGrid3/CreditsBtn", "MenuGrid3/TutorialBtn", "MenuGrid4/Logout",
// "MenuGrid4/DropOutBtn", "MenuGrid4/InQuireBtn", "MenuGrid4/PersonalInfoBtn", "CloseBtn".
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

class LobbyScene_Controller;

class LobbyScene_SettingPanel : public engine::Cloneable<LobbyScene_SettingPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/SettingPanel";
    static constexpr std::string_view kMusic = "dh_main";

    // One switch: its toggle, the stored setting, the markers shown on and off, the values stored
    // on and off (a setting absent reads 1; the switch shows on while the setting holds `on`).
    struct Switch {
        std::string_view toggle;
        std::string_view setting;
        std::string_view onMarker, offMarker;
        int on, off;
    };
    static constexpr std::array<Switch, 5> kSwitches{{
        {"MenuGrid1/BgmSound/Btn", "bgmSound", "On", "Off", 1, 0},
        {"MenuGrid1/EffectSound/Btn", "effectSound", "On", "Off", 1, 0},
        {"MenuGrid1/Push/Btn", "push", "On", "Off", 1, 0},
        {"MenuGrid1/InGameUI/Btn", "InGameUI", "Left", "Right", 1, 0},
        // A fixed joystick (on) is stored as 0.
        {"MenuGrid1/FixJoyStick/Btn", "FixJoyStick", "On", "Off", 0, 1},
    }};
    static constexpr int kSettingDefault = 1;

    static void RegisterLayout();
    // The native name of a base language, or null for a name outside the thirteen.
    static const char* NativeName(std::string_view baseLanguage);

    // Fills and shows the panel, sets the switches from the stored settings and applies them.
    void OpenPanel();
    // Hides the lobby's black back and the panel.
    void ClosePanel();
    // Each switch's marker shown and its setting stored; the music played or stopped, the push
    // notices on, or off with the local notices of kinds 1 to 4 deleted.
    void UpdatePanel();

    // ---- Buttons ----
    void NationBtn();
    void LanguageBtn();
    void MappingRegistBtn();
    void MappingLoginBtn();
    void GuideBtn();
    void DailyRewardBtn();
    void PromoBtn();
    void CreditsBtn();
    void TutorialBtn();
    // A guest's link to the game service: signed in first when needed, then the account that holds
    // the service's id asked for ("user/getNameByChannel"). A linked player's press does nothing.
    void MappingBtn();
    // Out of the game service when signed in, "LoginType" emptied, the tower's files deleted and the
    // login scene loaded.
    void Logout();
    void DropOutBtn();
    void CafeBtn();
    void InQuireBtn();
    void PersonalInfoBtn();

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;

protected:
    void Awake() override;

private:
    LobbyScene_Controller* Lobby();
    // This panel closed, then the lobby's side panel opened through the hub.
    void CloseAnd(void (*open)(LobbyScene_Controller&));
};
