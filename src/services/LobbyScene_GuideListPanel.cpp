/*
 * Lists the guides as rows and, on closing, leads the player back to where the list was opened.
 * OpenPanel stores the origin in m_ePanelState and ClosePanel switches on it. While a guide is
 * open the list is only hidden, which keeps m_ePanelState for the guide panel to read through
 * GetPanelState when it returns here.
 */
#include "services/LobbyScene_GuideListPanel.h"

#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "lobby/PanelParts.h"
#include "model/GuideManager.h"
#include "services/LobbyScene_GuideListContent.h"

using namespace sheetwidgets;

void LobbyScene_GuideListPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_GuideListPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_GuideListPanel>();
    });
}

void LobbyScene_GuideListPanel::Awake() {
    m_pGrid = PartOf<engine::UiGrid>(Owner(), "ListScroll/Grid");
    m_pGuideListContent = Part(Owner(), "Templates/GuideListContent");
    OnClick(Owner(), "CloseBtn", [this] { ClosePanel(); });
}

void LobbyScene_GuideListPanel::SetShown(bool shown) {
    // The parent is switched when there is one, so the whole holder around the layout appears or
    // disappears; the owner itself is the fallback.
    engine::GameObject* owner = Owner();
    (owner->Parent() ? owner->Parent() : owner)->SetActive(shown);
}

void LobbyScene_GuideListPanel::OpenPanel(PanelState state) {
    SetShown(true);
    m_ePanelState = state;
    engine::UiGrid* grid = m_pGrid.Get();
    // The panel is already shown and its origin stored at this point, so without a grid it stays
    // open and can still be closed.
    if (!grid) return;
    PanelParts::Clear(grid->Owner());
    for (const GuideManager::GuideData& guide : GuideManager::GetInst().m_lGuideList) {
        engine::GameObject* row = PanelParts::AddCopy(m_pGuideListContent, grid->Owner(), 1);
        if (auto* content = row ? row->GetComponent<LobbyScene_GuideListContent>() : nullptr) content->Init(guide);
    }
    grid->Reposition();
    if (auto* scroll = Owner()->GetComponentInChildren<engine::UiScrollView>()) scroll->ResetPosition();
}

void LobbyScene_GuideListPanel::ClosePanel() {
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
    SetShown(false);
    if (!lobby) return;
    using Id = LobbyHubPanel::Id;
    const auto stateOf = [lobby](Id panel) {
        const LobbyHubPanel* owner = lobby->HubOwner(panel);
        // A missing owner or a negative state becomes 0: -1 gives 0, while 2 stays 2.
        return owner ? std::max(0, owner->PanelState(panel)) : 0;
    };
    switch (m_ePanelState) {
        case PanelState::Option: return lobby->OpenHubPanel(Id::Setting);
        case PanelState::CitizenInfo: return lobby->OpenCitizenInfoPanel(stateOf(Id::CitizenInfo));
        case PanelState::RoomList: {
            const LobbyScene_RoomPanel* room = lobby->RoomPanel();
            // The room panel reopens in the state it still holds, or in 0 when there is no such
            // panel.
            return lobby->OpenRoomPanel(room ? static_cast<int>(room->GetPanelState()) : 0);
        }
        case PanelState::UnlockRoom: return lobby->OpenHubPanel(Id::UnLockRoom);
        case PanelState::MapSelect: return lobby->OpenHubPanel(Id::MapSelect);
        case PanelState::PvP: return lobby->OpenHubPanel(Id::PvP);
    }
}
