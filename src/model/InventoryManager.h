#pragma once
// The inventory: the levels with their capacity and upgrade price, the player's owned stacks
// outside of citizens (one per serial in order of first arrival), the pieces of the last
// decomposition and the serial of the last levelled or upgraded item. Its parsers apply the answers
// of selling, fuel making, the workshop's level-up and grade-up, decomposing and the factory.
//
// The inventory never enforces its capacity: additions always succeed, and the panels compare the
// pieces in use with the capacity of the current level before they act.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "model/ItemManager.h"
#include "platform/JsonMap.h"

class InventoryManager : public SingleInstance<InventoryManager> {
public:
    // One level ("inventory_levels").
    struct InventoryData {
        std::int32_t m_iLevel = 0;
        std::int32_t m_iCount = 0;    // capacity at this level
        std::int32_t m_iUpgrade = 0;  // rubies to upgrade to the next level
    };

    // What the inventory asks of the lobby. LobbyScene_Controller on "SceneController" implements
    // it, so these reach the lobby only while it is the current scene.
    class SceneHost {
    public:
        virtual ~SceneHost() = default;
        // Owned items take part in floor unlock conditions: the lobby checks its floors again.
        virtual void FloorUnlockStateCheck() = 0;
        // Whether the last grade-up succeeded, for the workshop panel's result view.
        virtual void SetGradeUpSuccessResult(bool success) = 0;
    };

    // A request's "items": [serial, count] pairs as the request builder stored them; elements that
    // are not such a pair are skipped with a warning.
    using ItemCounts = std::vector<std::pair<std::int64_t, std::int32_t>>;
    static ItemCounts RequestItems(const platform::JsonMap& request);
    // The sell missions of count pieces of that serial: SellItem, and the one of its item's type.
    static void CountSold(std::int64_t srl, std::int32_t count);

    // The row of that level, or null.
    const InventoryData* GetInventoryData(std::int32_t level) const;
    // The level of the last row; 0 without rows.
    std::int32_t GetMaxLevel() const;
    // Pieces of that item id over all its stacks, whatever their experience.
    std::int32_t GetItemHaveCount(std::int32_t itemId) const;
    // Pieces that take room: those of items whose row has m_isInven.
    std::int32_t GetNowItemCount() const;

    // The stack of that serial, or null.
    std::shared_ptr<ItemManager::Item> GetItem(std::int64_t srl) const;
    // Adds to the stack of that serial (or starts one), then lets the lobby, when it is the
    // current scene, check its floor unlocks again.
    void AddItems(std::int64_t srl, std::int32_t count);
    // Takes from the stack of that serial, dropping it at 0 or below; a serial not held is ignored.
    void MinusItem(std::int64_t srl, std::int32_t count);

    // Answers. The request is the body that was sent; its "items" and single values are read back
    // as the builder stored them.
    // "item/sells" and "lobby/createFuels" of inventory items (no "characterSrl"): the pieces leave.
    void ParseSellsItem(const platform::JsonMap& request);
    void ParseFuelItems(const platform::JsonMap& request);
    // "lobby/levelupItem" and "lobby/upgradeItem": a worn target (the request's "characterSrl") is
    // replaced on its citizen by the new serial, an inventory target is recorded as the last
    // upgraded item (one piece of a new serial joins the inventory). Nothing leaves: the workshop
    // took the target and the materials when they entered its slots.
    void ParseLevelUpItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    void ParseGradeUpItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "item/decompose": one piece of "id" leaves, the answer's "pickItemIds" arrive (and are listed).
    void ParseDecomposeItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "shelterFloor/procFactoryCreateItem": the worker's task ends and one piece of the recipe's
    // product arrives.
    void ParseProductItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);

    std::vector<InventoryData> m_lInventoryDataList;
    ItemManager::ItemList m_lItemInventory;
    ItemManager::ItemList m_lDecomposeItemList;  // what the last decomposition produced
    std::int32_t m_iNowInventoryLevel = 0;       // from the login answer and the "global" block
    std::int64_t m_iLastUpgradedItemId = 0;

private:
    // The level-up and grade-up answers' common steps; false when the answer lacks its new serial.
    bool ApplyUpgrade(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request, const char* path);

    friend class SingleInstance<InventoryManager>;
    InventoryManager() = default;
};
