#pragma once
// One entry of the inventory's sort menu; its key comes from the layout ("sortType": Name, Level,
// Grade, RP or DPS). A tap sets the inventory's key and closes the menu.
#include "engine/core/Component.h"
#include "items/LobbyScene_InventoryPanel.h"

class LobbyScene_InventorySortContent : public engine::Cloneable<LobbyScene_InventorySortContent> {
public:
    // Registers the layout type "LobbyScene_InventorySortContent".
    static void RegisterLayout();
    void OnClick();

    LobbyScene_InventoryPanel::SortType m_eSortType = LobbyScene_InventoryPanel::SortType::Grade;

protected:
    void Awake() override;
};
