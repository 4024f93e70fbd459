/*
 * Leads the player from the intro film to the lobby through a chain of steps that each start the
 * next. Start plays the film, AfterFilm resets the managers, StartPanel runs the logo and
 * MainPanelOn sends the first request through LoginScene_WebRequest. LoginCheck then picks a
 * login, and each kind of login ends in SetChannelAndLogin. InAppInit starts billing, which calls
 * NationCheck back, and GameStartTouchUnlock finally opens the way to GameStart. Scene parts are
 * held as weak references and tested before use, so a missing panel is skipped and the chain goes
 * on.
 */
#include "shell/LoginScene_Controller.h"

#include <optional>

#include "data/CsvManager.h"
#include "data/GameState.h"
#include "data/Globals.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "data/SubUtill.h"
#include "engine/core/Config.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/core/Wait.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiWidget.h"
#include "model/AnalyticsManager.h"
#include "model/BonusEventManager.h"
#include "model/CollectionEventManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"
#include "model/TapJoyManager.h"
#include "model/TutorialManager.h"
#include "platform/Services.h"
#include "platform/Utf8.h"
#include "shell/AdManager.h"
#include "shell/DialogParts.h"
#include "shell/ErrorExceptionManager.h"
#include "shell/LoginScene_WebRequest.h"
#include "shell/SoundManager.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WebServer.h"

namespace {

// This helper and the two below accept null, so callers can pass the result of a lookup straight
// in.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetAlpha(engine::GameObject* object, float alpha) {
    if (engine::UiWidget* widget = object ? object->GetComponent<engine::UiWidget>() : nullptr) widget->SetAlpha(alpha);
}

void SetLabel(engine::GameObject* object, const std::string& text) {
    if (engine::UiLabel* label = object ? object->GetComponent<engine::UiLabel>() : nullptr) label->SetPlainText(text);
}

// The byte length of text without its last UTF-8 character (a broken tail counts byte by byte).
std::size_t WithoutLastCharacter(std::string_view text) {
    // Walks forward and remembers where the latest character began. For "aé", three bytes long,
    // last is 0 and then 1, so 1 is returned and "a" remains. Empty text gives 0.
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t length = platform::Utf8::Decode(text, pos, cp);
        last = pos;
        // Moving at least one byte keeps the loop from standing still on bytes that do not decode.
        pos += length > 0 ? length : 1;
    }
    return last;
}

void Build() {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    UI_FeedbackPanel* host = UI_FeedbackPanel::Create(root);
    engine::GameObject* layout = engine::UiTemplates::Instantiate(LoginScene_Controller::kLayout, root);
    if (!layout) engine::Log::Error("the login scene has no layout; it goes on without its panels");
    engine::GameObject* controller = engine::GameObject::Create(SceneController::kObjectName);
    auto* driver = controller->AddComponent<LoginScene_Controller>();
    auto* request = controller->AddComponent<LoginScene_WebRequest>();
    // The driver and the request component each need the other, so they are linked here once both
    // exist.
    driver->SetFeedBackPanel(host);
    driver->m_pLoginWebRequest = request;
    request->m_pLoginScene = driver;
    // Without a layout the part references stay null and no button is bound, but the driver still
    // runs its steps.
    if (layout) driver->BindLayout(layout);
    SceneParts::Build(LoginScene_Controller::kSceneName);
}

}  // namespace

void LoginScene_Controller::RegisterScene() { engine::SceneManager::Register(kSceneName, &Build); }

void LoginScene_Controller::BindLayout(engine::GameObject* layout) {
    // Logs a missing part and returns null, so a wrong layout shows up in the log while the scene
    // still loads.
    const auto part = [layout](std::string_view path) {
        engine::GameObject* found = layout->FindChild(path);
        if (!found) engine::Log::Warning("the login layout has no \"" + std::string(path) + "\"");
        return found;
    };
    m_pRootPanel = layout;
    m_pMain = part("Main");
    m_pRegistPanel = part("RegistPanel");
    m_pSelectLoginTypePanel = part("SelectLoginType");
    m_pLogo = part("Logo");
    m_pAndroidPermissionCheckPanel = part("AndroidPermission");
    m_pBackGround = part("Main/BackGround");
    if (engine::GameObject* label = part("Main/StateLabel")) m_pStateLabel = label->GetComponent<engine::UiLabel>();
    if (engine::GameObject* input = part("RegistPanel/NickName")) {
        m_pNickNameInput = input->GetComponent<engine::UiInput>();
        // Runs on each change of the field, which is how the width limit is kept while the player
        // types.
        if (engine::UiInput* field = m_pNickNameInput.Get()) field->SetOnChange([this](const std::string&) { OnNickInputed(); });
    }
    if (engine::GameObject* title = part("Main/Title")) sp_Title = title->GetComponent<engine::UiSprite>();

    const auto bind = [&](std::string_view path, std::function<void()> fn) {
        // Looks the button up first, so a missing one gives a warning and is not bound.
        if (part(path)) DialogParts::Bind(layout, path, std::move(fn));
    };
    bind("Main/BackGround", [this] { GameStart(); });
    bind("Main/ProvisionBack/OkBtn", [this] { ProvisionOkBtn(); });
    bind("RegistPanel/OkBtn", [this] { RegistUser(); });
    bind("SelectLoginType/GuestBtn", [this] { SelectLoginTypeGuest(); });
    bind("SelectLoginType/SocialBtn", [this] { SelectLoginTypeSocial(); });
    bind("SelectLoginType/GameCenterBtn", [this] { SelectLoginTypeGameCenter(); });
    bind("AndroidPermission/OkBtn", [this] { AndroidPermissionCheckOkBtn(); });
}

std::string LoginScene_Controller::GuestNameSetting() {
    return engine::Config::Get(kGuestNameSetting, "");
}

void LoginScene_Controller::Start() {
    engine::Device::PrepareUniqueId();  // a new id is written while the film and the bundle go on
    engine::Screen::SetTargetFrameRate(60);
    engine::Screen::SetNeverSleep(true);
    // The touch area of the background waits for the end of the sequence.
    if (engine::GameObject* back = m_pBackGround.Get())
        if (auto* widget = back->GetComponent<engine::UiWidget>()) widget->SetTouchable(false);
    // Hides the layout while the film plays; StartPanel shows it again.
    SetShown(m_pRootPanel.Get(), false);
    // The film's end is reported later, when this scene may already be gone. The weak reference
    // turns such a late call into nothing.
    const engine::WeakRef<LoginScene_Controller> self(this);
    platform::Services::Video().Play(std::string(kIntroFilm), [self] {
        if (LoginScene_Controller* scene = self.Get()) scene->AfterFilm();
    });
}

void LoginScene_Controller::AfterFilm() {
    platform::Services::Games().Activate(false);
    AdManager::Instance()->Init();
    TapJoyManager::Instance()->Init();
    ErrorExceptionManager::Instance()->InitHandler();
    SetShown(m_pRootPanel.Get(), false);
    SetShown(m_pMain.Get(), false);
    GameState::DropLoginState();
    // A tutorial left for the login ends here: the managers it swapped are gone.
    if (TutorialManager* tutorial = TutorialManager::Existing()) tutorial->DropSandbox();
    BonusEventManager::Instance()->Init();
    CollectionEventManager::Instance().Init();
    if (engine::UiLabel* label = m_pStateLabel.Get()) label->SetPlainText("");
    // Starts the running dots in Update. They go on through all the requests until
    // GameStartTouchUnlock clears the flag.
    m_isLoginSceneLoading = true;
    m_fLoginSceneTimer = 0;
    m_iLoginSceneCount = 0;
    CsvManager::GetInst().BuiltInLanguageSetting(CsvManager::kLanguageFixPath);
    CsvManager::GetInst().BuiltInLanguageSetting(CsvManager::kLanguageWebErrorPath);
    if (engine::UiSprite* title = sp_Title.Get()) {
        const std::string& language = LanguageManager::GetInst().GetBaseLanguage();
        // Korean shares the English title picture; other languages use their own name, so
        // "Japanese" gives "title_Japanese".
        title->SetSpriteName(language == "Korean" ? "title_English" : "title_" + language);
        title->MakePixelPerfect();
    }
    StartTask(StartPanel());
}

void LoginScene_Controller::SetLogoAlpha(float alpha) {
    // The value is stored even without a logo, because the tween reads its progress from this
    // field. The logo steps therefore run to their end and MainPanelOn still starts.
    m_fLogoAlpha = alpha;
    if (engine::GameObject* logo = m_pLogo.Get()) {
        SetAlpha(logo->FindChild("Logo1"), alpha);
        SetAlpha(logo->FindChild("Logo2"), alpha);
    }
}

engine::Task LoginScene_Controller::StartPanel() {
    co_await engine::Wait::EndOfFrame();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight, true);
    co_await engine::Wait::EndOfFrame();
    SetShown(m_pRootPanel.Get(), true);
    engine::GameObject* logo = m_pLogo.Get();
    SetShown(logo, true);
    if (logo) {
        SetShown(logo->FindChild("Logo1"), true);
        if (engine::GameObject* second = logo->FindChild("Logo2"))
            engine::Transform::Of(second)->SetLocalPosition({0, -200, 0});
    }
    SetLogoAlpha(0);
    // Makes one linear step from the current alpha to the given one.
    const auto step = [this](float to) {
        return engine::Tweens::To<float>([this] { return m_fLogoAlpha; }, [this](float alpha) { SetLogoAlpha(alpha); },
                                         to, kLogoStepSeconds)
            .SetEase(engine::Ease::Linear);
    };
    engine::Sequence logoSteps = engine::Tweens::Sequence();
    // Three steps of one second: alpha rises from 0 to 1, stays at 1 because the second step aims
    // for the value already reached, and falls back to 0.
    logoSteps.Append(step(1)).Append(step(1)).Append(step(0));
    // The main panel waits for the last step. The callbacks hold this component's bare pointer, so
    // the sequence is linked to the object that owns it.
    logoSteps.OnComplete([this] { StartTask(MainPanelOn()); }).SetLink(Owner());
}

engine::Task LoginScene_Controller::MainPanelOn() {
    AnalyticsManager::GetInst().FirstTimeExperience("AppRunSuccess");
    co_await engine::Wait::EndOfFrame();
    SetShown(m_pLogo.Get(), false);
    engine::GameObject* main = m_pMain.Get();
    SetShown(main, true);
    if (main) {
        SetLabel(main->FindChild("Version"), "Shipping" + std::to_string(Globals::PUBLISHER_VERSION) + " Ver." +
                                                 SubUtill::GetClientVer() + " (" + std::string(Globals::BUILD_DATE) + ")");
        SetShown(main->FindChild("NoticeKorea"), false);
        SetShown(main->FindChild("NoticeGlobal"), true);
    }
    SoundManager::Instance()->Play(kMainMusic, SoundManager::kMusicSource, true);
    // Without a network the sequence stops here: no request is sent, and the message is opened in
    // its GameExit state.
    if (!engine::Device::IsNetworkReachable()) {
        OpenOkPanel(DialogParts::Text("NETWORK_CHECK_ERROR"), UI_Ok::State::GameExit);
        co_return;
    }
    // The domain has to be set before GetAssetBundleVer sends the first request.
    WebServer::Instance()->SetServerDomain(WebServer::ServerBaseSetting());
    if (LoginScene_WebRequest* request = m_pLoginWebRequest.Get()) request->GetAssetBundleVer();
}

void LoginScene_Controller::Update() {
    SceneDialogDriver::Update();
    if (!m_isLoginSceneLoading) return;
    m_fLoginSceneTimer += engine::Time::DeltaTime();
    // At 60 frames a second a frame lasts about 0.017 s, so a step of 0.05 s comes every three or
    // four frames.
    if (m_fLoginSceneTimer < kDotsStepSeconds) return;
    ++m_iLoginSceneCount;
    // The remainder makes the dots run in a circle: count 1 shows one dot, 9 shows nine, 10 shows
    // none and 11 shows one again.
    if (engine::UiLabel* label = m_pStateLabel.Get()) label->SetPlainText(std::string(m_iLoginSceneCount % 10, '.'));
    m_fLoginSceneTimer = 0;
}

void LoginScene_Controller::OnBackKey() {
    OpenOkCancelPanel(DialogParts::Text("EXIT"), UI_OkCancel::State::Exit, true, nullptr);
}

// Also called after the provisions are accepted and after a failed sign-in. An empty setting means
// that no login has been chosen yet.
void LoginScene_Controller::LoginCheck() {
    const std::string type = engine::Settings::GetString(kLoginTypeSetting);
    if (type.empty()) return OpenSelectLoginType();
    if (type == "GUEST") return GuestLogin();
    if (type == "GOOGLE") return GoogleLogin();
    if (type == "GAMECENTER") return GameCenterLogin();
    engine::Log::Warning("the stored login type \"" + type + "\" names no login");
}

void LoginScene_Controller::OpenSelectLoginType() {
    engine::GameObject* panel = m_pSelectLoginTypePanel.Get();
    SetShown(panel, true);
    if (engine::GameObject* social = panel ? panel->FindChild("SocialBtn") : nullptr)
        if (auto* sprite = social->GetComponent<engine::UiSprite>()) sprite->SetSpriteName("login_google");
    if (!GuestNameSetting().empty()) {
        // No one to choose: the guest login, as the warning's OK gives it.
        HideSelectLoginTypePanel();
        GuestLogin();
    }
}

// Only asks the question. The login itself follows from the warning's OK, through the LoginHost
// methods this class overrides.
void LoginScene_Controller::SelectLoginTypeGuest() {
    OpenOkCancelPanel(DialogParts::Text("GUEST_LOGIN_WARNING"), UI_OkCancel::State::GuestLoginWarning, true, nullptr);
}

void LoginScene_Controller::SelectLoginTypeGoogle() {
    HideSelectLoginTypePanel();
    GoogleLogin();
}

void LoginScene_Controller::SelectLoginTypeGameCenter() {
    HideSelectLoginTypePanel();
    GameCenterLogin();
}

void LoginScene_Controller::HideSelectLoginTypePanel() { SetShown(m_pSelectLoginTypePanel.Get(), false); }

void LoginScene_Controller::SetChannelAndLogin(int channelType, std::string channelId) {
    PlayerManager& player = PlayerManager::GetInst();
    // Login takes no arguments, so the channel type and id must be on the player before it is
    // called.
    player.ChannelType(channelType);
    player.ChannelId(std::move(channelId));
    if (LoginScene_WebRequest* request = m_pLoginWebRequest.Get()) request->Login();
}

void LoginScene_Controller::GuestLogin() {
    // The stored id is passed on as it is, even when empty.
    SetChannelAndLogin(PlayerManager::kChannelGuest, engine::Settings::GetString(kGuestIdSetting));
}

void LoginScene_Controller::GoogleLogin() {
    PlatformLogin(PlayerManager::kChannelGoogle, kGoogleIdSetting, "GOOGLE_LOGIN_FAIL");
}

void LoginScene_Controller::GameCenterLogin() {
    PlatformLogin(PlayerManager::kChannelGameCenter, kGameCenterIdSetting, "GAMECENTER_LOGIN_FAIL");
}

void LoginScene_Controller::PlatformLogin(int channelType, std::string_view storedIdKey, std::string_view failText) {
    platform::GameServices& games = platform::Services::Games();
    // A player who is already signed in goes straight to the login, with no callback and no look
    // at the stored id.
    if (games.IsSignedIn()) return SetChannelAndLogin(channelType, games.UserId());
    const engine::WeakRef<LoginScene_Controller> self(this);
    // The lambda keeps storedIdKey and failText as views, not copies, and may run long after this
    // method returned. Callers must pass text that lives as long as the program, as the constants
    // and literals above do.
    games.SignIn([self, channelType, storedIdKey, failText](bool success, const std::string&) {
        if (LoginScene_Controller* scene = self.Get()) scene->SignInResult(success, channelType, storedIdKey, failText);
    });
}

void LoginScene_Controller::SignInResult(bool success, int channelType, std::string_view storedIdKey,
                                         std::string_view failText) {
    // Ids are tried in order: the one of the fresh sign-in, then the one stored on this device
    // from the given key. The message appears only when both are lacking.
    if (success) return SetChannelAndLogin(channelType, platform::Services::Games().UserId());
    std::string stored = engine::Settings::GetString(storedIdKey);
    if (!stored.empty()) return SetChannelAndLogin(channelType, std::move(stored));
    OpenOkPanel(DialogParts::Text(failText), UI_Ok::State::Normal);
    // Must come before LoginCheck. With "GOOGLE" still stored, LoginCheck would start the same
    // sign-in again; with the setting empty it opens the selection panel.
    engine::Settings::SetString(kLoginTypeSetting, "");
    LoginCheck();
}

void LoginScene_Controller::OpenRegistPanel() {
    SetShown(m_pRegistPanel.Get(), true);
    engine::UiInput* input = m_pNickNameInput.Get();
    if (input) input->SetPlaceholder(DialogParts::Text("INPUT_NICKNAME"));
    const std::string name = GuestNameSetting();
    // With no configured name the panel simply stays open for the player. A missing input also
    // ends here, as there is nowhere to put the name.
    if (name.empty() || !input) return;
    // RegistUser reads the name from the field, so it is filled in first.
    input->SetValue(name, true);
    RegistUser();
}

void LoginScene_Controller::HideRegistPanel() { SetShown(m_pRegistPanel.Get(), false); }

void LoginScene_Controller::OnNickInputed() {
    engine::UiInput* input = m_pNickNameInput.Get();
    const engine::UiLabel* label = input ? input->Label() : nullptr;
    if (!label) return;
    std::string value = input->Value();
    // Width is measured, not characters counted, because glyphs differ in width. With a limit of
    // 256, a name 280 wide whose last character takes 30 is cut once to 250; one of exactly 256
    // stays whole.
    const std::size_t typed = value.size();
    while (!value.empty() && label->MeasureWidth(value) > kNickNameMaxWidth) value.resize(WithoutLastCharacter(value));
    // Writes back only when something was cut. If the write reports a change again, the second
    // pass finds a fitting name and stops.
    if (value.size() != typed) input->SetValue(std::move(value));
}

void LoginScene_Controller::RegistUser() {
    const engine::UiInput* input = m_pNickNameInput.Get();
    const std::string name = input ? input->Value() : std::string();
    // A field that still holds the prompt text counts as empty, so the prompt cannot become a
    // nickname.
    if (name.empty() || name == DialogParts::Text("INPUT_NICKNAME")) {
        OpenOkPanel(DialogParts::Text("INPUT_NICKNAME"), UI_Ok::State::Normal);
    } else if (SubUtill::NickNameCheck(name)) {
        if (LoginScene_WebRequest* request = m_pLoginWebRequest.Get()) request->Regist(name);
    } else {
        OpenOkPanel(DialogParts::Text("INPUT_NICKNAME_ERROR"), UI_Ok::State::Normal);
    }
}

void LoginScene_Controller::InAppInit() {
    if (engine::GameObject* old = engine::GameObject::Find(InAppManager::kObjectName)) {
        // Forgets the old instance and its store controller first. Otherwise Init would find the
        // controller still held and skip the start, billing would not report back, and NationCheck
        // would not be called.
        InAppManager::Destroy();
        // Destroyed at once, so that the old object is gone before Instance is asked for the new
        // one.
        engine::GameObject::DestroyImmediate(old);
    }
    InAppManager::Instance()->Init();
}

void LoginScene_Controller::NationCheck() {
    // -1 stands for a player without a nation code. In that case the code of the current language
    // settings is sent first, and this call leaves the touch locked.
    if (PlayerManager::GetInst().m_iNationCode != -1) return GameStartTouchUnlock();
    if (LoginScene_WebRequest* request = m_pLoginWebRequest.Get())
        request->SetNationCode(LanguageManager::GetInst().GetNationCode());
}

void LoginScene_Controller::GameStartTouchUnlock() {
    if (engine::GameObject* back = m_pBackGround.Get())
        if (auto* widget = back->GetComponent<engine::UiWidget>()) widget->SetTouchable(true);
    // Stops Update from writing dots over the text set on the next line.
    m_isLoginSceneLoading = false;
    if (engine::UiLabel* label = m_pStateLabel.Get()) label->SetPlainText(DialogParts::Text("TOUCH_SCREEN"));
    if (!GuestNameSetting().empty()) GameStart();  // no one to tap
}

void LoginScene_Controller::GameStart() {
    PlayerManager& player = PlayerManager::GetInst();
    // Reads rooms, characters and gate straight from the managers, so the login data must be in
    // them by now. The background is untouchable until GameStartTouchUnlock, which keeps an early
    // tap from getting here.
    SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::ePlayerView,
                                                RoomManager::GetInst().m_lRoomFloorData, player.m_lCharacterList,
                                                nullptr, player.m_iGateHP);
}

void LoginScene_Controller::ProvisionOkBtn() {
    engine::GameObject* main = m_pMain.Get();
    engine::GameObject* back = main ? main->FindChild("ProvisionBack") : nullptr;
    if (!back) return;
    for (const char* name : {"Provision1", "Provision2"}) {
        const engine::GameObject* toggle = back->FindChild(name);
        const auto* value = toggle ? toggle->GetComponent<engine::UiToggle>() : nullptr;
        // Both toggles must be on. A missing one counts as off, and the panel then stays open with
        // nothing stored.
        if (!value || !value->Value()) return;
    }
    back->SetActive(false);
    // Acceptance is stored before the login goes on.
    engine::Settings::SetInt(kProvisionSetting, 1);
    LoginCheck();
}

void LoginScene_Controller::AndroidPermissionCheckOkBtn() {
    SetShown(m_pAndroidPermissionCheckPanel.Get(), false);
    // Passes the list as it is at this moment, and does not wait here for the player's answer.
    platform::Services::Permission().Request(m_lRequirePermission);
}
