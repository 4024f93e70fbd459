#pragma once
// What the item and shop confirmations ask of the lobby's panels; LobbyItemPanelHost, which
// ItemsModule adds to the lobby's "SceneController", implements it.
#include <cstdint>

#include "shell/UI_ImgOkCanel.h"

class LobbyItemPanels {
public:
    // LobbyScene_InventoryPanel::Type and LobbyScene_InventoryPanel::PanelState.
    using InventoryType = UI_ImgOkCanel::LobbyHost::InventoryType;
    using InventoryState = UI_ImgOkCanel::LobbyHost::InventoryState;
    // The lobby's panels as scene objects (BlackBG: m_pBlackBG, the black background behind them).
    enum class Panel {
        Inventory,
        ExploreReturn,
        ItemRecipeList,
        Workshop,
        MapSelect,
        UnlockRoom,
        Room,
        CitizenInfo,
        CitizenList,
        BlackBG,
    };

    virtual ~LobbyItemPanels() = default;
    // The panel's object is active.
    virtual bool IsOpen(Panel panel) const = 0;
    // Deactivates the panel's object, nothing more.
    virtual void Hide(Panel panel) = 0;
    // LobbyScene_EquipItemPanel::m_iItemType: the item type the equipment list shows.
    virtual std::int32_t EquipItemType() const = 0;
    // BundleOk of the inventory panel and of the explore-return panel: sends the chosen bundle.
    virtual void InventoryBundleOk() = 0;
    virtual void ExploreReturnBundleOk() = 0;
    // LobbyScene_Controller::OpenItemListPanel: slides the inventory in, in that type and state.
    virtual void OpenItemListPanel(bool isFirstOpen, InventoryType type, InventoryState state) = 0;
};
