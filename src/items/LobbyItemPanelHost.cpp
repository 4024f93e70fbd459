/*
 * Lets the item and shop confirmations query and steer the lobby's panels without knowing the
 * controller. Each call finds the controller or the panel afresh and nothing is stored, so with
 * either of them absent the queries answer false or 0 and the commands do nothing.
 */
#include "items/LobbyItemPanelHost.h"

#include <string>

#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "items/LobbyExploreReturn.h"
#include "items/LobbyItemLists.h"
#include "items/LobbyScene_EquipItemPanel.h"
#include "items/LobbyScene_InventoryPanel.h"
#include "items/LobbyScene_ExploreReturnPanel.h"
#include "lobby/LobbyScene_Controller.h"

LobbyScene_Controller* LobbyItemPanelHost::Driver() { return SceneController::Find<LobbyScene_Controller>(); }

engine::GameObject* LobbyItemPanelHost::PanelObject(Panel panel) {
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return nullptr;
    // There is no default case, so a compiler set to warn about unhandled enumerators will point
    // out a Panel value added without its holder. The return after the switch serves values
    // outside the enum.
    switch (panel) {
        case Panel::Inventory: return lobby->m_pItemListPanel.Get();
        case Panel::ExploreReturn: return lobby->m_pExploreReturnPanel.Get();
        case Panel::ItemRecipeList: return lobby->m_pItemRecipeListPanel.Get();
        case Panel::Workshop: return lobby->m_pWorkshopPanel.Get();
        case Panel::MapSelect: return lobby->m_pMapSelectPanel.Get();
        case Panel::UnlockRoom: return lobby->m_pUnLockRoomPanel.Get();
        case Panel::Room: return lobby->m_pRoomPanel.Get();
        case Panel::CitizenInfo: return lobby->m_pCitizenInfoPanel.Get();
        case Panel::CitizenList: return lobby->m_pCitizenListPanel.Get();
        case Panel::BlackBG: return lobby->m_pBlackBG.Get();
    }
    return nullptr;
}

bool LobbyItemPanelHost::IsOpen(Panel panel) const {
    const engine::GameObject* object = PanelObject(panel);
    // Looks at the same holder object that Hide switches off, not at the panel component below it.
    return object && object->ActiveSelf();
}

void LobbyItemPanelHost::Hide(Panel panel) {
    // The panel's own ClosePanel is not called, so none of its closing steps run.
    if (engine::GameObject* object = PanelObject(panel)) object->SetActive(false);
}

std::int32_t LobbyItemPanelHost::EquipItemType() const {
    const LobbyScene_EquipItemPanel* slot = LobbyItemLists::EquipItem();
    return slot ? slot->m_iItemType : 0;
}

void LobbyItemPanelHost::InventoryBundleOk() {
    if (LobbyScene_InventoryPanel* panel = LobbyItemLists::Inventory()) panel->BundleOk();
}

void LobbyItemPanelHost::ExploreReturnBundleOk() {
    if (LobbyScene_ExploreReturnPanel* panel = LobbyExploreReturn::Panel()) panel->BundleOk();
}

void LobbyItemPanelHost::OpenItemListPanel(bool isFirstOpen, InventoryType type, InventoryState state) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenItemListPanel(isFirstOpen, type, state);
}

void LobbyItemPanelHost::OpenMarketPanel(PanelTap tap, PanelState state) {
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    // The controller takes both values as plain numbers, so the enums' numeric values are part of
    // the agreement with it.
    lobby->OpenMarketPanel(static_cast<int>(tap), static_cast<int>(state));
}
