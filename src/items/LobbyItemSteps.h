#pragma once
// What the item and shop answers ask of the lobby's inventory, decompose, workshop
// and shop panels and of its popup queue beyond LobbyItemPanels. LobbyItemStepHost implements it
// on the lobby's "SceneController"; the answers call it through Seam.
#include <cstdint>

#include "items/LobbyItemPanels.h"

class LobbyItemSteps {
public:
    using InventoryType = LobbyItemPanels::InventoryType;
    using InventoryState = LobbyItemPanels::InventoryState;

    virtual ~LobbyItemSteps() = default;

    // ---- Inventory panel ----
    // Its current state (m_ePanelState).
    virtual InventoryState InventoryPanelState() const = 0;
    // LobbyScene_Controller::OpenDecomposeItemList.
    virtual void OpenDecomposeItemList(bool isFirst, bool isTopUp) = 0;
    // LobbyScene_InventoryPanel::UpdatePanel.
    virtual void UpdateInventoryPanel(bool isTopUp) = 0;

    // ---- Workshop ----
    virtual void ShowUpgradeResultUI() = 0;
    // The grade-up kits of the target's grade material row at its level leave the inventory.
    virtual void RemoveAllMaterialsForGradeUp() = 0;
    virtual void ShowGradeUpEffect() = 0;

    // ---- Shop and popup queue ----
    // LobbyScene_Controller::CloseMapSelectPanel.
    virtual void CloseMapSelectPanel() = 0;
    // The open shop closes (after LobbyScene_MarketPanel::SetPanelState(None) when toNone).
    virtual void CloseMarketPanel(bool toNone) = 0;
    // The special offer checked again (LobbyScene_Controller::CheckSpecialProduct).
    virtual void CheckSpecialProduct() = 0;
    // The popup queue goes on (LobbyScene_Controller::LobbySceneStepCheck).
    virtual void LobbySceneStepCheck() = 0;
};
