#pragma once
// The exploration maps, their themes and the unlock conditions of maps, as the tables give them.
// Map and theme records also carry the player's live state of them, set by server answers; the
// table loader gives those fields their starting values.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"

class MapManager : public SingleInstance<MapManager> {
public:
    struct MapData {
        std::int32_t m_iId = 0;
        std::int32_t m_iNextId = 0;
        std::string m_strName;
        std::int32_t m_iThemaId = 0;
        bool m_isActive = false;
        std::vector<std::int32_t> m_aChallengeRecordData;  // seconds; the first is the goal time
        std::int32_t m_iNowChallengeRecord = 0;            // live: best challenge time
        std::int32_t m_iNowStar = 0;                       // live: challenge stars
        std::vector<std::int32_t> m_aChallengeJob;
        std::vector<std::int32_t> m_aChallengeLockPrepareBuff;
        std::int32_t m_iChallengeMask = 0;  // item serials a challenge run requires
        std::int32_t m_iChallengeSuit = 0;
        std::int32_t m_iChallengeBot = 0;
        bool m_isLock = true;    // live
        bool m_isClear = false;  // live
        std::vector<std::int32_t> m_aUnlockCondition;  // ids of unlock condition rows
        std::int32_t m_iUnlockGold = 0;
        bool m_isDefault = false;  // unlocked from the start
        std::int32_t m_iLevel = 0;
        std::vector<std::int32_t> m_aStageData;  // stage ids of a run, in order
        std::int32_t m_iAdBoxRate = 0;           // percent
        IntGrid m_aAdBoxSetRate;                 // [value, weight]
        std::int32_t m_iBossRate = 0;            // percent
        std::int32_t m_iBossId = 0;
        std::int32_t m_iBossClearPackageId = 0;
        IntGrid m_aFirstClearItemCntRate;  // [count, weight], boss beaten on a map not cleared yet
        IntGrid m_aFirstClearItemSetRate;  // [item id, weight]
        IntGrid m_aSecondClearItemCntRate;  // the same on a cleared map
        IntGrid m_aSecondClearItemSetRate;
    };

    // One challenge reward of a theme.
    struct ChallengeRewardData {
        std::int32_t m_iId = 0;
        std::int32_t m_iStar = 0;
        std::int32_t m_iRewardType = 0;
        std::int32_t m_iRewardRefId = 0;
        std::int32_t m_iRewardRef = 0;
        bool m_isGet = false;  // live
    };

    // A theme of maps; the AE fields belong to the theme's automatic expedition.
    struct ThemaData {
        std::int32_t m_iId = 0;
        std::string m_strName;
        std::vector<std::int32_t> m_aItemBoxIds;
        std::vector<std::int32_t> m_aBuffBoxIds;
        bool m_isClear = false;  // live
        std::vector<std::int32_t> m_aAEJobIds;
        std::int32_t m_iAEDamageValue = 0;
        std::int32_t m_iAEEventDelayTs = 0;
        std::int32_t m_iAEFuel = 0;
        std::int32_t m_iAEGold = 0;
        std::int32_t m_iAECharacterSrl = 0;       // live
        std::int32_t m_iAECharacterState = 0;     // live
        std::int32_t m_iAEStartTs = 0;            // live
        std::int32_t m_iAERefreshTs = 0;          // live
        std::int32_t m_iAERetrunCompleteTs = 0;   // live
        std::int32_t m_iAETotalExploreTs = 0;     // live
        std::int32_t m_iAERevivalRuby = 0;
        std::vector<ChallengeRewardData> m_lChallengeRewardData;
    };

    struct UnlockConditionData {
        std::int32_t m_iId = 0;
        std::int32_t m_iType = 0;
        std::int32_t m_iRefId = 0;
        std::int32_t m_iRef = 0;
    };

    // An ad box met in a run ("ingame_ad_boxs").
    struct InGameAdBoxData {
        std::int32_t m_iId = 0;
        std::string m_strResName;
        IntGrid m_aAddBuffPackSetRate;  // [buff pack id, weight]
    };

    // The first row of that id, or null.
    std::shared_ptr<MapData> GetMapData(std::int32_t id) const;
    std::shared_ptr<ThemaData> GetMapThemaData(std::int32_t id) const;

    // "maps" rows, then "maps_infinity" rows.
    std::vector<std::shared_ptr<MapData>> m_lMapDataList;
    std::vector<std::shared_ptr<ThemaData>> m_lThemaDataList;
    std::vector<UnlockConditionData> m_lUnlockConditionDataList;
    std::vector<InGameAdBoxData> m_lInGameAdBoxDataList;

private:
    friend class SingleInstance<MapManager>;
    MapManager() = default;
};
