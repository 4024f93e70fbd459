/*
 * Connects the shell's dialogs, server answers and layout types to the registries that use them.
 * Register is the one entry point and calls the helpers above it: dialog actions are filed by
 * dialog state, answer handlers by request path. The registered lambdas capture nothing; they look
 * up the current scene, settings and managers when they run, so they can be registered before any
 * scene exists. The model gets its scene loader and request sender from here as functions.
 */
#include "shell/ShellModule.h"

#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "model/ModelRequests.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "shell/AdManager.h"
#include "shell/AnswerRoutes.h"
#include "shell/AutoFade.h"
#include "shell/DialogActions.h"
#include "shell/DialogParts.h"
#include "shell/EndingScene_Controller.h"
#include "shell/LobbyPlaceholder.h"
#include "shell/LoginSceneAnswers.h"
#include "shell/LoginScene_Controller.h"
#include "shell/LoginScene_WebRequest.h"
#include "shell/SceneDialogDriver.h"
#include "shell/SetObjectValue.h"
#include "shell/TextMeshOutLine.h"
#include "shell/UI_EventObject.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/UI_Langauge.h"
#include "shell/UI_OkCancel.h"
#include "shell/WebServer.h"

namespace {

// The stored server time from which the lobby asks the review question again (0: not asked yet).
constexpr std::string_view kShowEnjoyPopupTime = "ShowEnjoyPopupTime";
// One day in seconds: a Cancel at server time 1000000 stores 1086400.
constexpr std::int32_t kEnjoyAgainAfter = 86400;

// The dialog host of the lobby, when the lobby is the current scene.
UI_FeedbackPanel* LobbyHost() {
    // Callers must test for null, as the player may have left the lobby by the time a dialog's
    // action runs.
    if (!DialogParts::CurrentSceneIs(SceneDialogHost::Scene::Lobby)) return nullptr;
    // SceneDialogHost itself gives no access to the panel, hence the cast to the driver class that
    // holds it.
    auto* driver = dynamic_cast<SceneDialogDriver*>(SceneDialogHost::Current());
    return driver ? driver->FeedBackPanel() : nullptr;
}

// Opens a web page in the device's browser; an address that is not set gives a warning.
void OpenPage(const std::string& url, const char* what) {
    if (!platform::Services::Web().OpenUrl(url))
        engine::Log::Warning(std::string(what) + " cannot be opened: no web address is set");
}

void OpenStorePage() { OpenPage(SubUtill::GetGameMarketLink(), "the store page"); }

void LoadLoginScene() { AutoFade::LoadLevel("LoginScene"); }

void RegisterMessages() {
    using State = UI_Ok::State;
    DialogActions::Register(State::Normal, {.ok = [](const auto&) {}});
    DialogActions::Register(State::GameExit, {.ok = [](const auto&) { SubUtill::Quit(); }});
    DialogActions::Register(State::ReStart, {.ok = [](const auto&) { LoadLoginScene(); }});
    DialogActions::Register(State::Update, {.ok = [](const auto&) { OpenStorePage(); }});
    DialogActions::Register(State::UnlockOccupation, {.ok = [](const auto&) {
                                UI_FeedbackPanel* host = LobbyHost();
                                // The picture follows the message in the lobby and when the PvP
                                // flag is set; both are checked as OK is pressed, not when the
                                // message opens.
                                if (host && PlayerManager::GetInst().m_isPvPMatch)
                                    host->OpenImgOkPanel(DialogParts::Text("PVP_UNLOCK_SHOW"),
                                                         DialogParts::Text("PVP_UNLCOK_SHOW2"), "caution_4",
                                                         UI_ImgOk::State::Normal);
                            }});
    DialogActions::Register(State::PayFail, {.ok = [](const auto&) {
                                UI_FeedbackPanel* host = LobbyHost();
                                // After a failed purchase of the starter package the offer opens
                                // again, so the player can retry; for other purchases OK just ends
                                // the message.
                                if (host && host->isStaterPackBuying) host->OpenStarterPackage();
                            }});
}

void RegisterConfirmations() {
    using State = UI_OkCancel::State;
    // Cancel is handed the data that the dialog was opened with, while the retry takes none.
    DialogActions::Register(State::ReWebRequest, {.ok = [](const auto&) { UI_OkCancel::RetryOk(); },
                                                  .cancel = [](const auto& data) { UI_OkCancel::RetryCancel(data); }});
    // Nothing opens it; it only closes.
    DialogActions::Register(State::MissionChangeFree, {.ok = [](const auto&) {}});
    DialogActions::Register(State::Exit, {.ok = [](const auto&) { SubUtill::Quit(); }});
    DialogActions::Register(State::ReStart, {.ok = [](const auto&) { LoadLoginScene(); }});
    DialogActions::Register(State::GuestLoginWarning, {.ok = [](const auto&) {
                                // Looks for the login interface, not a concrete controller; where
                                // no component offers it, OK does nothing.
                                if (auto* login = SceneController::Find<UI_OkCancel::LoginHost>()) {
                                    login->HideSelectLoginTypePanel();
                                    login->GuestLogin();
                                }
                            }});
    // The review question: OK asks for the review, Cancel asks again a day later (once: the lobby
    // stores -1 when it asks the second time).
    DialogActions::Register(State::Enjoy, {.ok = [](const auto&) {
                                // OK leads to a second confirmation in the Review state, and the
                                // OK of that one opens the store page. The lobby is asked for by
                                // name, so nothing opens if the scene has changed.
                                if (SceneDialogHost* lobby = SceneDialogHost::Find({SceneDialogHost::Scene::Lobby}))
                                    lobby->OpenOkCancelPanel(DialogParts::Text("REVIEW_OK"), State::Review, true, nullptr);
                            },
                                           .cancel = [](const auto&) {
                                               // The time is stored just while the value is still
                                               // 0. A second Cancel finds -1 and leaves it,
                                               // otherwise the question would be scheduled again
                                               // each day.
                                               if (engine::Settings::GetInt(kShowEnjoyPopupTime) == 0)
                                                   engine::Settings::SetInt(kShowEnjoyPopupTime,
                                                                            SubUtill::GetServerTime() + kEnjoyAgainAfter);
                                           }});
    DialogActions::Register(State::Review, {.ok = [](const auto&) { OpenStorePage(); }});
    DialogActions::Register(State::Feedback, {.ok = [](const auto&) {
                                OpenPage(platform::ServiceKeys::FeedbackPage(), "the feedback form");
                            }});
}

// Shared by login and registration, whose answers go through the same parser.
constexpr const char* kLoginRefused = "the answer lacks \"user\", \"sessId\" or \"shelterFloors\"";

// The login scene's paths.
void RegisterAnswers() {
    using Login = LoginSceneAnswers;
    using Request = AnswerRoutes::Request;
    // A route takes the path, a step that parses the answer, and the handlers for success and
    // failure. The parsing step reports an unusable answer by putting a reason into m_strRefused.
    AnswerRoutes::Add(
        "getClientSync",
        [](Request& r) {
            if (!PlayerManager::GetInst().ParseAssetBundleVer(AnswerRoutes::Ret(r)))
                r.m_strRefused = "the answer lacks a version number or one is out of range";
        },
        AnswerRoutes::OnScene(&Login::GetAssetBundleVerComplete), AnswerRoutes::OnSceneFail(&Login::GetAssetBundleVerFail));
    AnswerRoutes::Add(
        "login",
        [](Request& r) {
            // The flag tells the shared parser that this is a login; registration passes true and
            // also hands over the request's own data.
            if (!PlayerManager::GetInst().ParseLoginData(AnswerRoutes::Ret(r), false, nullptr))
                r.m_strRefused = kLoginRefused;
        },
        AnswerRoutes::OnScene(&Login::LoginComplete), AnswerRoutes::OnSceneFail(&Login::LoginFail));
    AnswerRoutes::Add(
        "regist",
        [](Request& r) {
            if (!PlayerManager::GetInst().ParseLoginData(AnswerRoutes::Ret(r), true, &r.m_dData)) {
                r.m_strRefused = kLoginRefused;
                // Leaves before the save below, so a refused answer does not cause a write to
                // disk.
                return;
            }
            // The new account's login id is on disk before the next request goes out: a game
            // ended before its next save would register again and leave the account behind.
            if (!engine::Settings::Save())
                engine::Log::Error("regist: the new account's login settings were not saved; the next save tries again");
        },
        AnswerRoutes::OnScene(&Login::RegistComplete), AnswerRoutes::OnSceneFail(&Login::RegistFail));
    // Has a success handler alone, and names LoginScene_WebRequest directly because
    // DownAssetBundleComplete is not part of the LoginSceneAnswers interface.
    AnswerRoutes::AddSuccess(WebServer::kAssetBundleApi,
                             AnswerRoutes::OnScene(&LoginScene_WebRequest::DownAssetBundleComplete));
    // No parsing step: the scene needs to know just whether the request succeeded.
    AnswerRoutes::Add("user/updateCountryCode", nullptr, AnswerRoutes::OnScene(&Login::SetNationCodeComplete),
                      AnswerRoutes::OnSceneFail(&Login::SetNationCodeFail));
}

}  // namespace

// Has to run before the first dialog, request or layout that relies on these entries.
void ShellModule::Register() {
    RegisterMessages();
    RegisterConfirmations();
    RegisterAnswers();
    AdManager::Register();
    // Handing over the function lets the model change scenes with the shell's fade without
    // depending on the shell.
    SceneTransManager::SetSceneLoader(&AutoFade::LoadLevel);
    ModelRequests::SetSender([](std::string api, platform::JsonMap body, ModelRequests::Ended ended) {
        // The model's requests pass false where the login scene's Send passes true, and bring
        // their own callback for the end of the request. Both strings of ownership, body and
        // callback, are moved on, so the lambda must not use them afterwards.
        WebServer::Instance()->StartWebRequest(std::move(api), std::move(body), false, WebServer::Type::Play, std::move(ended));
    });
    UI_Langauge::RegisterTemplateTypes();
    UI_Langauge::RegisterStandInCaptions();
    UI_EventObject::RegisterTemplateTypes();
    TextMeshOutLine::RegisterTemplateType();
    SetObjectValue::RegisterTemplateType();
    EndingScene_Controller::RegisterScene();
    LoginScene_Controller::RegisterScene();
    LobbyPlaceholder::RegisterUnlessBuilt();
}
