#pragma once
// The item panels' part of the lobby (added to its "SceneController" by ItemsModule): what the item
// and shop confirmations ask of the lobby's panels (LobbyItemPanels) and the shop's opener
// (MarketOpener, through the driver's panel hub, whose shop is LobbyMarketHost's). The panels are
// the driver's panel objects. The inventory's and the loot panel's bundle OK send their stored
// bundles.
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
    // The slot panel's item type (0 without the panel).
    std::int32_t EquipItemType() const override;
    void InventoryBundleOk() override;
    void ExploreReturnBundleOk() override;
    void OpenItemListPanel(bool isFirstOpen, InventoryType type, InventoryState state) override;

    // ---- MarketOpener ----
    void OpenMarketPanel(PanelTap tap, PanelState state) override;

private:
    static LobbyScene_Controller* Driver();
    // The driver's object of the panel, or null.
    static engine::GameObject* PanelObject(Panel panel);
};
