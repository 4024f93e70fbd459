// The stand-in's lobby rewards on stored accounts: a guide step's reward in turn, a theme's
// challenge reward once its maps hold the stars, the banish point draw refused (the stand-in
// gives no banish points), and what was taken shown by the next login.
#include <gtest/gtest.h>

#include "stubserver/LobbyRewardAnswers.h"
#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;
using stubserver::LobbyRewardAnswers;

// One account earns both kinds of reward, and the refusals after that rely on its progress: guide
// step 2 is next, theme 1's first row is taken and 3 stars are held.
TEST(StoredLobbyRewardsTest, GuideStepsPayInTurnChallengeRewardsOnceForTheirStarsAndTheLoginShowsWhatWasTaken) {
    TempFolder data;
    StoredServer server(data.Path());
    Json regist = Regist(server, "Ada")["ret"];
    // The test stops here on a failed registration, since converting the missing values below to
    // strings and numbers would throw.
    ASSERT_TRUE(regist.contains("sessId") && regist["user"].contains("gold")) << regist.dump();
    const std::string session = regist["sessId"], guest = regist["user"]["channelRefId"];
    const std::int64_t gold = regist["user"]["gold"];

    // Guide step 1 of the sample pays 500 gold; the next step is 2.
    Json step = server.Ask("/play/lobby/rewardTutorial", {{"tutorialDepth", 1}}, session);
    ASSERT_TRUE(step.contains("ret") && step.contains("global")) << step.dump();
    EXPECT_EQ(step["ret"]["reward"], Json::parse(R"([{"type":1,"refId":0,"ref":"500"}])"));
    // Gold is compared with the amount at registration, so the test does not depend on what a new
    // account starts with.
    EXPECT_EQ(step["global"]["onUser"]["gold"], gold + 500);
    EXPECT_EQ(step["global"]["onUser"]["tutorialDepth"], 2);

    // Theme 1's row 1 asks 3 stars and gives 500 gold ([1,3,1,0,500]).
    server.ChangeAccount(session, [](stubserver::StoredAccount& a) { a.maps[1].star = 3; });
    // The 3 stars just written to map 1 meet the row's demand exactly, so reaching the number is
    // enough.
    Json challenge = server.Ask("/play/lobby/rewardChallenge", {{"themaId", 1}, {"challengeReward", 1}}, session);
    ASSERT_TRUE(challenge.contains("ret") && challenge.contains("global")) << challenge.dump();
    EXPECT_EQ(challenge["ret"]["rewards"], Json::parse(R"([{"type":1,"refId":0,"ref":"500"}])"));
    // The total holds both rewards: 500 from the guide step and 500 from the challenge.
    EXPECT_EQ(challenge["global"]["onUser"]["gold"], gold + 1000);

    // With step 2 next, steps 1 and 3 exist but are out of turn, while 99 is unknown. The text "2"
    // names the right step and is still refused for its type. Row 2 of theme 1 exists but asks
    // more than the 3 stars held, so it fails on its condition, unlike the absent row 3.
    const struct {
        const char* name;
        const char* path;
        Json body;
        int refused;
    } refusals[] = {
        {"a step taken", "lobby/rewardTutorial", {{"tutorialDepth", 1}}, LobbyRewardAnswers::kNotNow},
        {"a step ahead", "lobby/rewardTutorial", {{"tutorialDepth", 3}}, LobbyRewardAnswers::kNotNow},
        {"no such step", "lobby/rewardTutorial", {{"tutorialDepth", 99}}, LobbyRewardAnswers::kUnknown},
        {"a step that is no number", "lobby/rewardTutorial", {{"tutorialDepth", "2"}}, LobbyRewardAnswers::kUnknown},
        {"a reward taken", "lobby/rewardChallenge", {{"themaId", 1}, {"challengeReward", 1}}, LobbyRewardAnswers::kNotNow},
        {"short of stars", "lobby/rewardChallenge", {{"themaId", 1}, {"challengeReward", 2}}, LobbyRewardAnswers::kCondition},
        {"no such row", "lobby/rewardChallenge", {{"themaId", 1}, {"challengeReward", 3}}, LobbyRewardAnswers::kUnknown},
        {"no such theme", "lobby/rewardChallenge", {{"themaId", 9}, {"challengeReward", 1}}, LobbyRewardAnswers::kUnknown},
        {"a banish draw", "lobby/rewardBanish", Json::object(), LobbyRewardAnswers::kShort},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(server.Play(r.path, r.body, session), (Json{{"err", r.refused}}));
    }
    EXPECT_EQ(Login(server, guest)["ret"]["user"]["gold"], gold + 1000) << "refusals change nothing";

    // The progress is read through a new login, so it has to come from the stored account and not
    // from the earlier answers.
    Json login = Login(server, guest)["ret"];
    ASSERT_TRUE(login.contains("user")) << login.dump();
    EXPECT_EQ(login["user"]["tutorialDepth"], 2);
    // Taken rows are listed by theme; the refused row 2 must not appear beside row 1.
    EXPECT_EQ(login["challenge"], Json::parse(R"([{"themaId":1,"challengeReward":[1]}])"));
}
