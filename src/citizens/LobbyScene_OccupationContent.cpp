/*
 * Draws one area's entry and answers a touch on it. InitContent stores the id that OnClick later
 * acts on. Both work out the state afresh from that id and the active occupation, so a touch
 * follows the state of that moment and not the one drawn. The chosen id travels through
 * InvasionManager, where the details panel picks it up.
 */
#include "citizens/LobbyScene_OccupationContent.h"

#include <string>

#include "citizens/LobbyScene_OccupationPanel.h"
#include "citizens/OccupationRules.h"
#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "lobby/LobbyScene_Controller.h"
#include "engine/core/WeakRef.h"
#include "model/InvasionManager.h"

using namespace sheetwidgets;

void LobbyScene_OccupationContent::InitContent(std::int32_t id) {
    m_iId = id;
    InvasionManager& invasion = InvasionManager::GetInst();
    const InvasionManager::OccupationData* area = invasion.GetOccupationData(id);
    Text(Owner(), "Label", std::to_string(id));
    const auto state = OccupationRules::StateOf(id, invasion.GetNowActiveOccupation());
    // An id without a table row still gets a sprite: it is drawn as an ordinary, not unique, area.
    if (auto* sprite = Owner()->GetComponent<engine::UiSprite>())
        sprite->SetSpriteName(std::string(OccupationRules::EntrySprite(state, area && area->m_isUniq)));
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) {
        engine::WeakRef<LobbyScene_OccupationContent> self(this);
        button->SetOnClick([self] {
            if (LobbyScene_OccupationContent* entry = self.Get()) entry->OnClick();
        });
    }
}

void LobbyScene_OccupationContent::OnClick() {
    InvasionManager& invasion = InvasionManager::GetInst();
    // Set before the details open, because their OpenPanel reads the area from here and takes no
    // argument.
    invasion.m_pNowSelectOccupation = m_iId;
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return;
    switch (OccupationRules::StateOf(m_iId, invasion.GetNowActiveOccupation())) {
        case OccupationRules::AreaState::Current:
            lobby->CloseHubPanel(LobbyHubPanel::Id::OccupationSelect);
            lobby->OpenHubPanel(LobbyHubPanel::Id::OccupationInfo);
            return;
        case OccupationRules::AreaState::Cleared: return;
        case OccupationRules::AreaState::Locked:
            if (LobbyScene_OccupationPanel* list = LobbyScene_OccupationPanel::Find()) list->ShowRewardPreview(m_iId);
            return;
    }
}
