#pragma once
// The driver of the login scene ("LoginScene"), on its "SceneController" beside the request
// component LoginScene_WebRequest: it takes the game from a cold start to the lobby.
//
// Start: frame rate 60 and never-sleep, the intro film, then the game services, ads, offer wall
// and exception hook are started, the per-login state is dropped, the event services emptied,
// the two built-in language tables read, the title chosen, and the logo (3 s) runs; then the main
// panel shows the version and sends "getClientSync". The rest runs in the answer handlers: the
// version check (the update dialog), the offer wall's login placement, the bundle download, the
// login of the stored login type (or the selection panel, or the registration of a new player),
// billing, the nation check, "TOUCH_SCREEN", and a tap on the background loads the lobby.
//
// Panels of the layout "ui/LoginScene" (found by name under its root): "Main" (with "Version",
// "NoticeKorea", "NoticeGlobal", "BackGround", "Title", "StateLabel", "ProvisionBack" with the
// toggles "Provision1" and "Provision2" and "OkBtn"), "RegistPanel" (with the input "NickName" and
// "OkBtn"), "SelectLoginType" (with "GuestBtn", "SocialBtn", "GameCenterBtn"), "Logo" (with
// "Logo1", "Logo2") and "AndroidPermission" (with "OkBtn").
//
// Runs with no one at the keyboard (config "login.guest_name", see kGuestNameSetting) go on by
// themselves where a player would choose: the guest login, that name, the tap.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "shell/InAppManager.h"
#include "shell/SceneDialogDriver.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_OkCancel.h"

namespace engine {
class UiInput;
class UiLabel;
class UiSprite;
}  // namespace engine
class LoginScene_WebRequest;

class LoginScene_Controller : public SceneDialogDriver, public UI_OkCancel::LoginHost, public InAppManager::SceneHost {
public:
    static constexpr std::string_view kSceneName = "LoginScene";
    static constexpr std::string_view kLayout = "ui/LoginScene";
    static constexpr std::string_view kIntroFilm = "GooglePlayCI.mp4";
    static constexpr std::string_view kMainMusic = "dh_main";
    static constexpr float kLogoStepSeconds = 1.0f;
    static constexpr float kDotsStepSeconds = 0.05f;
    // The nickname's widest label, in UI units.
    static constexpr float kNickNameMaxWidth = 256.0f;
    // Stored login type and the channel ids kept on this device.
    static constexpr std::string_view kLoginTypeSetting = "LoginType";
    static constexpr std::string_view kGuestIdSetting = "GuestLoginID";
    static constexpr std::string_view kGoogleIdSetting = "GoogleLoginID";
    static constexpr std::string_view kGameCenterIdSetting = "IosLoginId";
    static constexpr std::string_view kProvisionSetting = "Provision";
    // Config: for runs with no one at the keyboard (headless play, tests). When set, the selection
    // panel takes the guest login at once, a new guest registers under this name, and the game
    // starts without the tap. Empty (the default): the player chooses, types and taps.
    static constexpr std::string_view kGuestNameSetting = "login.guest_name";

    // First among drivers; the back key: Cancel of the confirmation, else OK of the message.
    LoginScene_Controller() : SceneDialogDriver(Scene::Login, {0, {Dialog::OkCancel, Dialog::Ok}}) {}
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Registers the scene's builder: "UI Root" with the dialog host and the layout, and
    // "SceneController" with the driver and the request component.
    static void RegisterScene();
    // Finds the layout's parts and binds its buttons (the scene builder).
    void BindLayout(engine::GameObject* layout);

    // The login the stored login type names; the selection panel when there is none.
    void LoginCheck();
    void Login() { LoginCheck(); }
    void OpenSelectLoginType();
    void SelectLoginTypeGuest();
    void SelectLoginTypeSocial() { SelectLoginTypeGoogle(); }
    void SelectLoginTypeGoogle();
    void SelectLoginTypeGameCenter();
    void GuestLogin() override;
    void GoogleLogin();
    void GameCenterLogin();
    void HideSelectLoginTypePanel() override;

    // The registration panel of a new player.
    void OpenRegistPanel();
    void OnNickInputed();
    void RegistUser();
    void HideRegistPanel();

    // The last steps: billing, the nation code, the tap, the lobby.
    void InAppInit();
    void NationCheck() override;
    void GameStartTouchUnlock();
    void GameStart();

    void ProvisionOkBtn();
    void AndroidPermissionCheckOkBtn();

    // The parts the sequence works on (null until the scene is built).
    engine::WeakRef<engine::GameObject> m_pRootPanel;
    engine::WeakRef<engine::GameObject> m_pMain;
    engine::WeakRef<engine::GameObject> m_pRegistPanel;
    engine::WeakRef<engine::GameObject> m_pSelectLoginTypePanel;
    engine::WeakRef<engine::GameObject> m_pLogo;
    engine::WeakRef<engine::UiLabel> m_pStateLabel;
    engine::WeakRef<engine::UiInput> m_pNickNameInput;
    engine::WeakRef<LoginScene_WebRequest> m_pLoginWebRequest;
    engine::WeakRef<engine::GameObject> m_pAndroidPermissionCheckPanel;
    engine::WeakRef<engine::UiSprite> sp_Title;

    bool m_isLoginSceneLoading = false;
    float m_fLoginSceneTimer = 0;
    int m_iLoginSceneCount = 0;
    std::vector<std::string> m_lRequirePermission;

protected:
    void Start() override;
    void Update() override;
    void OnBackKey() override;

private:
    // Steps of the start after the film.
    void AfterFilm();
    engine::Task StartPanel();
    engine::Task MainPanelOn();
    void SetLogoAlpha(float alpha);
    // The login of a game-services channel (1 or 2): signed in already, or after the sign-in.
    void PlatformLogin(int channelType, std::string_view storedIdKey, std::string_view failText);
    // The sign-in result of the game services (channel 1 or 2).
    void SignInResult(bool success, int channelType, std::string_view storedIdKey, std::string_view failText);
    void SetChannelAndLogin(int channelType, std::string channelId);
    static std::string GuestNameSetting();

    float m_fLogoAlpha = 0;  // shared by the logo tween's steps
    engine::WeakRef<engine::GameObject> m_pBackGround;
};
