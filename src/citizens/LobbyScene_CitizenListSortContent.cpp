/*
 * Carries a sort key from the layout to the lobby's citizen list, looking the panel up at the
 * moment of the tap.
 */
#include "citizens/LobbyScene_CitizenListSortContent.h"

#include "citizens/LobbyCitizenList.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiTemplateFields.h"
#include "engine/ui/UiTemplates.h"

void LobbyScene_CitizenListSortContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_CitizenListSortContent", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        // A layout without "sortType" gives 0, which is outside 1 to 7, so sorting by it leaves
        // the list as it is.
        object.AddComponent<LobbyScene_CitizenListSortContent>()->m_eSortType =
            static_cast<LobbyScene_CitizenListPanel::SortType>(f.Int("sortType", 0));
    });
}

void LobbyScene_CitizenListSortContent::Awake() {
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) {
        // The weak reference makes a tap do nothing once this component is gone.
        engine::WeakRef<LobbyScene_CitizenListSortContent> self(this);
        button->SetOnClick([self] {
            if (LobbyScene_CitizenListSortContent* me = self.Get()) me->OnClick();
        });
    }
}

void LobbyScene_CitizenListSortContent::OnClick() {
    LobbyScene_CitizenListPanel* panel = LobbyCitizenList::Panel();
    if (!panel) return;
    panel->SetSortType(m_eSortType);
    panel->SortTypeBtn();
}
