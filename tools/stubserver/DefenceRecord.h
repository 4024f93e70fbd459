#pragma once
// An account's monster-defence attempts, kept in the store's "monster_defence" table beside the
// account's own rows (one row per account, made on first use): the starts of the present day
// (server time, whole days from the epoch) and the stage of the run under way (0 for none). The
// stage to play stays with the account (StoredAccount::monsterDefenceStage).
#include <cstdint>

#include "stubserver/SqliteDb.h"

namespace stubserver {

class DefenceRecord {
public:
    static constexpr std::int64_t kDaySeconds = 24 * 3600;

    std::int64_t account = 0;
    std::int64_t day = 0;
    std::int32_t searchCnt = 0;     // starts on that day
    std::int32_t startedStage = 0;  // the run under way

    // The record of the account at server time now; the count starts again on a new day.
    static DefenceRecord Load(SqliteDb& db, std::int64_t account, std::int64_t now);
    void Save(SqliteDb& db) const;
};

}  // namespace stubserver
