#pragma once
// The items as the item tables give them: items, workshop recipes, grade values, upgrade
// materials, and the suits, masks and bots with their level bonuses. Item and recipe records also
// carry a live field (collected, learned), set by server answers; the table loader gives it its
// starting value.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"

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

private:
    friend class SingleInstance<ItemManager>;
    ItemManager() = default;
};
