#pragma once
// The item panels' part of the lobby (added to its "SceneController" by ItemsModule): what the item
// and shop confirmations ask of the lobby's panels (LobbyItemPanels) and the shop's opener
// (MarketOpener, through the driver's panel hub, whose shop is LobbyMarketHost's). The panels are
// the driver's panel objects; the inventory shows as the hub's placeholder until its part owns it,
// and the inventory's bundle button is logged; the loot panel's sends its stored bundle.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "items/LobbyItemPanels.h"
#include "items/MarketOpener.h"

class LobbyScene_Controller;

class LobbyItemPanelHost : public engine::Cloneable<LobbyItemPanelHost>, public LobbyItemPanels, public MarketOpener {
public:
    // ---- LobbyItemPanels ----
    bool IsOpen(Panel panel) const override;
    void Hide(Panel panel) override;
    std::int32_t EquipItemType() const override { return m_iEquipItemType; }
    void InventoryBundleOk() override;
    void ExploreReturnBundleOk() override;
    void OpenItemListPanel(bool isFirstOpen, InventoryType type, InventoryState state) override;

    // ---- MarketOpener ----
    void OpenMarketPanel(PanelTap tap, PanelState state) override;

    // The item type the equipment list shows (set when the list opens).
    std::int32_t m_iEquipItemType = 0;

private:
    static LobbyScene_Controller* Driver();
    // The driver's object of the panel, or null.
    static engine::GameObject* PanelObject(Panel panel);
};
