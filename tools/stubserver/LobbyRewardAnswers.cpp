/*
 * Pays the guide-step and challenge rewards of an account and shows in the login answer what was
 * claimed. Tutorial and Challenge take the same course: find the row in the tables, check it
 * against the claims, record the claim, then pay through ItemShopAnswers. Their checks all come
 * before the first write, so a refusal leaves the claims and the account as they were. AddToLogin
 * reads the same claims, so a later login agrees with the rewards given.
 */
#include "stubserver/LobbyRewardAnswers.h"

#include <string>

#include "stubserver/ItemShopAnswers.h"

namespace stubserver {

using stored::Answer;
using stored::IntOf;
using stored::Json;
using stored::Refusal;

std::int32_t LobbyRewardAnswers::NextStep(SqliteDb& db, std::int64_t account) {
    SqliteDb::Statement s = db.Prepare("SELECT max(ref) FROM claims WHERE account = ?1 AND kind = ?2");
    s.Bind(1, account).Bind(2, kGuideStep);
    // Without a matching row max() gives one row holding NULL, so a new account starts at step 1.
    // With steps 1 to 4 claimed the result is 5.
    return s.Step() && !s.IsNull(0) ? static_cast<std::int32_t>(s.Int(0)) + 1 : 1;
}

bool LobbyRewardAnswers::Taken(SqliteDb& db, std::int64_t account, std::int64_t kind, std::int64_t ref, std::int64_t row) {
    SqliteDb::Statement s =
        db.Prepare("SELECT count(*) FROM claims WHERE account = ?1 AND kind = ?2 AND ref = ?3 AND row_id = ?4");
    s.Bind(1, account).Bind(2, kind).Bind(3, ref).Bind(4, row);
    return s.Step() && s.Int(0) > 0;
}

// A guide step is stored with the step as ref and 0 as row_id, a challenge with the theme as ref
// and the reward row as row_id. Take does not look for an earlier claim, so the caller checks with
// NextStep or Taken first.
void LobbyRewardAnswers::Take(SqliteDb& db, std::int64_t account, std::int64_t kind, std::int64_t ref, std::int64_t row) {
    SqliteDb::Statement s = db.Prepare("INSERT INTO claims (account, kind, ref, row_id) VALUES (?1, ?2, ?3, ?4)");
    s.Bind(1, account).Bind(2, kind).Bind(3, ref).Bind(4, row);
    s.Step();
}

Json LobbyRewardAnswers::Tutorial(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                  std::int64_t) {
    const auto step = IntOf(body, "tutorialDepth");
    // A missing step yields the end iterator too, so one test refuses both it and an unknown step.
    const auto row = step ? tables.guideSteps.find(*step) : tables.guideSteps.end();
    if (row == tables.guideSteps.end()) return Refusal(kUnknown);
    // With step 3 the last one taken only 4 passes; 3 again or 5 is refused.
    if (*step != NextStep(db, account.srl)) return Refusal(kNotNow);
    Take(db, account.srl, kGuideStep, *step, 0);
    Json reward = Json::array();
    ItemShopAnswers::Grant(account, tables, row->second, reward);
    Json global = ItemShopAnswers::Currencies(account);
    // The claim just stored makes NextStep return this same number at the next login.
    global["tutorialDepth"] = *step + 1;
    global["tutorialReward"] = GoalReached(tables, *step + 1) ? 1 : 0;
    return Answer({{"reward", std::move(reward)}}, std::move(global));
}

Json LobbyRewardAnswers::Challenge(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                   std::int64_t) {
    const auto theme = IntOf(body, "themaId");
    const auto id = IntOf(body, "challengeReward");
    const auto rows = theme ? tables.challengeRewards.find(*theme) : tables.challengeRewards.end();
    if (!id || rows == tables.challengeRewards.end()) return Refusal(kUnknown);
    const ShelterTables::ChallengeReward* row = nullptr;
    for (const ShelterTables::ChallengeReward& r : rows->second)
        if (r.id == *id) row = &r;
    if (!row) return Refusal(kUnknown);
    if (Taken(db, account.srl, kChallenge, *theme, *id)) return Refusal(kNotNow);
    std::int64_t stars = 0;
    // Maps without a table row add nothing. Three maps of the theme with 3, 2 and 3 stars make 8,
    // which passes a row asking for 8 and fails one asking for 9.
    for (const auto& [map, state] : account.maps) {
        const auto mapRow = tables.mapRows.find(map);
        if (mapRow != tables.mapRows.end() && mapRow->second.themaId == *theme) stars += state.star;
    }
    if (stars < row->stars) return Refusal(kCondition);
    Take(db, account.srl, kChallenge, *theme, *id);
    Json rewards = Json::array();
    ItemShopAnswers::Grant(account, tables, row->reward, rewards);
    return Answer({{"rewards", std::move(rewards)}}, ItemShopAnswers::Currencies(account));
}

Json LobbyRewardAnswers::Banish(SqliteDb&, StoredAccount&, const ShelterTables&, const Json&, std::int64_t) {
    return Refusal(kShort);
}

bool LobbyRewardAnswers::GoalReached(const ShelterTables& tables, std::int32_t step) { return tables.guideSteps.count(step) > 0; }

void LobbyRewardAnswers::AddToLogin(SqliteDb& db, const ShelterTables& tables, std::int64_t account, Json& ret) {
    if (ret.contains("user") && ret["user"].is_object()) {
        const std::int32_t next = NextStep(db, account);
        ret["user"]["tutorialDepth"] = next;
        ret["user"]["tutorialReward"] = GoalReached(tables, next) ? 1 : 0;
    }
    Json challenge = Json::array();
    // The order by ref is needed because the loop compares a row only with the last group. Rows
    // (1, 10), (1, 11), (2, 20) become two entries, theme 1 with [10, 11] and theme 2 with [20].
    SqliteDb::Statement s = db.Prepare("SELECT ref, row_id FROM claims WHERE account = ?1 AND kind = ?2 ORDER BY ref, row_id");
    s.Bind(1, account).Bind(2, kChallenge);
    while (s.Step()) {
        if (challenge.empty() || challenge.back()["themaId"] != s.Int(0))
            challenge.push_back({{"themaId", s.Int(0)}, {"challengeReward", Json::array()}});
        challenge.back()["challengeReward"].push_back(s.Int(1));
    }
    ret["challenge"] = std::move(challenge);
}

}  // namespace stubserver
