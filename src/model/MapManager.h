#pragma once
// The exploration maps, their themes and the unlock conditions of maps, as the tables give them.
// Map and theme records also carry the player's live state of them, set by server answers; the
// table loader gives those fields their starting values.
//
// The rules answer whether a map may be unlocked or challenged and which map is the furthest open
// one; the parsers apply the map, challenge-reward and automatic-expedition answers. The client
// never computes an expedition's state: the themes take what the answers carry.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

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

    // One expedition of an "autoExplore/check" request.
    struct AutoExploreInfo {
        std::int32_t m_iCharacterSrl = 0;
        std::int32_t m_iThemaId = 0;
    };

    // Play types of a run (selectPlayType).
    static constexpr std::int32_t kPlayNormal = 1;
    static constexpr std::int32_t kPlayChallenge = 2;
    static constexpr std::int32_t kPlayTower = 3;
    // The first map of the main line.
    static constexpr std::int32_t kFirstMapId = 100;

    // ---- Lookups: the first row of that id, or null ----
    std::shared_ptr<MapData> GetMapData(std::int32_t id) const;
    std::shared_ptr<ThemaData> GetMapThemaData(std::int32_t id) const;
    const UnlockConditionData* GetUnlockConditionData(std::int32_t id) const;
    const InGameAdBoxData* GetInGameAdBoxData(std::int32_t id) const;

    // ---- Rules ----
    // Every unlock condition of the map is met (a map without conditions passes); gold is the
    // caller's test.
    bool IsUnlockConditionCheck(const MapData& map) const;
    // One condition: unlocked floors of a room (any room for 0), floor upgrades, missions cleared,
    // mutants of a job cured; an unknown condition or kind is never met.
    bool ConditionCheck(std::int32_t conditionId) const;
    // What a condition counts now (unlocked floors, upgrades, missions cleared, mutants of the job
    // cured); none for an unknown kind or a job outside the cure list.
    std::optional<std::int32_t> ConditionCount(const UnlockConditionData& condition) const;
    // From map 100 along the next maps while they are unlocked: the last one reached.
    std::shared_ptr<MapData> GetLastOpenMapData() const;
    // From the map along the next maps while they are unlocked: the last one reached.
    std::shared_ptr<MapData> GetNextMapData(const std::shared_ptr<MapData>& map) const;
    // Marks clear every theme whose boss maps are all clear (a theme without boss maps too); a
    // theme never turns back.
    void ThemaClearCheck();
    // A boss map's challenge opens when it is clear; another map's when its next map is unlocked
    // or names no map.
    bool IsChallengeConditionCheck(const MapData& map) const;
    // Some theme's expedition holds the citizen.
    bool IsAutoExploreCharacter(std::int32_t characterSrl) const;

    // The selection for the next run and the expedition panels; an id of no row selects none.
    void SetNowSelectMap(std::int32_t id);
    void SetNowSelectThema(std::int32_t id);
    std::shared_ptr<MapData> GetNowSelectMap() const { return m_pNowSelectMap; }
    std::shared_ptr<ThemaData> GetNowSelectThema() const { return m_pNowSelectThema; }

    // ---- Answers ----
    // The login's "maps" ({"mapId", "isClear", "challengeTime", "star"}): those maps unlocked with
    // their progress; then the theme clear check.
    void ParseMapData(const platform::JsonList& maps);
    // The login's "challenge" ({"themaId", "challengeReward": [ids]}): rewards already taken.
    void ParseChallengeReward(const platform::JsonList& challenge);
    // "lobby/rewardChallenge": the request's reward row of its theme taken.
    void ParseChallengeReward(const platform::JsonMap& request);
    // "explore/unlockMap": the request's map unlocked; the last locked map reports "Achievement_8".
    void ParseUnlockMapData(const platform::JsonMap& request);
    // The login's "autoExplores": each expedition copied into its theme.
    void ParseAutoExploresData(const platform::JsonList& autoExplores);
    // "autoExplore/start" and "autoExplore/resurrection": the citizen updated and out of its slot,
    // then the expedition copied.
    void ParseAutoExploreStartData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "autoExplore/reExplore" and "autoExplore/return": the expedition copied.
    void ParseAutoExploreUpdateData(const TovikJson::JsonObjectCollection& answer);
    // "autoExplore/check": each listed expedition copied, its citizen updated with its loot.
    void ParseAutoExploresUpdateData(const TovikJson::JsonObjectCollection& answer);
    // "autoExplore/end" and "autoExplore/fastReturn": the citizen walks home and queues at the gate;
    // its theme is freed.
    void ParseAutoExploreEndData(const platform::JsonMap& request);
    // "autoExplore/giveup": the same, the citizen back with HP 1 and nothing carried.
    void ParseAutoExploreGiveupData(const platform::JsonMap& request);

    // "maps" rows, then "maps_infinity" rows.
    std::vector<std::shared_ptr<MapData>> m_lMapDataList;
    std::vector<std::shared_ptr<ThemaData>> m_lThemaDataList;
    std::vector<UnlockConditionData> m_lUnlockConditionDataList;
    std::vector<InGameAdBoxData> m_lInGameAdBoxDataList;
    std::shared_ptr<MapData> m_pNowSelectMap;
    std::shared_ptr<ThemaData> m_pNowSelectThema;
    std::int32_t selectPlayType = 0;

private:
    // The theme of that id's expedition fields from an "autoExplore" object; false when the object
    // names no theme of the list.
    bool CopyAutoExplore(const platform::JsonMap& autoExplore);
    // The citizen back from its expedition: queued at the gate, its theme freed.
    void EndAutoExplore(const platform::JsonMap& request, bool gaveUp);

    friend class SingleInstance<MapManager>;
    MapManager() = default;
};
