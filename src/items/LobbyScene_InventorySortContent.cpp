/*
 * Passes a tap on a sort entry to the inventory panel: first the entry's key, then the menu
 * button's own handler.
 */
#include "items/LobbyScene_InventorySortContent.h"

#include "engine/core/WeakRef.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiTemplateFields.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyItemLists.h"

void LobbyScene_InventorySortContent::RegisterLayout() {
    // The position in this list is cast straight to SortType, so the names must keep the enum's
    // order: "RP" at index 3 becomes RP = 3.
    engine::UiTemplates::Register("LobbyScene_InventorySortContent", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        object.AddComponent<LobbyScene_InventorySortContent>()->m_eSortType =
            static_cast<LobbyScene_InventoryPanel::SortType>(f.Choice("sortType", {"Name", "Level", "Grade", "RP", "DPS"}, 2));
    });
}

void LobbyScene_InventorySortContent::Awake() {
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) {
        // Held weakly, so a tap that arrives after the entry is gone does nothing.
        engine::WeakRef<LobbyScene_InventorySortContent> self(this);
        button->SetOnClick([self] {
            if (LobbyScene_InventorySortContent* me = self.Get()) me->OnClick();
        });
    }
}

void LobbyScene_InventorySortContent::OnClick() {
    LobbyScene_InventoryPanel* panel = LobbyItemLists::Inventory();
    if (!panel) return;
    panel->SetSortType(m_eSortType);
    panel->OnClick_SortTypeButton();
}
