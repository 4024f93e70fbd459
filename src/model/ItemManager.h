#pragma once
// The items as the item tables give them: items, workshop recipes, grade values, upgrade
// materials, and the suits, masks and bots with their level bonuses. Item and recipe records also
// carry a live field (collected, learned), set by server answers; the table loader gives it its
// starting value.
//
// An owned stack is an Item, named by a 64-bit serial: experience x 10000 + item id (the id below
// 10000; a serial below 10000 is an item with experience 0). Level, tier and stats are derived
// from the experience on every call, never stored. The player's lock marks on serials live in the
// stored settings under "<user serial>_LockItemID_<item serial>".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"
#include "platform/JsonList.h"

namespace engine {
class UiLabel;
}

class ItemManager : public SingleInstance<ItemManager> {
public:
    // One item (type 1 material, 2 suit, 3 mask, 4 bot).
    struct ItemData {
        std::int32_t m_iId = 0;  // below 10000
        std::int32_t m_iType = 0;
        std::int32_t m_iGrade = 0;
        std::int32_t m_iGradeLevel = 0;
        std::int32_t m_iUseGrade = 0;  // grade of the citizens that can wear it: 1 mutant, 2 citizen
        std::string m_strResName;
        IntGrid m_aDecomposeCountRate;  // [value, weight]
        IntGrid m_aDecomposeItemRate;   // [value, weight]
        bool m_isSell = false;
        bool m_isCollect = false;  // live
        bool m_isCollectionShow = false;
        bool m_isPillage = false;
        bool m_isEvent = false;  // collection-event item
        bool m_isAD = false;
        bool m_isDaily = false;
        bool m_isInven = false;  // takes a place in the inventory
        std::int32_t m_iGradesMaterialId = 0;
    };

    // One recipe of the workshop.
    struct ItemRecipeData {
        std::int32_t m_iId = 0;
        std::int32_t m_iRecipeIemId = 0;
        std::int32_t m_iProductItemId = 0;
        IntGrid m_aNeedItems;  // [item id, count]
        std::int32_t m_iNeedTime = 0;  // seconds
        std::int32_t m_iNeedGold = 0;
        bool m_isLock = true;  // live: not learned yet
    };

    // Sale and weight values of one (type, grade, grade level).
    struct ItemGrade {
        std::int32_t m_iId = 0;
        std::int32_t m_iType = 0;
        std::int32_t m_iGrade = 0;
        std::int32_t m_iGradeLevel = 0;
        std::int32_t m_iSellGold = 0;
        std::int32_t m_iClearRuby = 0;  // to take an equipped item off its citizen
        std::int32_t m_iSellFuel = 0;
        std::int32_t m_iExpWeight = 0;
        std::int32_t m_iMaterialExpWeight = 0;
        std::int32_t m_iGoldWeight = 0;
    };

    // What one upgrade step needs; id and item level together are the row's key.
    struct ItemGradeMaterial {
        std::int32_t m_iId = 0;
        std::int32_t m_iITemLevel = 0;
        IntGrid m_aNeedKitCount;  // [item id, count]
        std::int32_t m_iNeedGold = 0;
        std::int32_t m_iUpgradePer = 0;  // success chance in percent
    };

    struct ItemSuitData {
        std::int32_t m_iId = 0;
        std::int32_t m_iSuitItemId = 0;
        bool m_isSexSharing = false;  // one look for both sexes
        std::int32_t m_iCon = 0;
        std::int32_t m_iDex = 0;
        std::int32_t m_iLuck = 0;
        std::int32_t m_iStr = 0;
        std::int32_t m_iPlusSpeed = 0;
        std::int32_t m_iPlusRp = 0;
    };

    struct ItemMaskData {
        std::int32_t m_iId = 0;
        std::int32_t m_iMaskItemId = 0;
        std::int32_t m_iCon = 0;
        std::int32_t m_iDex = 0;
        std::int32_t m_iLuck = 0;
        std::int32_t m_iStr = 0;
        std::int32_t m_iPlusSpeed = 0;
        std::int32_t m_iPlusRp = 0;
    };

    struct ItemBotData {
        std::int32_t m_iId = 0;
        std::int32_t m_iBotItemId = 0;
        float m_fDetectRagne = 0;
        std::int32_t m_iAttackDamage = 0;
        float m_fAttackDelay = 0;  // seconds between attacks
        std::int32_t m_iMissileId = 0;
    };

    // The bonus of one (grade, level).
    struct ItemSuitLevelData {
        std::int32_t m_iGrade = 0;
        std::int32_t m_iLevel = 0;
        std::int32_t m_iPlusRp = 0;
    };
    struct ItemMaskLevelData {
        std::int32_t m_iGrade = 0;
        std::int32_t m_iLevel = 0;
        std::int32_t m_iPlusRp = 0;
    };
    struct ItemBotLevelData {
        std::int32_t m_iGrade = 0;
        std::int32_t m_iLevel = 0;
        std::int32_t m_iPlusDmg = 0;
    };

    // One owned stack.
    struct Item {
        std::int64_t m_iSrl = 0;
        std::int32_t m_iId = 0;
        std::int64_t m_iExp = 0;
        std::int32_t m_iCount = 0;
        std::shared_ptr<ItemData> tableData;  // null for serial 0 and for an id without a row

        Item() = default;
        // Stores serial and count, derives id and experience and looks the row up; serial 0 makes
        // an empty record.
        Item(std::int64_t srl, std::int32_t count);

        std::int32_t GetLevel() const;
        // The level within its tier of ten (1 to 10).
        std::int32_t GetUILevel() const;
        // Upgrade tier: levels 1 to 10 are tier 0, 11 to 20 tier 1, and so on (not the rarity).
        std::int32_t GetGrade() const;
        // Progress from the current level's start to the next, 0 to 1.
        float GetNextLvUpRate() const;
        // The same with addExp more experience, and the level it gives (the stack is unchanged).
        float GetNextLvUpRate(std::int32_t& level, std::int64_t addExp) const;
        // Experience and gold the stack gives and costs as upgrade material at its level.
        std::int32_t GetMaterialExp() const;
        std::int32_t GetGoldForMaterial() const;
        // The suit's or mask's RP; 0 for other types.
        std::int32_t GetRP() const;
        // A bot's damage per second; 0 for other types.
        float GetDPS() const;
    };
    // Stacks in a list (a citizen's equipment and loot, the inventory), one record per stack.
    using ItemList = std::vector<std::shared_ptr<Item>>;

    // The abilities one mask or suit gives.
    struct ItemStat {
        std::int32_t rp = 0;
        std::int32_t str = 0;
        std::int32_t dex = 0;
        std::int32_t con = 0;
        std::int32_t luck = 0;
        ItemStat operator+(const ItemStat& other) const {
            return {rp + other.rp, str + other.str, dex + other.dex, con + other.con, luck + other.luck};
        }
    };

    // (label, value) lines of an item's abilities.
    using AbilityDesc = std::vector<std::pair<std::string, std::string>>;

    // Item types (ItemData::m_iType).
    static constexpr std::int32_t kTypeMaterial = 1;
    static constexpr std::int32_t kTypeSuit = 2;
    static constexpr std::int32_t kTypeMask = 3;
    static constexpr std::int32_t kTypeBot = 4;

    // ---- The serial ----
    static constexpr std::int64_t kSerialIdBase = 10000;
    static std::int64_t GetExpOfSerial(std::int64_t srl) { return srl < kSerialIdBase ? 0 : srl / kSerialIdBase; }
    static std::int64_t MakeSerial(std::int64_t exp, std::int32_t id) { return exp * kSerialIdBase + id; }

    // ---- Lookups: the first row in table order, or null ----
    // By the item id of a serial or id; a miss also logs a warning.
    std::shared_ptr<ItemData> GetItemData(std::int64_t srlOrId) const;
    std::shared_ptr<ItemRecipeData> GetItemRecipeData(std::int32_t id) const;
    const ItemSuitData* GetSuitItemDataByItemId(std::int64_t srlOrId) const;
    const ItemMaskData* GetMaskItemDataByItemId(std::int64_t srlOrId) const;
    const ItemBotData* GetBotItemDataByItemId(std::int64_t srlOrId) const;
    const ItemSuitLevelData* GetSuitLevelData(std::int32_t grade, std::int32_t level) const;
    const ItemMaskLevelData* GetMaskLevelData(std::int32_t grade, std::int32_t level) const;
    const ItemBotLevelData* GetBotLevelData(std::int32_t grade, std::int32_t level) const;
    const ItemGrade* GetItemGrade(std::int32_t type, std::int32_t grade, std::int32_t gradeLevel) const;
    const ItemGradeMaterial* GetItemGradeMaterial(std::int32_t id, std::int32_t level) const;

    // ---- Rules ----
    // Total experience at which level passes; the experience a piece gives as material; the gold
    // term of using it as material. 0 without an "item_grades" row (and NextExp of level 0 is 0).
    std::int32_t GetNextExp(std::int32_t type, std::int32_t grade, std::int32_t gradeLevel, std::int32_t level) const;
    std::int32_t GetMaterialExp(std::int32_t type, std::int32_t grade, std::int32_t gradeLevel, std::int32_t level) const;
    std::int32_t GetGoldPriceForUpgrade(std::int32_t type, std::int32_t grade, std::int32_t gradeLevel, std::int32_t level) const;
    // The first level (1 to "ITEM_LEVEL_MAX") whose next-exp the experience has not reached; the
    // maximum when it has reached them all or the item has no "item_grades" row.
    std::int32_t GetLevel(std::int64_t srl, const ItemData* row = nullptr) const;
    std::int32_t GetLevelByExp(std::int64_t exp, const ItemData* row) const;
    // Level mod 10, but 10 for a remainder of 0 and for the maximum level.
    std::int32_t GetUILevel(std::int32_t level) const;
    std::int32_t GetMaxLevel() const;

    ItemStat GetMaskStat(std::int64_t srl, const ItemData* row = nullptr) const;
    ItemStat GetSuitStat(std::int64_t srl, const ItemData* row = nullptr) const;
    std::int32_t GetBotDamage(std::int64_t srl, const ItemData* row = nullptr, const ItemBotData* botRow = nullptr) const;

    // Nothing for an item without a row; an empty list for a type without abilities.
    std::optional<AbilityDesc> GetAbilityDesc(std::int64_t srl) const;
    // Writes the description into names and values (a line each), its last value alone into last
    // when that is given; without a description names and values are emptied.
    void SetAbilityDesc(std::int64_t srl, engine::UiLabel* names, engine::UiLabel* values, engine::UiLabel* last) const;

    // The text of "ITEM_" + item id.
    std::string GetItemName(std::int64_t srlOrId) const;
    // Listed in the collection book and not collected yet.
    bool isNewCollectItem(std::int64_t srlOrId) const;
    // Recipe ids (numbers or texts): those recipes are learned.
    void ParseRecipeData(const platform::JsonList& recipeIds);

    // The player's lock mark of a serial. The stored key is built from digits only: a user serial
    // or item serial that is not plain digits is refused with a warning (not stored; reads as
    // unlocked).
    void SetLockItem(std::int64_t srl, bool isLock) const;
    bool IsLockItem(std::int64_t srl) const;
    // "<user serial>_LockItemID_<serial>", or nothing when either part is not plain digits.
    static std::optional<std::string> LockItemKey(const std::string& userSrl, std::int64_t srl);

    std::vector<std::shared_ptr<ItemData>> m_lItemDataList;
    std::vector<std::shared_ptr<ItemRecipeData>> m_lItemRecipeDataList;
    std::vector<ItemGrade> m_lItemGrade;
    std::vector<ItemGradeMaterial> m_lItemGradeMat;
    std::vector<ItemSuitData> m_lItemSuitDataList;
    std::vector<ItemSuitLevelData> m_lItemSuitLevelDataList;
    std::vector<ItemMaskData> m_lItemMaskDataList;
    std::vector<ItemMaskLevelData> m_lItemMaskLevelDataList;
    std::vector<ItemBotData> m_lItemBotDataList;
    std::vector<ItemBotLevelData> m_lItemBotLevelDataList;
    // Recipes learned by the last run report.
    std::vector<std::shared_ptr<ItemRecipeData>> m_lNewItemRecipeDataList;

private:
    // Weight x S(level) of the row's weight field; 0 without a row.
    std::int64_t CurveValue(const ItemData* row, std::int32_t ItemGrade::*weight, std::int32_t level) const;
    friend class SingleInstance<ItemManager>;
    ItemManager() = default;
};
