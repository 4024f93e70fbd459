#pragma once
// The lobby's requests of the battle modes: PvP search, raid start and end (with its report), the
// weekly ranks, the invasion start, the endless tower's ranks and best clearer, and the start and
// end of monster defence. Each fills its body, keys in this order, and queues it as a play request
// with the loading panel; the answers go to LobbyBattleAnswers and PvPControlAnswers.
#include <cstdint>
#include <vector>

#include "platform/JsonMap.h"

class LobbyBattleRequests {
public:
    // "pvp/match" {"ad": the search is paid with an ad (PvPManager isAdPVP)}.
    static void PvPMatching();
    // "pvp/battleStart" {"characterSrls": the lobby's chosen citizens, in the order chosen}.
    static void PvPBattleStart();
    // "pvp/battleEnd": the raid report (RaidReport).
    static void PvPBattleEnd();
    // The raid report: {"isWin": the attacker's result, "gateHp": the defender's gate at the end
    // (a gate brought down to 0 counts, and is kept, as 1), "characterPerSrl": {serial: {"hp",
    // "rp"}} per raider in line-up order, "report": {"randomSeed", "isWin": the defender's result,
    // "striker": the raiders as saved at the start, "strikerName": the player's nickname,
    // "enemy": the defender as kept at the start}}.
    static platform::JsonMap RaidReport();
    // "pvp/getWeeklyRank" {}.
    static void GetPvPRank();
    // "occupation/captureStart" {"id"}.
    static void InvasionStart(std::int32_t id);
    // "infinityExplore/getInfinityRank" {}.
    static void GetInfinityShelterInfo();
    // "infinityExplore/getHighFloorPlayer" {"isAD" 0 or 1, "mapId", "shownCharacter" as given}.
    static void GetInfinityShelterClearCharacterInfo(std::int32_t mapID, const std::vector<std::int32_t>& shownCharacter,
                                                     std::int32_t isAd);
    // "monsterDefence/start" {"stageId": the player's monster-defence stage, "ad"}.
    static void MonsterDefenceStart(bool isAd);
    // "monsterDefence/exit" {"isWin"}.
    static void MonsterDefenceExit(bool isWin);
};
