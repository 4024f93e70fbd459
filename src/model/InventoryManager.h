#pragma once
// The inventory's levels: capacity and upgrade price of each.
#include <cstdint>
#include <vector>

#include "data/SingleInstance.h"

class InventoryManager : public SingleInstance<InventoryManager> {
public:
    // One level ("inventory_levels").
    struct InventoryData {
        std::int32_t m_iLevel = 0;
        std::int32_t m_iCount = 0;    // capacity at this level
        std::int32_t m_iUpgrade = 0;  // rubies to upgrade to the next level
    };

    std::vector<InventoryData> m_lInventoryDataList;

private:
    friend class SingleInstance<InventoryManager>;
    InventoryManager() = default;
};
