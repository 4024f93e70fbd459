#pragma once
// The guide missions of the stored accounts, kept in the store's "guide_rewards" table: the step
// an account is on (1 for a new one; past the bundle's last "guide_steps" row when all are taken).
// The stand-in keeps no guide goals: the goal of the step an account is on counts as reached, so
// its reward can be taken at once, and once only.
//
// Refusal types of "lobby/rewardTutorial": kUnknown ("tutorialDepth" missing, of another type or
// no step of the bundle), kNotNow (a step other than the account's: taken already, or not yet).
#include <cstdint>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class GuideAnswers {
public:
    using Json = stored::Json;

    static constexpr int kUnknown = 1;
    static constexpr int kNotNow = 2;

    // The account's step ("tutorialDepth") and whether its goal is reached ("tutorialReward") in
    // the login answer's user block.
    static void OnLogin(SqliteDb& db, const ShelterTables& tables, std::int64_t account, Json& answer);
    // "lobby/rewardTutorial" {"tutorialDepth": the step}: the step's reward credited ("reward") and
    // the account on the next step ("global"."onUser": the step, its goal, the currencies).
    static Json RewardTutorial(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                               std::int64_t now);
};

}  // namespace stubserver
