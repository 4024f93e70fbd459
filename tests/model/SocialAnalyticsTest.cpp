// Achievements, leaderboard scores with their metadata, and the analytics wrappers.
#include <gtest/gtest.h>

#include "data/SubUtill.h"
#include "engine/core/Config.h"
#include "engine/core/SceneManager.h"
#include "platform/JsonReader.h"
#include "support/ServiceFixture.h"

namespace {

class Social : public servicetest::ServiceFixture {
protected:
    platform::GameServices& Games() { return platform::Services::Games(); }
    // The answer itself is ignored. The frame stepped after the request lets the sign-in settle,
    // so a report made right after this helper counts as signed in.
    void SignIn() {
        Games().SignIn([](bool, const std::string&) {});
        Step(1);
    }
};

}  // namespace

// Two conditions are tested apart: first mapped names without a sign-in, then a signed-in player
// with mapped and unmapped names.
TEST_F(Social, OnlyMappedNamesOfASignedInPlayerReachTheService) {
    engine::Config::Set("gameservices.id.Achievement_1", "CgkIachievement01");
    engine::Config::Set("gameservices.id.Leaderboard_3", "CgkIleaderboard03");
    SocialManager* social = &SocialManager::GetInst();
    social->ReportProgress("Achievement_1", 100.0f);
    social->ReportScore(1200, "Leaderboard_3");
    EXPECT_TRUE(Games().Calls().empty());  // signed out

    SignIn();
    // Emptied so that the exact comparison below sees the four reports that follow and nothing
    // from the sign-in.
    Games().ClearCalls();
    social->ReportProgress("Achievement_1", 100.0f);
    // Achievement_6, like Leaderboard_9 below, has no id set in this test. Both must vanish
    // without a call, which is why four reports leave two entries.
    social->ReportProgress("Achievement_6", 100.0f);
    social->ReportScore(1200, "Leaderboard_3");
    social->ReportScore(5, "Leaderboard_9");
    EXPECT_EQ(Games().Calls(), (std::vector<std::string>{"ReportProgress CgkIachievement01", "ReportScore CgkIleaderboard03"}));
    // The calls are listed at once, but the stored values are read only after a frame.
    Step(1);
    EXPECT_EQ(Games().AchievementProgress("CgkIachievement01"), 100.0);
    EXPECT_EQ(Games().ScoreOf("CgkIleaderboard03", Games().UserId()).value, 1200);
}

// The metadata is encoded twice: the nickname as Base64 inside the JSON, then the whole JSON
// again. For "Ann" and 82 the inner text is {"name":"QW5u","nationCode":82}, so a Korean name or
// one with quotes cannot break the JSON.
TEST_F(Social, ScoresCarryTheNicknameAndNationCodeAsAsciiMetadata) {
    struct Case {
        const char* nick;
        int nation;
    };
    // The cases cover a name outside ASCII with a negative nation code, a plain name, and an empty
    // name with code 0.
    for (const Case& c : {Case{"김철수", -1}, Case{"Ann", 82}, Case{"", 0}}) {
        SCOPED_TRACE(c.nick);
        const std::string metadata = SocialManager::ScoreMetadata(c.nick, c.nation);
        const std::string json = SubUtill::Base64Decoding(metadata);
        EXPECT_EQ(json, R"({"name":")" + SubUtill::Base64Encoding(c.nick) + R"(","nationCode":)" + std::to_string(c.nation) + "}");
        const auto value = platform::JsonReader::Read(json);
        // Fatal on purpose, since the next line dereferences the value.
        ASSERT_TRUE(value && value->IsMap());
        EXPECT_EQ(SubUtill::Base64Decoding(value->AsMap().Find("name")->AsText()), c.nick);
    }

    // ReportScore is given neither nickname nor nation, so it must take both from the player's
    // state at the time of the call.
    PlayerManager::GetInst().m_strNickName = "김철수";
    PlayerManager::GetInst().m_iNationCode = -1;
    SignIn();
    SocialManager::GetInst().ReportScore(77, "Leaderboard_2");
    Step(1);
    EXPECT_EQ(Games().ScoreOf("Leaderboard_2", Games().UserId()).metadata, SocialManager::ScoreMetadata("김철수", -1));
}

TEST_F(Social, AnalyticsWrappersFixNamesAndParameters) {
    // The scene has to be loaded, and a frame run, before the first event, because the expected
    // events carry its name.
    engine::SceneManager::Register("LobbyScene", [] {});
    engine::SceneManager::LoadScene("LobbyScene");
    Step(1);
    AnalyticsManager* analytics = &AnalyticsManager::GetInst();
    analytics->RetentionCitizenLevelUp("GoldLevelUp", 12);
    analytics->RetentionCitizenRemove("7", "2");
    // Sent twice but expected once, and with an empty scene name, unlike the events around it.
    analytics->FirstTimeExperience("LoginSuccess");
    analytics->FirstTimeExperience("LoginSuccess");
    analytics->RetentionUpgradeFloor("3", "2");
    analytics->RetentionGoldGet("Create", 250);
    analytics->RetentionExploreDead("4", "2");
    analytics->RetentionBossKill(31);
    analytics->RetentionChallengeStart("12");
    analytics->RetentionExploreStart("12");
    analytics->RetentionAutoExploreStart(3);
    analytics->RetentionBanishPointGacha();
    // Joining the same collection event again adds no second event. With the repeated login this
    // makes 17 calls and 15 events.
    analytics->RetentionCollectionEventJoin("7");
    analytics->RetentionCollectionEventJoin("7");
    analytics->RetentionRubyGet("ExploreGet", 5);
    analytics->RetentionPvPStart(true);
    analytics->RetentionPvPStart(false);
    using Event = platform::OfferWallService::Event;
    // The parameter texts are compared to the letter, and their forms differ: ChallengeStart
    // writes MapId12 where ExploreStart writes MapId_12. Evening them out would change what is
    // reported.
    EXPECT_EQ(platform::Services::OfferWall().Events(),
              (std::vector<Event>{{"LobbyScene", "CitizenLevelUp", "Type_GoldLevelUp,Level_12", "", 0},
                                  {"LobbyScene", "BanishCitizen", "Level_7,Grade_2", "", 0},
                                  {"", "LoginSuccess", "", "", 0},
                                  {"LobbyScene", "UpgradeFloor", "FloorId_3,Level_2", "", 0},
                                  {"LobbyScene", "GetNCoin", "Type_Create,Value_250", "", 0},
                                  {"LobbyScene", "CharacterDead", "MapId_4,StageNum_2", "", 0},
                                  {"LobbyScene", "BossKill", "BossMonsterId_31", "", 0},
                                  {"LobbyScene", "ChallengeStart", "MapId12", "", 0},
                                  {"LobbyScene", "ExploreStart", "MapId_12", "", 0},
                                  {"LobbyScene", "AutoExploreStart", "ThemaId3", "", 0},
                                  {"LobbyScene", "BanishReward", "NONE", "", 0},
                                  {"LobbyScene", "CollectionEventJoin", "7", "", 0},
                                  {"LobbyScene", "GetPCube", "Type_ExploreGet,Value_5", "", 0},
                                  {"LobbyScene", "PvPStart", "Win", "", 0},
                                  {"LobbyScene", "PvPStart", "Lose", "", 0}}));
}

TEST_F(Social, ALeaderboardPlayersNameIsFoundByItsExactServiceId) {
    SocialManager& social = SocialManager::GetInst();
    // The id "g-1" stands twice to fix which entry wins; an id that is not in the list gives
    // nullopt rather than an empty name.
    social.m_lLeaderBoardChannelData = {{"g-1", "Ada"}, {"g-2", "Bob"}, {"g-1", "Later"}};
    EXPECT_EQ(social.GetUserNameByChannelId("g-1"), "Ada") << "the first entry";
    EXPECT_EQ(social.GetUserNameByChannelId("g-2"), "Bob");
    EXPECT_EQ(social.GetUserNameByChannelId("G-1"), std::nullopt) << "exact text";
    EXPECT_EQ(social.GetUserNameByChannelId("g-3"), std::nullopt) << "not loaded by the last check";
}
