#pragma once
// The game's four all-time leaderboards over the stored accounts, kept in `leaderboard_scores`
// (schema version 16: an account's best score and its metadata per board).
// - "leaderBoard/getTopRank" {"board" 1 to 4, "count" 1 to kMaxCount, "score" the account's best
//   known to the client (a whole number from 0, or absent/null), "metadata" the score's metadata (a
//   Base64 text of up to kMaxMetadata characters, or absent/null)}: keeps the score when it beats the
//   account's stored one (board 2, the battle points, takes the account's stored points instead of
//   the client's), then answers "scores" (the best "count" accounts: "rank", "userId", "value",
//   "metadata"; higher score first, then the earlier to reach it, then the lower serial), "myScore"
//   (the account's own row, absent without a score) and "profiles" ({"id", "name"} of each listed
//   account). A user id is "player-" and the serial, never a login id. Refused with kBadValue for a
//   malformed body.
#include <cstdint>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class LeaderBoardAnswers {
public:
    static constexpr int kBadValue = 1;
    static constexpr int kBoards = 4;
    static constexpr int kBattlePointBoard = 2;
    static constexpr int kMaxCount = 25;
    static constexpr std::size_t kMaxMetadata = 512;

    static stored::Json TopRank(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const stored::Json& body,
                                std::int64_t now);
};

}  // namespace stubserver
