#pragma once
// The daily login reward of the stored accounts, kept in the store's "daily_rewards" table: the
// first login or registration of a server day (a UTC day of the server's clock) grants the next
// day of the bundle's calendar ("daily_rewards"; after its last day it starts again at its first),
// credited to the account at once (as a shop purchase is). The login answer then
// carries "global"."onProcDailyRewardDay" (the day granted) and, every time,
// "ret"."user"."lastProcDailyRewardDay" (the last day granted, 0 before the first).
#include <cstdint>
#include <optional>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class DailyRewardAnswers {
public:
    using Json = stored::Json;

    static constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

    // The day granted to the saved account, credited, when it has had none on the server day of
    // nowMs; the caller saves the account.
    static std::optional<std::int32_t> Grant(SqliteDb& db, const ShelterTables& tables, StoredAccount& account,
                                             std::int64_t nowMs);
    // The calendar's keys in the login answer of the account.
    static void Answer(SqliteDb& db, std::int64_t account, std::optional<std::int32_t> granted, Json& answer);
};

}  // namespace stubserver
