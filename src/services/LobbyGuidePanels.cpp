/*
 * Connects three lobby panels to the hub: registration makes their layouts known, Build mounts
 * them when the scene part runs, and hub calls are then passed to the panel of the given id. The
 * panels are not cached, since each call looks them up again through the lobby controller's holder
 * fields. A missing controller, holder or panel therefore makes an open or close do nothing.
 */
#include "services/LobbyGuidePanels.h"

#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/Log.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/GuideManager.h"
#include "services/LobbyScene_DailyRewardContent.h"
#include "services/LobbyScene_DailyRewardPanel.h"
#include "services/LobbyScene_GuideListContent.h"
#include "services/LobbyScene_GuideListPanel.h"
#include "services/LobbyScene_GuidePanel.h"

namespace {

// holder is a pointer to one of the controller's object fields, which lets the three accessors
// share this chain of null checks. The true argument has the search take in inactive objects,
// because a closed panel may be switched off.
template <class T>
T* PanelUnder(const LobbyScene_Controller::Object LobbyScene_Controller::*holder) {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* object = lobby ? (lobby->*holder).Get() : nullptr;
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void LobbyGuidePanels::Register() {
    LobbyScene_GuideListPanel::RegisterLayout();
    LobbyScene_GuideListContent::RegisterLayout();
    LobbyScene_GuidePanel::RegisterLayout();
    LobbyScene_DailyRewardPanel::RegisterLayout();
    LobbyScene_DailyRewardContent::RegisterLayout();
    // Build is only handed over here; it runs for the lobby scene, by which time the component
    // types named in the layouts above must be registered.
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the guide and daily reward panels", &Build);
}

void LobbyGuidePanels::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    // Without the controller's object there is nothing to carry the component, so no layout is
    // mounted either.
    if (!driver) return;
    driver->AddComponent<LobbyGuidePanels>();
    PanelParts::Mount("GuideListPanel", LobbyScene_GuideListPanel::kTemplate);
    PanelParts::Mount("GuidePanel", LobbyScene_GuidePanel::kTemplate);
    PanelParts::Mount("DailyRewardPanel", LobbyScene_DailyRewardPanel::kTemplate);
}

LobbyScene_GuideListPanel* LobbyGuidePanels::GuideList() {
    return PanelUnder<LobbyScene_GuideListPanel>(&LobbyScene_Controller::m_pGuideListPanel);
}
LobbyScene_GuidePanel* LobbyGuidePanels::Guide() { return PanelUnder<LobbyScene_GuidePanel>(&LobbyScene_Controller::m_pGuidePanel); }
LobbyScene_DailyRewardPanel* LobbyGuidePanels::DailyReward() {
    return PanelUnder<LobbyScene_DailyRewardPanel>(&LobbyScene_Controller::m_pDailyRewardPanel);
}

void LobbyGuidePanels::OpenPanel(Id panel, const Args& args) {
    switch (panel) {
        case Id::GuideList:
            // args.state is cast without a range check, so the caller must pass a value of this
            // panel's own PanelState; the guide page below has a separate enum.
            if (LobbyScene_GuideListPanel* list = GuideList())
                list->OpenPanel(static_cast<LobbyScene_GuideListPanel::PanelState>(args.state));
            return;
        case Id::Guide: {
            // The table is asked before the page is touched, because OpenPanel takes the guide by
            // reference and needs a real entry.
            const GuideManager::GuideData* data = GuideManager::GetInst().GetGuideData(static_cast<std::int32_t>(args.id));
            if (!data) {
                engine::Log::Warning("no guide " + std::to_string(args.id) + " in the guide table");
                // No page will open, so nothing would later close a backdrop that is already up;
                // it is switched off here instead.
                if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
                    if (lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
                return;
            }
            if (LobbyScene_GuidePanel* page = Guide()) page->OpenPanel(*data, static_cast<LobbyScene_GuidePanel::PanelState>(args.state));
            return;
        }
        case Id::DailyReward:
            if (LobbyScene_DailyRewardPanel* calendar = DailyReward()) calendar->OpenPanel(args.flag);
            return;
        default: return;
    }
}

void LobbyGuidePanels::ClosePanel(Id panel) {
    switch (panel) {
        case Id::GuideList:
            if (LobbyScene_GuideListPanel* list = GuideList()) list->ClosePanel();
            return;
        case Id::Guide:
            if (LobbyScene_GuidePanel* page = Guide()) page->ClosePanel();
            return;
        case Id::DailyReward:
            if (LobbyScene_DailyRewardPanel* calendar = DailyReward()) calendar->ClosePanel();
            return;
        default: return;
    }
}

// The number is meaningful only together with the id, as the list and the page use different
// enums. The result is -1 for the calendar, for an id not handled here, and for a list or page
// that the lobby does not hold.
int LobbyGuidePanels::PanelState(Id panel) const {
    if (panel == Id::GuideList)
        if (const LobbyScene_GuideListPanel* list = GuideList()) return static_cast<int>(list->GetPanelState());
    if (panel == Id::Guide)
        if (const LobbyScene_GuidePanel* page = Guide()) return static_cast<int>(page->GetPanelState());
    return -1;
}
