/*
 * Passes the dialog calls of a scene driver on to the scene's UI_FeedbackPanel and decides each
 * frame who gets the back key. Openers go through ShownHost, which activates the host first;
 * without a host they log a warning and do nothing.
 */
#include "shell/SceneDialogDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "model/TutorialManager.h"
#include "shell/UI_FeedbackPanel.h"
#include "shell/WebServer.h"

// The argument what serves just to complete the warning text.
UI_FeedbackPanel* SceneDialogDriver::ShownHost(const char* what) {
    UI_FeedbackPanel* host = m_pFeedBackPanel.Get();
    if (!host) {
        engine::Log::Warning(std::string("the scene has no dialog host for ") + what);
        return nullptr;
    }
    host->Owner()->SetActive(true);
    return host;
}

void SceneDialogDriver::OpenLoadingPanel(const std::string& text) {
    if (UI_FeedbackPanel* host = ShownHost("its loading panel")) host->OpenLoadingPanel(text);
}

void SceneDialogDriver::CloseLoadingPanel() {
    // Does not use ShownHost, since closing must neither make a hidden host visible nor warn when
    // there is none.
    if (UI_FeedbackPanel* host = m_pFeedBackPanel.Get()) host->CloseLoadingPanel();
}

void SceneDialogDriver::OpenOkPanel(const std::string& text, UI_Ok::State state) { OpenOkPanel(text, state, false); }

void SceneDialogDriver::OpenOkPanel(const std::string& text, UI_Ok::State state, bool isCaution) {
    if (UI_FeedbackPanel* host = ShownHost("a message")) host->OpenOkPanel(text, state, isCaution);
}

void SceneDialogDriver::OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool isImg, Data data) {
    if (m_eDialogScene == Scene::Login) data = nullptr;
    if (UI_FeedbackPanel* host = ShownHost("a confirmation")) host->OpenOkCancelPanel(text, state, isImg, std::move(data));
}

bool SceneDialogDriver::BackKeyReachesScene() const {
    if (!engine::Input::BackPressed()) return false;
    // A web client or tutorial manager that does not exist yet blocks nothing.
    if (const WebServer* web = WebServer::Existing(); web && web->GetIsRequesting()) return false;
    const bool tutorialBlocks = m_eDialogScene == Scene::Lobby || m_eDialogScene == Scene::Play;
    const TutorialManager* tutorial = TutorialManager::Existing();
    return !(tutorialBlocks && tutorial && tutorial->isEnable());
}

void SceneDialogDriver::Update() {
    if (!BackKeyReachesScene()) return;
    UI_FeedbackPanel* host = m_pFeedBackPanel.Get();
    // Without a host the key goes straight to the driver's own chain.
    if (host && host->PressBackKey(m_order.backKeys)) return;
    OnBackKey();
}
