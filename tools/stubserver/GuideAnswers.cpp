/*
 * Keeps the guide step each account is on and pays the steps in order. The login reports the step
 * and whether it has a reward; a claim has to name that same step, and paying it moves the account
 * to the next.
 */
#include "stubserver/GuideAnswers.h"

#include "stubserver/ItemShopAnswers.h"

namespace stubserver {
namespace {

using stored::Answer;
using stored::IntOf;
using stored::Refusal;

std::int64_t Depth(SqliteDb& db, std::int64_t account) {
    SqliteDb::Statement s = db.Prepare("SELECT depth FROM guide_rewards WHERE account = ?");
    s.Bind(1, account);
    // An account without a row is on step 1; the row is first made by a claim.
    return s.Step() ? s.Int(0) : 1;
}

void SetDepth(SqliteDb& db, std::int64_t account, std::int64_t depth) {
    db.Prepare("INSERT INTO guide_rewards (account, depth) VALUES (?, ?) "
               "ON CONFLICT (account) DO UPDATE SET depth = excluded.depth")
        .Bind(1, account)
        .Bind(2, depth)
        .Step();
}

// The goal of a step of the bundle is reached; past the last step there is none.
int Reached(const ShelterTables& tables, std::int64_t depth) { return tables.guideSteps.count(static_cast<std::int32_t>(depth)) ? 1 : 0; }

}  // namespace

void GuideAnswers::OnLogin(SqliteDb& db, const ShelterTables& tables, std::int64_t account, Json& answer) {
    const std::int64_t depth = Depth(db, account);
    Json& user = answer["ret"]["user"];
    user["tutorialDepth"] = depth;
    user["tutorialReward"] = Reached(tables, depth);
}

stored::Json GuideAnswers::RewardTutorial(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                  std::int64_t) {
    const auto step = IntOf(body, "tutorialDepth");
    // A missing step value and a step not in the table both end up as end(), so one check refuses
    // both.
    const auto row = step ? tables.guideSteps.find(*step) : tables.guideSteps.end();
    if (row == tables.guideSteps.end()) return Refusal(kUnknown);
    // Makes each step pay once: after step 3 is paid the depth is 4, and a repeated claim for 3 is
    // refused.
    if (*step != Depth(db, account.srl)) return Refusal(kNotNow);
    Json rewards = Json::array();
    ItemShopAnswers::Grant(account, tables, row->second, rewards);
    const std::int64_t next = *step + 1;
    SetDepth(db, account.srl, next);
    // Taken after the grant, from the account it has credited.
    Json onUser = ItemShopAnswers::Currencies(account);
    onUser["tutorialDepth"] = next;
    onUser["tutorialReward"] = Reached(tables, next);
    return Answer({{"reward", std::move(rewards)}}, std::move(onUser));
}

}  // namespace stubserver
