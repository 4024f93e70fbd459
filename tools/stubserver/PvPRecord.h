#pragma once
// An account's PvP standing, kept in the store's "pvp" table beside the account's own rows (one row
// per account, made on first use): the season's battle points and whether the account fought this
// season, the best battle points, the raids won and lost, the searches of the present refresh
// period, the opponent of the last search, the raid under way (its target, its raiders and the
// shelter the attacker was shown), and the rank of an ended season waiting to be answered.
//
// Seasons are weeks of server time (season n runs from n x kSeasonSeconds). A season ends for the
// whole store at the first PvP request after its end (EndSeasons): each account that fought in it
// keeps its final rank, and every account starts the new season at 0 battle points.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stubserver/SqliteDb.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class PvPRecord {
public:
    using Json = stored::Json;
    static constexpr std::int64_t kSeasonSeconds = 7 * 24 * 3600;

    // One row of a season's ranking.
    struct Rank {
        std::int64_t account = 0;
        std::int32_t bp = 0;
        std::int32_t rank = 0;  // from 1
    };

    std::int64_t account = 0;
    std::int64_t season = 0;
    std::int32_t bp = 0, bestBp = 0;
    bool ranked = false;  // raided or was raided this season
    std::int32_t winCnt = 0, loseCnt = 0;
    std::int32_t searchCnt = 0;
    std::int64_t searchResetTs = 0;  // server seconds from which searchCnt starts again
    std::int64_t matchSrl = 0;   // the opponent of the last search; 0 none
    std::int64_t raidTarget = 0;  // the account raided by the raid under way; 0 none
    std::vector<std::int32_t> raiders;  // its raiders, in line-up order
    Json raidEnemy;                     // the "enemy" its start answered ({"characters", "shelterFloors"})
    std::optional<Rank> prevSeason;     // the final rank of an ended season, until answered

    static std::int64_t SeasonOf(std::int64_t now) { return now / kSeasonSeconds; }
    static std::int64_t SeasonEnd(std::int64_t season) { return (season + 1) * kSeasonSeconds; }

    // The account's row, or a fresh standing of the season of now.
    static PvPRecord Load(SqliteDb& db, std::int64_t account, std::int64_t now);
    void Save(SqliteDb& db) const;
    // Ends every season before now's: the accounts that fought in one keep their final rank
    // (prevSeason), and every row starts now's season at 0 battle points, not ranked.
    static void EndSeasons(SqliteDb& db, std::int64_t now);
    // The accounts that fought in the season, by battle points (most first), then by serial.
    static std::vector<Rank> Ranking(SqliteDb& db, std::int64_t season);
};

}  // namespace stubserver
