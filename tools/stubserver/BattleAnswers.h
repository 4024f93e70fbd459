#pragma once
// The battle paths of a stored account: the PvP raid (search, start, the raid report, the weekly
// ranks), the invasion of an occupation area, the endless tower and monster defence. The stand-in
// keeps no battle points, ranks or tower clears: the ranks answer empty and the tower's best
// clearer is never found. It keeps the occupation areas conquered and the one under way.
//
// Refusal types: kBadValue (a body value missing, of another type or out of range, a serial that
// is no citizen of the account, a raid report whose two results agree or whose gate is below 1, an
// area not in the table), kNotNow (no opponent to raid, a raider not at home or without HP, a
// monster-defence stage that is not the account's next, an area that is not the next to conquer,
// the end of an invasion that was not started), kShort (short of fuel or gold for an invasion),
// kNoClearUser (the tower floor's best clearer: nobody).
//
// The opponent of a raid is the first other account of the store (by serial). The raid report
// lowers each raider's HP and RP to what it reports (never raises them). An invasion starts on the
// next area to conquer for its fuel and its gold per citizen (grade 2); its end conquers the area
// and grants the area's rewards ("rewards"), or after a defeat leaves the citizens drawn for the
// penalty at HP 1 and RP 0, all in the request's one transaction. A won monster defence gives
// kClearGold gold ("clearRewards") and the defence's stage goes up.
#include <cstdint>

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
    static constexpr int kNoClearUser = 2;
    static constexpr std::int64_t kClearGold = 100;
    static constexpr std::int64_t kSeasonSeconds = 7 * 24 * 3600;

    using Json = stored::Json;

    // "pvp/match" {"ad"}: {"matched": the opponent, or null}.
    static Json Match(SqliteDb& db, StoredAccount& account, const Json& body);
    // "pvp/battleStart" {"characterSrls"}: {"updateCharacters": [], "enemy": the opponent's floors
    // and inside citizens}.
    static Json RaidStart(SqliteDb& db, StoredAccount& account, const Json& body);
    // "pvp/battleEnd": the raid report.
    static Json RaidEnd(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
    static Json WeeklyRank(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
    // "occupation/captureStart" {"id"}: the fuel and gold left in "global"."onUser".
    static Json InvasionStart(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
    // "occupation/captureEnd" {"isClear", after a defeat "penaltySrls"}.
    static Json InvasionEnd(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
    static Json TowerRank(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
    static Json TowerClearUser(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
    static Json DefenceStart(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
    static Json DefenceExit(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now);
};

}  // namespace stubserver
