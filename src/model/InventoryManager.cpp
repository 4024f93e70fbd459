#include "model/InventoryManager.h"

#include "data/SceneController.h"
#include "model/PublicFunction.h"

std::shared_ptr<ItemManager::Item> InventoryManager::GetItem(std::int64_t srl) const {
    for (const auto& stack : m_lItemInventory)
        if (stack->m_iSrl == srl) return stack;
    return nullptr;
}

void InventoryManager::AddItems(std::int64_t srl, std::int32_t count) {
    PublicFunction::AddItem(m_lItemInventory, srl, count);
    if (SceneHost* lobby = SceneController::Find<SceneHost>()) lobby->FloorUnlockStateCheck();
}

void InventoryManager::MinusItem(std::int64_t srl, std::int32_t count) { PublicFunction::RemoveItem(m_lItemInventory, srl, count); }
