#pragma once
// The inventory: the levels with their capacity and upgrade price, and the player's owned stacks
// outside of citizens, one per serial in order of first arrival.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/SingleInstance.h"
#include "model/ItemManager.h"

class InventoryManager : public SingleInstance<InventoryManager> {
public:
    // One level ("inventory_levels").
    struct InventoryData {
        std::int32_t m_iLevel = 0;
        std::int32_t m_iCount = 0;    // capacity at this level
        std::int32_t m_iUpgrade = 0;  // rubies to upgrade to the next level
    };

    // What a change of the stacks asks of the lobby: owned items take part in floor unlock
    // conditions. LobbyScene_Controller on "SceneController" implements it.
    class SceneHost {
    public:
        virtual ~SceneHost() = default;
        virtual void FloorUnlockStateCheck() = 0;
    };

    // The stack of that serial, or null.
    std::shared_ptr<ItemManager::Item> GetItem(std::int64_t srl) const;
    // Adds to the stack of that serial (or starts one), then lets the lobby, when it is the
    // current scene, check its floor unlocks again.
    void AddItems(std::int64_t srl, std::int32_t count);
    // Takes from the stack of that serial, dropping it at 0 or below; a serial not held is ignored.
    void MinusItem(std::int64_t srl, std::int32_t count);

    std::vector<InventoryData> m_lInventoryDataList;
    ItemManager::ItemList m_lItemInventory;

private:
    friend class SingleInstance<InventoryManager>;
    InventoryManager() = default;
};
