#pragma once
// The battle paths of a stored account: the PvP raid (search, start, the raid report, the weekly
// ranks), the invasion of an occupation area, and monster defence (the endless tower: TowerAnswers). It keeps the occupation areas
// conquered and the one under way.
//
// Refusal types: kBadValue (a body value missing, of another type or out of range, a serial that
// is no citizen of the account, a raid report whose two results agree, whose gate is below 1 or
// whose raiders are not the raid's, an area not in the table), kNotNow (no opponent to raid, a
// raider not at home or without HP, no raid under way, a monster-defence stage that is not the
// account's next or has no row, today's free defences spent without an ad, a defence's end without
// its start, an area that is not the next to conquer, the end of an invasion that was not
// started), kShort (short of gold for a search, short of fuel or gold for an invasion).
//
// Raids (their standing in PvPRecord): a search finds the other account whose battle points are
// nearest the searcher's (the lower serial on a tie) and costs PVP_MATCHING_BASE_PRICE gold per
// citizen at home, or nothing when paid with an ad; the search count starts again
// MATCHING_REFRESH_HOUR_TIME hours after its first search. The raid starts on the account found,
// its raiders leaving their work slots. Its report, in one transaction: the raiders' HP and RP
// lowered to what it reports (never raised); a fallen gate gives the attacker kWinBP battle points
// and kStealPercent per cent of the defender's gold, and each raider takes one piece of one of the
// defender's stacks of items a raid may take ("isPillage", at no experience; in serial order) to
// carry home; the loser gives kLoseBP (never below
// 0). The defender's mailbox gets the report with its own battle-point change and its losses. An
// invasion starts on the next area to conquer for its fuel and its gold per citizen (grade 2); its
// end conquers the area and grants the area's rewards ("rewards"), or after a defeat leaves the
// citizens drawn for the penalty at HP 1 and RP 0, all in the request's one transaction. A won
// monster defence gives the stage's clear package ("clearRewards") and the defence's stage goes up;
// the client reports only the outcome of a run the server started (DefenceRecord), so a stage is
// cleared once per start, and past MONSTER_DEFENCE_TODAY_MAX starts a day only with "ad" true.
#include <cstdint>

#include "stubserver/DefenceRecord.h"
#include "stubserver/PvPRecord.h"
#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class BattleAnswers {
public:
    static constexpr int kBadValue = 1;
    static constexpr int kNotNow = 2;
    static constexpr int kShort = 3;
    static constexpr std::int32_t kWinBP = 20;
    static constexpr std::int32_t kLoseBP = 10;
    static constexpr std::int64_t kStealPercent = 10;

    using Json = stored::Json;

    // "pvp/match" {"ad"}: {"matched": the opponent, or null}; the gold and the search count in
    // "global"."onUser".
    static Json Match(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // "pvp/battleStart" {"characterSrls"}: {"updateCharacters": [], "enemy": the opponent's floors
    // and inside citizens}.
    static Json RaidStart(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                          std::int64_t now);
    // "pvp/battleEnd", the raid report: {"deltaBP", and after a fallen gate "rewardGold",
    // "takeItems"}; the gold, battle points and raid counts in "global"."onUser".
    static Json RaidEnd(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // "pvp/getWeeklyRank" {}: the season's end, its top five, the account's own rank, and once
    // after a season it fought in has ended "prevSeasonRewards" with the rewards of its bracket
    // (given in the same transaction).
    static Json WeeklyRank(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                           std::int64_t now);
    // The account's PvP keys of the login answer's "user": raids open ("isMatchAllow"), its battle
    // points, raids won and lost, the searches of the present refresh period, and no shield.
    static void LoginUser(SqliteDb& db, std::int64_t account, Json& user, std::int64_t now);
    // "occupation/captureStart" {"id"}: the fuel and gold left in "global"."onUser".
    static Json InvasionStart(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
    // "occupation/captureEnd" {"isClear", after a defeat "penaltySrls"}.
    static Json InvasionEnd(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
    // "monsterDefence/start" {"stageId", "ad"}: the run of the account's stage starts; today's
    // count in "global"."onUser"."MonsterDefenceSearchCnt".
    static Json DefenceStart(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                             std::int64_t now);
    // "monsterDefence/exit" {"isWin"}: the run ends; a win gives the stage's clear package
    // ("clearRewards", the currencies in "global"."onUser") and the next "stageId".
    static Json DefenceExit(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                            std::int64_t now);
};

}  // namespace stubserver
