#pragma once
// The lobby's side of the item and shop answers' steps (LobbyItemSteps, added to the lobby's
// "SceneController" by ItemsModule). The break-down list, the map selection, the popup queue and
// the special offer are the lobby's own; the inventory, the workshop and the shop go through the
// panel hub, which shows its placeholders until their parts own those panels.
#include "engine/core/Component.h"
#include "items/LobbyItemSteps.h"

class LobbyScene_Controller;

class LobbyItemStepHost : public engine::Cloneable<LobbyItemStepHost>, public LobbyItemSteps {
public:
    // The inventory's state by its hub owner; Normal while it is a placeholder.
    InventoryState InventoryPanelState() const override;
    void OpenDecomposeItemList(bool isFirst, bool isTopUp) override;
    // The inventory redrawn (its Refresh, the args' flag isTopUp).
    void UpdateInventoryPanel(bool isTopUp) override;

    // The workshop redrawn: the args' state tells which step (workshopsteps).
    void ShowUpgradeResultUI() override;
    void RemoveAllMaterialsForGradeUp() override;
    void ShowGradeUpEffect() override;

    void CloseMapSelectPanel() override;
    // The shop's close through the hub; toNone first hands it the opener None (Refresh, state 0).
    void CloseMarketPanel(bool toNone) override;
    void CheckSpecialProduct() override;
    void LobbySceneStepCheck() override;

private:
    static LobbyScene_Controller* Driver();
};
