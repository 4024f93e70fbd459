/*
 * Checks sign-in, achievement progress, scores, score lists and user profiles against a pump that
 * the tests turn by hand. A request goes to the services and its answer arrives as a callback
 * while a later frame is pumped, so a test asks, runs a frame, then looks at what the callback
 * recorded. The harness holds the pump, the services and a log of events, and a fresh one per test
 * keeps signed-in state and scores from leaking between tests. Reports and score loads need a
 * finished sign-in first, which itself takes a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameServices.h"

using platform::GameServices;

namespace {

struct GamesHarness {
    // Declared before the services because they are constructed with a reference to it, and
    // members are built in declaration order.
    platform::ServicePump pump;
    GameServices games{pump, GameServices::Settings{true, "me", "Me"}};
    std::vector<std::string> events;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) pump.Pump(0.0f);
    }
    void SignIn() {
        games.SignIn([this](bool ok, const std::string&) { events.push_back(ok ? "signed in" : "sign-in failed"); });
        Frames(1);
    }
    // The returned callback copies the label but points back at this harness, so the harness must
    // still exist when a frame delivers the answer.
    GameServices::Done Note(std::string what) {
        return [this, what](bool ok) { events.push_back(what + (ok ? " ok" : " failed")); };
    }
};

}  // namespace

TEST(GameServices, SignInAnswersLaterAndGivesTheUserUntilSignOut) {
    for (const bool succeeds : {true, false}) {
        GamesHarness h;
        h.games.SetSignInResult(succeeds);
        h.games.SignIn([&](bool ok, const std::string&) { h.events.push_back(ok ? "signed in" : "sign-in failed"); });
        EXPECT_TRUE(h.events.empty());
        EXPECT_FALSE(h.games.IsSignedIn());
        h.Frames(1);
        EXPECT_EQ(h.events, std::vector<std::string>{succeeds ? "signed in" : "sign-in failed"});
        EXPECT_EQ(h.games.IsSignedIn(), succeeds);
        EXPECT_EQ(h.games.UserId(), succeeds ? "me" : "");
        EXPECT_EQ(h.games.UserName(), succeeds ? "Me" : "");
    }
    GamesHarness h;
    h.SignIn();
    h.games.SignOut();
    EXPECT_FALSE(h.games.IsSignedIn());
    EXPECT_EQ(h.games.UserId(), "");
}

TEST(GameServices, ReportsNeedASignInAndKeepTheBest) {
    GamesHarness h;
    h.games.ReportProgress("ach1", 100.0, h.Note("progress"));
    h.games.ReportScore(50, "board", "meta", h.Note("score"));
    h.Frames(1);
    // Both answers arrive as failures in the order the reports were made, and the two checks below
    // show that a refused report leaves nothing stored.
    EXPECT_EQ(h.events, (std::vector<std::string>{"progress failed", "score failed"}));
    EXPECT_EQ(h.games.AchievementProgress("ach1"), 0.0);
    EXPECT_FALSE(h.games.HasScore("board", "me"));

    h.SignIn();
    h.events.clear();
    h.games.ReportProgress("ach1", 40.0);
    // A lower report after a higher one must not win: 40 then 20 leaves 40, and likewise 50 then
    // 30 leaves 50 together with the metadata sent with the 50.
    h.games.ReportProgress("ach1", 20.0);
    h.games.ReportScore(50, "board", "first");
    h.games.ReportScore(30, "board", "lower");
    h.games.ReportScore(10, "", "no board", h.Note("empty id"));
    h.Frames(1);
    EXPECT_EQ(h.events, (std::vector<std::string>{"empty id failed"}));
    EXPECT_EQ(h.games.AchievementProgress("ach1"), 40.0);
    EXPECT_EQ(h.games.ScoreOf("board", "me").value, 50);
    EXPECT_EQ(h.games.ScoreOf("board", "me").metadata, "first");
}

TEST(GameServices, LoadScoresRanksTheTopAndFindsTheOwnScore) {
    GamesHarness h;
    GameServices::ScoreList got;
    auto load = [&](int count) {
        h.games.LoadScores("board", count, [&](const GameServices::ScoreList& l) { got = l; });
        h.Frames(1);
    };
    load(25);
    EXPECT_FALSE(got.valid);  // signed out

    h.SignIn();
    h.games.AddScore("board", "a", 300, "m-a");
    h.games.AddScore("board", "b", 200);
    h.games.AddScore("board", "c", 200);  // tie: earlier score ranks first
    h.games.ReportScore(100, "board", "m-me");
    h.Frames(1);
    load(3);
    ASSERT_TRUE(got.valid);
    ASSERT_EQ(got.scores.size(), 3u);
    EXPECT_EQ(got.scores[0].userId, "a");
    EXPECT_EQ(got.scores[0].metadata, "m-a");
    EXPECT_EQ(got.scores[1].userId, "b");
    EXPECT_EQ(got.scores[2].rank, 3);
    ASSERT_TRUE(got.hasOwnScore);  // below the top three, still given
    // The list ranks a with 300, b and c with 200 each, then the user with 100, which makes the
    // own rank 4 although three scores were asked for.
    EXPECT_EQ(got.ownScore.rank, 4);
    EXPECT_EQ(got.ownScore.metadata, "m-me");

    h.games.FailNextScoreLoad();
    load(3);
    EXPECT_FALSE(got.valid);
}

TEST(GameServices, LoadUsersGivesTheKnownProfilesInOrder) {
    GamesHarness h;
    h.SignIn();
    h.games.AddProfile("x", "Xena");
    std::vector<GameServices::Profile> got;
    h.games.LoadUsers({"x", "nobody", "me"}, [&](const std::vector<GameServices::Profile>& p) { got = p; });
    EXPECT_TRUE(got.empty());
    h.Frames(1);
    // The unknown id is left out rather than given as an empty entry, so three ids give two
    // profiles.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].name, "Xena");
    EXPECT_EQ(got[1].id, "me");
    EXPECT_EQ(got[1].name, "Me");
}
