/*
 * Loads and stores one account's row of defence attempts, dropping a count that belongs to another
 * day.
 */
#include "stubserver/DefenceRecord.h"

#include <limits>
#include <string>

namespace stubserver {

DefenceRecord DefenceRecord::Load(SqliteDb& db, std::int64_t account, std::int64_t now) {
    DefenceRecord r;
    r.account = account;
    r.day = now / kDaySeconds;
    SqliteDb::Statement s = db.Prepare("SELECT day, search_cnt, started_stage FROM monster_defence WHERE account = ?1");
    s.Bind(1, account);
    if (!s.Step()) return r;
    const std::int64_t cnt = s.Int(1), stage = s.Int(2);
    // Checked before the casts below, which would otherwise cut a 64-bit value to a wrong 32-bit
    // one.
    if (cnt < 0 || cnt > std::numeric_limits<std::int32_t>::max() || stage < 0 || stage > std::numeric_limits<std::int32_t>::max())
        throw SqliteDb::Error("the monster defence of account " + std::to_string(account) + " is stored damaged");
    // Only the count depends on the day; the started stage is kept, so a run begun before midnight
    // is still under way after it.
    if (s.Int(0) == r.day) r.searchCnt = static_cast<std::int32_t>(cnt);
    r.startedStage = static_cast<std::int32_t>(stage);
    return r;
}

void DefenceRecord::Save(SqliteDb& db) const {
    SqliteDb::Statement s =
        db.Prepare("INSERT OR REPLACE INTO monster_defence (account, day, search_cnt, started_stage) VALUES (?1, ?2, ?3, ?4)");
    s.Bind(1, account).Bind(2, day).Bind(3, searchCnt).Bind(4, startedStage);
    s.Step();
}

}  // namespace stubserver
