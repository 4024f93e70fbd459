#pragma once
// The lobby's rewards of a stored account, with what was taken kept in the store's "claims" table
// beside the account's own rows: a guide step's reward ("lobby/rewardTutorial"), a theme's
// challenge reward for its stars ("lobby/rewardChallenge") and the banish point draw
// ("lobby/rewardBanish"). The login answer shows what was taken (AddToLogin).
//
// Refusal types: kUnknown (a body value missing or of another type; no such step, theme or
// reward row), kNotNow (a step other than the account's next, a reward taken already), kShort
// (banish points short of a draw: the stand-in gives none, so every draw is refused), kCondition
// (the theme's maps hold fewer stars than the row asks).
#include <cstdint>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class LobbyRewardAnswers {
public:
    using Json = stored::Json;

    static constexpr int kUnknown = 1, kNotNow = 2, kShort = 3, kCondition = 4;

    // {"tutorialDepth": step}: the account's next step pays its gold or ruby ("reward"); the next
    // step follows in "global"."tutorialDepth" and "tutorialReward". The stand-in does not follow
    // the steps' goals: the goal of every step of the bundle counts as reached.
    static Json Tutorial(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                         std::int64_t now);
    // {"themaId", "challengeReward": a row id}: once, when the stars of the theme's maps reach the row's.
    static Json Challenge(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                          std::int64_t now);
    static Json Banish(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                       std::int64_t now);

    // The login answer's "user"."tutorialDepth" (the next guide step), "tutorialReward" (its goal
    // reached: 1 while the bundle has that step) and "challenge" (the rewards taken,
    // [{"themaId", "challengeReward": [row ids]}]) of the account.
    static void AddToLogin(SqliteDb& db, const ShelterTables& tables, std::int64_t account, Json& ret);

private:
    static constexpr std::int64_t kGuideStep = 1, kChallenge = 2;
    // The next guide step of the account: one past the last taken, from the first.
    static std::int32_t NextStep(SqliteDb& db, std::int64_t account);
    static bool GoalReached(const ShelterTables& tables, std::int32_t step);
    static bool Taken(SqliteDb& db, std::int64_t account, std::int64_t kind, std::int64_t ref, std::int64_t row);
    static void Take(SqliteDb& db, std::int64_t account, std::int64_t kind, std::int64_t ref, std::int64_t row);
};

}  // namespace stubserver
