/*
 * Moves an account's PvP standing between its table row and memory, and closes past seasons for
 * the whole table. Load and Save depend on one shared column list, so their positions must agree.
 * EndSeasons ranks each past season through Ranking and then resets the rows. Load does no
 * rollover itself: a row read before EndSeasons has run still carries its old season and points.
 */
#include "stubserver/PvPRecord.h"

#include <limits>

namespace stubserver {
namespace {

// Load reads these by position from 0, while Save binds them from ?2 because ?1 is the account:
// raiders is column 10 there and ?12 here.
constexpr const char* kColumns =
    "season, bp, best_bp, ranked, win_cnt, lose_cnt, search_cnt, search_reset_ts, match_srl, raid_target, raiders, raid_enemy, "
    "prev_rank, prev_bp";

std::int32_t Int32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw SqliteDb::Error("a stored PvP value is out of range: " + std::to_string(value));
    return static_cast<std::int32_t>(value);
}

}  // namespace

PvPRecord PvPRecord::Load(SqliteDb& db, std::int64_t account, std::int64_t now) {
    PvPRecord r;
    r.account = account;
    r.season = SeasonOf(now);
    SqliteDb::Statement s = db.Prepare(std::string("SELECT ") + kColumns + " FROM pvp WHERE account = ?1");
    s.Bind(1, account);
    // Without a row the defaults stand, with the season of now; nothing is stored until Save.
    if (!s.Step()) return r;
    r.season = s.Int(0);
    r.bp = Int32(s.Int(1));
    r.bestBp = Int32(s.Int(2));
    r.ranked = s.Int(3) != 0;
    r.winCnt = Int32(s.Int(4));
    r.loseCnt = Int32(s.Int(5));
    r.searchCnt = Int32(s.Int(6));
    r.searchResetTs = s.Int(7);
    r.matchSrl = s.Int(8);
    r.raidTarget = s.Int(9);
    // With exceptions off, broken text parses to a discarded value, which is no array and so
    // reaches the throw.
    const Json raiders = Json::parse(s.Text(10), nullptr, false);
    if (!raiders.is_array()) throw SqliteDb::Error("the raiders of account " + std::to_string(account) + " are stored damaged");
    for (const Json& srl : raiders)
        if (const auto value = stored::ToInt32(srl)) r.raiders.push_back(*value);
    if (!s.IsNull(11)) {
        r.raidEnemy = Json::parse(s.Text(11), nullptr, false);
        if (r.raidEnemy.is_discarded()) throw SqliteDb::Error("the raid of account " + std::to_string(account) + " is stored damaged");
    }
    // prev_rank alone decides whether a rank is waiting, as Save writes both columns or neither.
    if (!s.IsNull(12)) r.prevSeason = Rank{account, Int32(s.Int(13)), Int32(s.Int(12))};
    return r;
}

void PvPRecord::Save(SqliteDb& db) const {
    SqliteDb::Statement s = db.Prepare(
        std::string("INSERT OR REPLACE INTO pvp (account, ") + kColumns +
        ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
    s.Bind(1, account).Bind(2, season).Bind(3, bp).Bind(4, bestBp).Bind(5, ranked ? 1 : 0).Bind(6, winCnt).Bind(7, loseCnt);
    s.Bind(8, searchCnt).Bind(9, searchResetTs).Bind(10, matchSrl).Bind(11, raidTarget);
    s.Bind(12, stored::Text(Json(raiders)));
    if (raidEnemy.is_null()) s.BindNull(13); else s.Bind(13, stored::Text(raidEnemy));
    if (prevSeason) s.Bind(14, prevSeason->rank).Bind(15, prevSeason->bp);
    else s.BindNull(14).BindNull(15);
    s.Step();
}

std::vector<PvPRecord::Rank> PvPRecord::Ranking(SqliteDb& db, std::int64_t season) {
    // Ties still get ranks of their own: 50, 50 and 30 points rank 1, 2 and 3, the lower account
    // first.
    SqliteDb::Statement s =
        db.Prepare("SELECT account, bp FROM pvp WHERE season = ?1 AND ranked <> 0 ORDER BY bp DESC, account ASC");
    s.Bind(1, season);
    std::vector<Rank> ranks;
    while (s.Step()) ranks.push_back({s.Int(0), Int32(s.Int(1)), static_cast<std::int32_t>(ranks.size() + 1)});
    return ranks;
}

void PvPRecord::EndSeasons(SqliteDb& db, std::int64_t now) {
    const std::int64_t current = SeasonOf(now);
    std::vector<std::int64_t> ended;
    {
        SqliteDb::Statement s = db.Prepare("SELECT DISTINCT season FROM pvp WHERE season < ?1 ORDER BY season");
        s.Bind(1, current);
        while (s.Step()) ended.push_back(s.Int(0));
    }
    // The ranks must be kept before the reset below, which overwrites the season, bp and ranked
    // that Ranking selects by.
    for (const std::int64_t season : ended) {
        for (const Rank& rank : Ranking(db, season)) {
            SqliteDb::Statement keep = db.Prepare("UPDATE pvp SET prev_rank = ?1, prev_bp = ?2 WHERE account = ?3");
            keep.Bind(1, rank.rank).Bind(2, rank.bp).Bind(3, rank.account);
            keep.Step();
        }
    }
    // Only older rows match, so a repeated call within a season changes nothing; best_bp and the
    // counts carry over.
    SqliteDb::Statement next = db.Prepare("UPDATE pvp SET season = ?1, bp = 0, ranked = 0 WHERE season < ?1");
    next.Bind(1, current);
    next.Step();
}

}  // namespace stubserver
