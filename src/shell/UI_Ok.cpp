#include "shell/UI_Ok.h"

#include "data/SubUtill.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "model/PlayerManager.h"
#include "platform/Services.h"
#include "services/AdManager.h"
#include "shell/DialogHooks.h"
#include "shell/DialogParts.h"
#include "shell/UI_FeedbackPanel.h"

void UI_Ok::Awake() { DialogParts::Bind(Owner(), "OkBtn", [this] { OkBtn(); }); }

void UI_Ok::Show(const std::string& text, State state, bool isCaution) {
    Owner()->SetActive(true);
    m_pState = state;
    DialogParts::SetText(Owner(), "Label", text);
    if (engine::GameObject* label = Owner()->FindChild("Label"))
        engine::Transform::Of(label)->SetLocalPosition(isCaution ? engine::Vector3{0, -24, 0} : engine::Vector3{0, 30, 0});
    if (engine::GameObject* caution = Owner()->FindChild("Caution")) caution->SetActive(isCaution);
}

void UI_Ok::ClosePanel() { DialogParts::Close(Owner()); }

void UI_Ok::OkBtn() {
    ClosePanel();
    DialogHooks::AdvanceTutorialAt(kTutorialStep);
    UI_FeedbackPanel* host = DialogParts::Host(Owner());
    switch (m_pState) {
        case State::Normal: break;
        case State::GameExit: SubUtill::Quit(); break;
        case State::ReStart: DialogHooks::LoadScene("LoginScene"); break;
        case State::Update:
            if (!platform::Services::Web().OpenUrl(SubUtill::GetGameMarketLink()))
                engine::Log::Warning("the store page cannot be opened: no web address is set");
            break;
        case State::UnlockOccupation:
            if (host && DialogParts::CurrentSceneIs(SceneDialogHost::Scene::Lobby) && PlayerManager::GetInst().m_isPvPMatch)
                host->OpenImgOkPanel(DialogParts::Text("PVP_UNLOCK_SHOW"), DialogParts::Text("PVP_UNLCOK_SHOW2"), "caution_4",
                                     UI_ImgOk::State::Normal);
            break;
        case State::AdContinue: AdManager::Instance()->EndAd(); break;
        case State::AdFail: AdManager::Instance()->AdFail(); break;
        case State::PayFail:
            if (host && DialogParts::CurrentSceneIs(SceneDialogHost::Scene::Lobby) && host->isStaterPackBuying)
                host->OpenStarterPackage();
            break;
    }
}
