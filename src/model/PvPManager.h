#pragma once
// The state of PvP raids that outlives a panel or a scene change: the opponent of the last search,
// the opponent's shelter rebuilt for a raid (new floor and citizen records made from the player's
// floor templates and the answer), the raiders, the seeded generator that decides every chance of
// a raid, the outcome of the last raid and the weekly ranking. A plain single instance, dropped at
// login.
//
// The parsers take the answer's "ret" of "pvp/match", "pvp/battleStart", "pvp/battleEnd" and
// "pvp/getWeeklyRank" (the first and third also a mailed raid report, for a replay). Each gives
// false, with an error line naming the key and nothing changed, when a required key is missing or
// not of its kind.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SeededRandom.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

class PvPManager : public SingleInstance<PvPManager> {
public:
    // The opponent offered by a search.
    struct PvPUserData {
        std::int32_t m_iUserSrl = 0;
        std::string m_strName;
        std::int32_t m_iCitizenCount = 0;  // inside citizens
        std::int32_t m_iGold = 0;
        std::int32_t m_iRoomCount = 0;
        std::int32_t m_iGateLevel = 0;
        std::int32_t m_iGateCitizenCount = 0;  // on gate duty
        std::int32_t m_iBP = 0;
    };

    // One row of the weekly ranking.
    struct RankData {
        std::int32_t m_iRank = 0;  // 0: no rank yet
        std::int32_t m_iBp = 0;
        std::int32_t m_iSrl = 0;
        std::string m_strName;
        std::int32_t m_iNationCode = 0;
    };

    // The player's final rank of a season that has ended.
    struct PrevSeasonRankData {
        std::int32_t m_iRank = 0;
        std::int32_t m_iBp = 0;
    };

    // A new generator of that seed replaces the old one.
    void SetSeed(std::int32_t iSeed);
    std::int32_t GetSeed() const { return m_iSeed; }
    // One draw each: an integer from iMin to iMax (the maximum included), a float from fMin to fMax.
    std::int32_t RandomRange(std::int32_t iMin, std::int32_t iMax) { return m_pRandom.Range(iMin, iMax); }
    float RandomRange(float fMin, float fMax) { return m_pRandom.Range(fMin, fMax); }

    // "pvp/match": the opponent of "matched", or none when it is null or missing (also, with an
    // error line, when it does not read).
    bool ParsePvPMatchingData(const TovikJson::JsonObjectCollection& pData);
    // "pvp/battleStart", or a raid report: the player's citizens of "updateCharacters" take their
    // HP and experience; the opponent's floors are built from the floor templates with the levels
    // of "enemy"."shelterFloors", its inside citizens of "enemy"."characters" placed in their work
    // slots in array order, the gate HP summed over its unlocked floors, and m_pEnemyData kept for
    // the report.
    bool ParsePvPAttackData(const TovikJson::JsonObjectCollection& pData);
    // The raiders in the server's citizen form, into m_pMyStrikers.
    void SaveStrikers();
    // "pvp/battleEnd" (isLive) or a raid report: the battle-point change, and for the side that
    // lost its gold and items (a replay's "isWin" is the defender's and becomes m_isWin).
    bool ParsePvPBattleEnd(const TovikJson::JsonObjectCollection& pData, bool isLive);
    // "pvp/getWeeklyRank": the season's end, its top ranks sorted by rank, the player's own rank
    // and best battle points, and the rank of a season that has ended.
    bool ParsePvPRankData(const TovikJson::JsonObjectCollection& data);

    std::optional<PvPUserData> m_pMachedData;  // none before a search, when nobody was found and after a raid
    PlayerManager::CharacterList m_lCharacterList;  // the opponent's inside citizens
    PlayerManager::CharacterList m_lExploreList;    // those of them queued at the gate
    PlayerManager::CharacterList m_lWaitCharList;   // stays empty: only inside citizens are read
    RoomManager::FloorList m_lRoomFloorData;        // the opponent's floors
    // In line-up order: the player's own records in a live raid, records of the report in a replay.
    PlayerManager::CharacterList m_lBattleUnitList;
    std::int32_t m_iGateHp = 0;
    SeededRandom m_pRandom{0};
    std::int32_t m_iSeed = 0;
    bool m_isWin = false;                // seen from the attacker: the gate fell
    platform::JsonList m_pMyStrikers;    // the raiders at the start of a live raid
    platform::JsonMap m_pEnemyData;      // {"characters", "shelterFloors", "gateHp"} at the start of a live raid
    std::string m_strStrikerName;        // the attacker, in a replay
    std::int32_t m_isRewardGold = 0;     // won (live) or lost (replay)
    std::int32_t m_iResultDeltaBP = 0;
    bool m_isResultDeltaBP = false;      // the answer or report carried a change
    // Item id to count taken, in the order the items first came.
    std::vector<std::pair<std::int32_t, std::int32_t>> m_dStolenItemDic;
    std::vector<RankData> m_lNowSeasonTop5RankList;
    std::optional<RankData> m_pNowSeasonMyRank;
    std::int32_t m_iNowSeasonEndTs = 0;  // server seconds
    std::int32_t m_iMyBestBp = 0;
    std::optional<PrevSeasonRankData> m_pPrevSeasonRankData;  // waiting to be shown
    bool isAdPVP = false;  // the search in progress is paid with an ad

private:
    friend class SingleInstance<PvPManager>;
    PvPManager() = default;
};
