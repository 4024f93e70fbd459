/*
 * Derives the room panel's slot, production and healing figures from a worker's stored slot start
 * and the caller's clock, so nothing has to tick between two calls. Ruby prices come from
 * RubyAccel, fed with the seconds left. The two space checks compare current counts with their
 * limits.
 */
#include "citizens/RoomSlotRules.h"

#include <algorithm>
#include <string>

#include "citizens/RubyAccel.h"
#include "data/GlobalManager.h"
#include "engine/core/Log.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"

bool RoomSlotRules::IsSlotOpen(const RoomManager::RoomFloorData& floor, std::int32_t slot) {
    const RoomManager::RoomLevelData* level = RoomManager::GetInst().GetRoomNowLevelData(floor);
    return level && std::find(level->m_aSlot.begin(), level->m_aSlot.end(), slot) != level->m_aSlot.end();
}

RoomSlotRules::ProductionView RoomSlotRules::ProductionOf(const CharacterManager::CharacterOwn& worker, std::int64_t now) {
    ProductionView view;
    // The untouched view already means no production, with every number 0.
    if (!worker.m_isSlotStart) return view;
    const auto recipe = ItemManager::GetInst().GetItemRecipeData(worker.m_iProductItemRecipeId);
    if (!recipe) {
        engine::Log::Warning("citizen " + std::to_string(worker.m_iId) + " makes recipe " +
                             std::to_string(worker.m_iProductItemRecipeId) + ", which the recipe table lacks");
        return view;
    }
    // Set ahead of the time test, so the product is known both while it is being made and when it
    // is ready.
    view.itemId = recipe->m_iProductItemId;
    // With a need time of 300 and a start at 1000, now = 1120 leaves 180 seconds and a slider of
    // 0.6, and now = 1300 is ready.
    if (now - worker.m_iSlotStartTime >= recipe->m_iNeedTime) {
        view.state = Production::Ready;
        return view;
    }
    view.state = Production::Running;
    view.secondsLeft = recipe->m_iNeedTime + worker.m_iSlotStartTime - now;
    view.slider = static_cast<float>(view.secondsLeft) / static_cast<float>(recipe->m_iNeedTime);
    view.price = RubyAccel::Price("PRODUCT_ITEM_ACCEL_RUBY", "PRODUCT_ITEM_ACCEL_SECOND", view.secondsLeft);
    return view;
}

RoomSlotRules::CureView RoomSlotRules::HpCureOf(const CharacterManager::CharacterOwn& worker, std::int64_t now) {
    const CharacterManager& characters = CharacterManager::GetInst();
    const std::int32_t max = characters.GetMaxHp(worker);
    if (characters.GetNowHp(worker) >= max) return {};
    const std::int64_t perPoint = GlobalManager::GetInst().GetConstValue_Int("HP_ONE_CURE_BY_SECOND");
    // The end is counted from the stored HP and the slot's start: maximum 100, HP 70 and 10
    // seconds a point from 1000 end at 1300, so 180 seconds are left at 1120. An end already
    // passed gives 0, not a negative time.
    const std::int64_t left = std::max<std::int64_t>(worker.m_iSlotStartTime + perPoint * (max - worker.m_iHp) - now, 0);
    return {.full = false, .secondsLeft = left, .price = RubyAccel::Price("HP_CURE_ACCEL_RUBY", "HP_CURE_ACCEL_SECOND", left)};
}

bool RoomSlotRules::InventoryHasSpace() {
    const InventoryManager& inventory = InventoryManager::GetInst();
    const InventoryManager::InventoryData* level = inventory.GetInventoryData(inventory.m_iNowInventoryLevel);
    // A count equal to the capacity is full, and a level without a row has no space.
    return level && inventory.GetNowItemCount() < level->m_iCount;
}

bool RoomSlotRules::ShelterHasRoom() {
    // Strictly below the limit, so there is a place for one more.
    return CharacterManager::GetInst().GetNowCharacterCount(CharacterManager::kGradeCitizen) <
           RoomManager::GetInst().GetCitizenMaxCount();
}
