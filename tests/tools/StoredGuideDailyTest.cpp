// The stand-in's daily login reward and guide goals on stored accounts: the first login of each
// server day grants the calendar's next day, credited at once (day 1 at the registration, nothing
// more that day, the seventh day followed by the first); every guide step's goal counts as reached
// until the last step is taken.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "stubserver/DailyRewardAnswers.h"
#include "stubserver/LobbyRewardAnswers.h"
#include "stubserver/SqliteDb.h"
#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;
using stubserver::StoredAccount;

namespace {

constexpr std::int64_t kDay = stubserver::DailyRewardAnswers::kDayMs;
constexpr std::int64_t kMonday = 20000 * kDay;  // a server day's start

StoredAccount Account(StoredServer& server, const std::string& session) {
    return server.Store().Write([&](stubserver::SqliteDb& db) { return *StoredAccount::FindBySession(db, session); });
}

Json Granted(const Json& answer) { return answer.value("global", Json::object()).value("onProcDailyRewardDay", Json()); }

}  // namespace

TEST(StoredGuideDailyTest, EachServerDayGrantsTheCalendarsNextDayOnce) {
    TempFolder data;
    StoredServer server(data.Path());
    server.SetClock(kMonday + 5 * 60 * 60 * 1000);
    const Json regist = Regist(server, "Ada");
    EXPECT_EQ(Granted(regist), 1) << "a new shelter's first day";
    EXPECT_EQ(regist["ret"]["user"]["lastProcDailyRewardDay"], 1);
    const std::string guest = regist["ret"]["user"]["channelRefId"];
    const std::int64_t gold = Account(server, regist["ret"]["sessId"]).gold;

    // Day by day: {clock, the day granted (0: none), the last day granted}.
    const struct {
        std::int64_t at;
        int granted, last;
    } logins[] = {
        {kMonday + 23 * 60 * 60 * 1000, 0, 1},  // later the same day
        {kMonday + kDay, 2, 2},                 // the next day, at its first moment
        {kMonday + kDay + 1000, 0, 2},
        {kMonday + 5 * kDay, 3, 3},  // days missed: the calendar goes on where it was
        {kMonday + 6 * kDay, 4, 4},
        {kMonday + 7 * kDay, 5, 5},
        {kMonday + 8 * kDay, 6, 6},
        {kMonday + 9 * kDay, 7, 7},
        {kMonday + 10 * kDay, 1, 1},  // past the calendar's last day
        {kMonday + 2 * kDay, 0, 1},   // a clock set back grants nothing
    };
    Json answer;
    for (const auto& login : logins) {
        server.SetClock(login.at);
        answer = Login(server, guest);
        SCOPED_TRACE(login.at / kDay - kMonday / kDay);
        EXPECT_EQ(Granted(answer), login.granted ? Json(login.granted) : Json()) << answer.dump();
        EXPECT_EQ(answer["ret"]["user"]["lastProcDailyRewardDay"], login.last);
    }
    // The gold since the registration: day 5 (3,000), day 7's package (1,000) and day 1 again (1,000).
    const StoredAccount account = Account(server, answer["ret"]["sessId"]);
    EXPECT_EQ(account.gold, gold + 1000 + 3000 + 1000);
    EXPECT_EQ(answer["ret"]["user"]["gold"], account.gold);
}

TEST(StoredGuideDailyTest, EveryGuideStepsGoalCountsAsReachedUntilTheLastIsTaken) {
    TempFolder data;
    StoredServer server(data.Path());
    const Json regist = Regist(server, "Ada");
    EXPECT_EQ(regist["ret"]["user"]["tutorialDepth"], 1);
    EXPECT_EQ(regist["ret"]["user"]["tutorialReward"], 1);
    const std::string session = regist["ret"]["sessId"];
    // The sample's five steps; the answer of the last one leaves no goal.
    for (const int step : {1, 2, 3, 4, 5}) {
        const Json taken = server.Ask("/play/lobby/rewardTutorial", {{"tutorialDepth", step}}, session);
        ASSERT_TRUE(taken.contains("global")) << taken.dump();
        EXPECT_EQ(taken["global"]["onUser"]["tutorialDepth"], step + 1);
        EXPECT_EQ(taken["global"]["onUser"]["tutorialReward"], step < 5 ? 1 : 0) << step;
    }
    EXPECT_EQ(server.Play("lobby/rewardTutorial", {{"tutorialDepth", 5}}, session),
              Json({{"err", stubserver::LobbyRewardAnswers::kNotNow}}));
    const Json login = Login(server, regist["ret"]["user"]["channelRefId"]);
    EXPECT_EQ(login["ret"]["user"]["tutorialDepth"], 6);
    EXPECT_EQ(login["ret"]["user"]["tutorialReward"], 0);
}
