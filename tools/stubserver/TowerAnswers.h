#pragma once
// The endless tower of the stored accounts. A tower run (play type 3) whose "explore/exit" clears a
// tower floor keeps the citizen that cleared it, as it came home, in `tower_clears` (schema
// version 13; a floor's first clear stays). From these:
// - "infinityExplore/getInfinityRank" {}: the floor an account is on (the first tower map in table
//   order it has not cleared, else the top one) opened for it and answered in "maps"; the ranks by
//   the highest floor each account cleared: "rankTable" the floors reached, highest first (a rank
//   is a floor's, shared by every account on it), "top5Ranks" the kTopRanks best accounts (higher
//   floor first, then the lower serial) and "myRank" the account's own (map 0 before any clear).
// - "infinityExplore/getHighFloorPlayer" {"isAD" 0 or 1, "mapId" a tower map, "shownCharacter" a
//   list of serials or null}: another account's clear record of that floor, none of those shown
//   (the lowest serial first), as "highPlayer"; refused with kNoClearUser when there is none left,
//   with kBadValue for a malformed body.
#include <cstdint>
#include <string_view>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class TowerAnswers {
public:
    static constexpr int kBadValue = 1;
    static constexpr int kNoClearUser = 2;
    static constexpr std::size_t kTopRanks = 5;
    static constexpr std::size_t kMaxShown = 1000;

    using Json = stored::Json;

    static Json Rank(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json ClearUser(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                          std::int64_t now);
    // After a rule's answer: a tower floor cleared by "explore/exit" keeps its citizen's record.
    static void AfterPlay(SqliteDb& db, const StoredAccount& account, const ShelterTables& tables, std::string_view key,
                          const Json& body, const Json& answer);
};

}  // namespace stubserver
