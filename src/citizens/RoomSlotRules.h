#pragma once
// The rules of the room panel's work-slot rows and their buttons, read afresh from the managers:
// which slots a floor's level opens, a workshop worker's production and a rest-room worker's cure
// with their ruby prices, the inventory's space and the shelter's room for one more citizen.
#include <cstdint>

#include "model/CharacterManager.h"
#include "model/RoomManager.h"

class RoomSlotRules {
public:
    // The slot number is one of the slots of the room's level row for the floor's level; a floor
    // without such a row opens none.
    static bool IsSlotOpen(const RoomManager::RoomFloorData& floor, std::int32_t slot);

    // A workshop worker: no production, the item in the making, or the item ready.
    enum class Production { None, Running, Ready };
    struct ProductionView {
        Production state = Production::None;
        std::int64_t secondsLeft = 0;  // while running, at least 1
        float slider = 0;              // the seconds left of the recipe's need time
        std::int32_t price = 0;        // rubies to finish it now ("PRODUCT_ITEM_ACCEL_...")
        std::int32_t itemId = 0;       // the recipe's product
    };
    // A worker whose production runs on a recipe the tables lack has none (a warning says so).
    static ProductionView ProductionOf(const CharacterManager::CharacterOwn& worker, std::int64_t now);

    // A rest-room worker: full, or the seconds until it is and their price ("HP_CURE_ACCEL_...").
    struct CureView {
        bool full = true;
        std::int64_t secondsLeft = 0;
        std::int32_t price = 0;
    };
    static CureView HpCureOf(const CharacterManager::CharacterOwn& worker, std::int64_t now);

    // The inventory's used space is below its current level's capacity.
    static bool InventoryHasSpace();
    // The citizens at home are fewer than the shelter houses.
    static bool ShelterHasRoom();
};
