/*
 * Applies sales, fuel use, upgrades, decomposition and production to the player's item stacks and
 * answers questions about counts and levels. What the player gave up is read from the request,
 * what came back mostly from the answer. Changes to m_lItemInventory go through AddItems and
 * MinusItem, while sales, decomposition and production also raise mission counters. Upgrades of a
 * worn piece bypass the stacks and change the citizen instead.
 */
#include "model/InventoryManager.h"

#include <numeric>

#include "data/SceneController.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/CharacterManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"

namespace {

using TovikJson::JsonRead;
using Mission = MissionManager::MissionType;

void Count(Mission type, std::int32_t amount) { MissionManager::GetInst().IncreaseActiveMissionData(type, 0, amount, 0); }

// An unknown serial gives 0 instead of a failure, so the callers still count their general mission
// event.
std::int32_t ItemType(std::int64_t srl) {
    const auto row = ItemManager::GetInst().GetItemData(srl);
    return row ? row->m_iType : 0;
}

// One event, then the one of the item's equipment type (suit, mask, bot), if any.
void CountByType(Mission all, std::int32_t itemType, Mission suit, Mission mask, Mission bot) {
    Count(all, 1);
    switch (itemType) {
        case ItemManager::kTypeSuit: Count(suit, 1); break;
        case ItemManager::kTypeMask: Count(mask, 1); break;
        case ItemManager::kTypeBot: Count(bot, 1); break;
        default: break;
    }
}

}  // namespace

// Order and duplicates are kept: [[501, 2], [501, 1]] gives two entries, which the callers handle
// one after the other. A request without the list gives no entries.
InventoryManager::ItemCounts InventoryManager::RequestItems(const platform::JsonMap& request) {
    ItemCounts items;
    const auto list = JsonRead::List(request, "items");
    if (!list) return items;
    for (const platform::JsonValue& element : *list) {
        // An element that is no list becomes an empty one, so the size tests below keep pair[0]
        // and pair[1] from being read out of range.
        const platform::JsonList pair = element.IsList() ? element.AsList() : platform::JsonList();
        const auto srl = pair.Size() == 2 ? JsonRead::ToInt64(pair[0]) : std::nullopt;
        const auto count = pair.Size() == 2 ? JsonRead::ToInt(pair[1]) : std::nullopt;
        if (!srl || !count) {
            engine::Log::Warning("request items: skipped an element that is no [serial, count] pair");
            continue;
        }
        items.emplace_back(*srl, *count);
    }
    return items;
}

void InventoryManager::CountSold(std::int64_t srl, std::int32_t count) {
    // Sales count pieces, not requests: selling 5 masks adds 5 to SellItem and 5 to SellMask,
    // whereas CountByType adds 1 per event.
    Count(Mission::SellItem, count);
    switch (ItemType(srl)) {
        case ItemManager::kTypeMaterial: Count(Mission::SellMaterial, count); break;
        case ItemManager::kTypeSuit: Count(Mission::SellCloth, count); break;
        case ItemManager::kTypeMask: Count(Mission::SellMask, count); break;
        case ItemManager::kTypeBot: Count(Mission::SellBot, count); break;
        default: break;
    }
}

const InventoryManager::InventoryData* InventoryManager::GetInventoryData(std::int32_t level) const {
    for (const InventoryData& row : m_lInventoryDataList)
        if (row.m_iLevel == level) return &row;
    return nullptr;
}

// Takes the last row without comparing levels, so the table must be in ascending level order. An
// empty table gives 0.
std::int32_t InventoryManager::GetMaxLevel() const { return m_lInventoryDataList.empty() ? 0 : m_lInventoryDataList.back().m_iLevel; }

std::int32_t InventoryManager::GetItemHaveCount(std::int32_t itemId) const {
    // Adds up all stacks of the id, so stacks of 3 and 4 give 7. The argument is matched with
    // m_iId, not with the serial that GetItem uses.
    return std::accumulate(m_lItemInventory.begin(), m_lItemInventory.end(), 0,
                           [&](std::int32_t sum, const auto& stack) { return stack->m_iId == itemId ? sum + stack->m_iCount : sum; });
}

std::int32_t InventoryManager::GetNowItemCount() const {
    return std::accumulate(m_lItemInventory.begin(), m_lItemInventory.end(), 0, [](std::int32_t sum, const auto& stack) {
        // Pieces are counted, not stacks, so a stack of 30 adds 30. Items without table data, or
        // whose row has m_isInven unset, take no part.
        return stack->tableData && stack->tableData->m_isInven ? sum + stack->m_iCount : sum;
    });
}

// The result shares the stack with the inventory, so a change made through it is seen there too.
std::shared_ptr<ItemManager::Item> InventoryManager::GetItem(std::int64_t srl) const {
    for (const auto& stack : m_lItemInventory)
        if (stack->m_iSrl == srl) return stack;
    return nullptr;
}

void InventoryManager::AddItems(std::int64_t srl, std::int32_t count) {
    PublicFunction::AddItem(m_lItemInventory, srl, count);
    // Runs after the item is in, so the lobby checks the new stock. Outside a scene with such a
    // host, Find gives null and the check is skipped.
    if (SceneHost* lobby = SceneController::Find<SceneHost>()) lobby->FloorUnlockStateCheck();
}

void InventoryManager::MinusItem(std::int64_t srl, std::int32_t count) { PublicFunction::RemoveItem(m_lItemInventory, srl, count); }

// ---- Answers ----

void InventoryManager::ParseSellsItem(const platform::JsonMap& request) {
    for (const auto& [srl, count] : RequestItems(request)) {
        MinusItem(srl, count);
        CountSold(srl, count);
    }
}

void InventoryManager::ParseFuelItems(const platform::JsonMap& request) {
    for (const auto& [srl, count] : RequestItems(request)) MinusItem(srl, count);
}

// False means solely that the answer has no new serial. A citizen that cannot be found still gives
// true, so ParseGradeUpItem goes on to report the outcome.
bool InventoryManager::ApplyUpgrade(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request,
                                    const char* path) {
    const platform::JsonMap ret = JsonRead::MapOf(answer);
    const auto newSrl = JsonRead::Int64(ret, "changeUpgradeItemId");
    if (!newSrl) {
        engine::Log::Warning(std::string(path) + ": the answer has no \"changeUpgradeItemId\"");
        return false;
    }
    // The presence of the key selects the worn-item path, not its value: an unreadable serial ends
    // there with nothing changed and does not fall through to the inventory.
    if (JsonRead::Find(request, "characterSrl")) {
        const auto srl = JsonRead::Int(request, "characterSrl");
        const auto citizen = srl ? CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, *srl) : nullptr;
        if (!citizen) return true;
        if (const auto update = JsonRead::Map(ret, "updateCharacter"))
            if (const auto rp = JsonRead::Int(*update, "rp")) citizen->m_iRp = *rp;
        // The worn piece changes its serial in place: no inventory stack takes part.
        if (*newSrl != 0) CharacterManager::ReplaceEquipItem(*citizen, *newSrl);
        return true;
    }
    // A serial of 0 stands for no new item. With 0 in the answer and "upgradeItem" 7001 in the
    // request, nothing is added and 7001 becomes the last upgraded item.
    if (*newSrl != 0) {
        m_iLastUpgradedItemId = *newSrl;
        AddItems(*newSrl, 1);
    } else if (const auto target = JsonRead::Int64(request, "upgradeItem")) {
        m_iLastUpgradedItemId = *target;
    }
    return true;
}

void InventoryManager::ParseLevelUpItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    ApplyUpgrade(answer, request, "lobby/levelupItem");
}

void InventoryManager::ParseGradeUpItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    if (!ApplyUpgrade(answer, request, "lobby/upgradeItem")) return;
    const auto success = JsonRead::Int(JsonRead::MapOf(answer), "upgradeSuccess");
    // A missing "upgradeSuccess" is an empty optional, which does not equal 1, so the lobby is
    // told of a failure.
    if (SceneHost* lobby = SceneController::Find<SceneHost>()) lobby->SetGradeUpSuccessResult(success == 1);
}

void InventoryManager::ParseDecomposeItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    // Cleared before the request is checked, so a rejected call does not leave the previous picks
    // on show.
    m_lDecomposeItemList.clear();
    const auto srl = JsonRead::Int64(request, "id");
    if (!srl) {
        engine::Log::Warning("item/decompose: the request has no item \"id\"");
        return;
    }
    CountByType(Mission::DecomItem, ItemType(*srl), Mission::DecomCloth, Mission::DecomMask, Mission::DecomBot);
    MinusItem(*srl, 1);
    const auto picks = JsonRead::List(JsonRead::MapOf(answer), "pickItemIds");
    if (!picks) return;
    for (const platform::JsonValue& element : *picks) {
        const auto pick = JsonRead::ToInt64(element);
        if (!pick) {
            engine::Log::Warning("item/decompose: skipped a picked item that is no serial");
            continue;
        }
        AddItems(*pick, 1);
        // The pick is also recorded in the result list. This goes directly to PublicFunction,
        // because AddItems would put it into the inventory a second time.
        PublicFunction::AddItem(m_lDecomposeItemList, *pick, 1);
    }
}

void InventoryManager::ParseProductItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    const auto character = JsonRead::Map(JsonRead::MapOf(answer), "character");
    const auto startTs = character ? JsonRead::Int(*character, "shelterRoomTaskStartTs") : std::nullopt;
    const auto recipeId = JsonRead::Int(request, "itemRecipeId");
    const auto recipe = recipeId ? ItemManager::GetInst().GetItemRecipeData(*recipeId) : nullptr;
    // Both values are checked before anything changes, so a rejected answer neither resets the
    // worker nor adds the product.
    if (!startTs || !recipe) {
        engine::Log::Warning("shelterFloor/procFactoryCreateItem: no task start in the answer, or no recipe of the request");
        return;
    }
    const auto srl = JsonRead::Int(request, "characterSrl");
    // An unknown worker is no error: the slot reset is skipped, and the product is still added and
    // counted.
    if (const auto worker = srl ? CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, *srl) : nullptr) {
        worker->m_isSlotStart = false;
        worker->m_iSlotStartTime = *startTs;
        worker->m_iProductItemRecipeId = 0;
    }
    AddItems(recipe->m_iProductItemId, 1);
    CountByType(Mission::MakeItem, ItemType(recipe->m_iProductItemId), Mission::MakeCloth, Mission::MakeMask, Mission::MakeBot);
}
