/*
 * Grants at most one calendar day per server day and writes the calendar's keys into a login
 * answer. Grant compares the stored server day with today's, picks the next calendar row, stores
 * it and credits the reward; its result is then meant for Answer, which reads the stored day back
 * and so has to run after it.
 */
#include "stubserver/DailyRewardAnswers.h"

#include <optional>

#include "stubserver/ItemShopAnswers.h"

namespace stubserver {
namespace {

// The -1 makes an account without a row older than day 0, so its first login is granted.
struct Granted {
    std::int64_t day = 0, serverDay = -1;
};

Granted Load(SqliteDb& db, std::int64_t account) {
    SqliteDb::Statement s = db.Prepare("SELECT day, server_day FROM daily_rewards WHERE account = ?");
    s.Bind(1, account);
    Granted granted;
    if (s.Step()) granted = {s.Int(0), s.Int(1)};
    return granted;
}

void Save(SqliteDb& db, std::int64_t account, const Granted& granted) {
    db.Prepare("INSERT INTO daily_rewards (account, day, server_day) VALUES (?, ?, ?) "
               "ON CONFLICT (account) DO UPDATE SET day = excluded.day, server_day = excluded.server_day")
        .Bind(1, account)
        .Bind(2, granted.day)
        .Bind(3, granted.serverDay)
        .Step();
}

// The calendar row after the day granted last: the first row with a greater day, else the first.
const std::pair<std::int32_t, ShelterTables::Reward>* NextRow(const ShelterTables& tables, std::int64_t lastDay) {
    if (tables.dailyRewards.empty()) return nullptr;
    // This needs the rows in ascending day order. With days 1 to 7, a last day of 3 gives 4, and 7
    // finds nothing greater and gives 1 again.
    for (const auto& row : tables.dailyRewards)
        if (row.first > lastDay) return &row;
    return &tables.dailyRewards.front();
}

}  // namespace

std::optional<std::int32_t> DailyRewardAnswers::Grant(SqliteDb& db, const ShelterTables& tables, StoredAccount& account,
                                                       std::int64_t nowMs) {
    const Granted last = Load(db, account.srl);
    const std::int64_t today = nowMs / kDayMs;
    // A stored day equal to today, or later after the clock was set back, grants nothing.
    const auto* row = last.serverDay < today ? NextRow(tables, last.day) : nullptr;
    if (!row) return std::nullopt;
    Save(db, account.srl, {row->first, today});
    Json rewards = Json::array();
    ItemShopAnswers::Grant(account, tables, row->second, rewards);
    return row->first;
}

void DailyRewardAnswers::Answer(SqliteDb& db, std::int64_t account, std::optional<std::int32_t> granted, Json& answer) {
    if (granted) answer["global"]["onProcDailyRewardDay"] = *granted;
    answer["ret"]["user"]["lastProcDailyRewardDay"] = Load(db, account).day;
}

}  // namespace stubserver
