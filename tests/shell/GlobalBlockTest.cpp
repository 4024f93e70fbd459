// The "global" block beside an answer's "ret", over the stand-in server: the reward paths that
// leave gold and ruby to the reward reveal, the reports that follow gold, the production notice
// timed before the count changes, matching that opens once, and the lobby's refreshes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlobalManager.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "model/BuffManager.h"
#include "model/InventoryManager.h"
#include "model/LocalPushManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "platform/Services.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "support/FramesUntil.h"
#include "support/GameReset.h"
#include "support/RecordingScenes.h"
#include "support/TempFolder.h"

namespace {

// Each test gives the stub server an answer for one path, sends that path as a Play request and
// runs frames until the request has ended. The results are then read from the managers, the stored
// settings, the calls made to the game services and the calls recorded by the lobby driver. All of
// that state is shared between requests, so Fresh() runs in SetUp and again before each further
// case that must not see what the last one left.
class GlobalBlockTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(m_server.Start());
        Fresh();
    }
    void TearDown() override {
        m_server.Stop();
        EngineFixture::TearDown();
    }
    // A fresh game in the lobby: 5000 gold, 40 ruby, signed in to the game services.
    void Fresh() {
        ResetGame(m_dir / "settings.json");
        engine::Settings::DeleteAll();
        // The limit is held as text. With 6000 here, an account of 6000 keeps the warning mark and
        // one of 5999 loses it.
        GlobalManager::GetInst().m_dGlobalMap.emplace("LIMITED_GOLD", "6000");
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
        engine::GameObject::Create("SceneController")->AddComponent<recording::RecordingLobbyDriver>(&calls);
        // Drops what was recorded while the scene was set up, so the list holds what the answers
        // cause.
        calls.clear();
        player().SetGold(5000);
        player().SetRuby(40);
        platform::Services::Games().SignIn([](bool, const std::string&) {});
        // The pump lets the sign-in finish, and its calls are then cleared so that GameCalls()
        // lists the reports alone.
        platform::Services::Pump(0.05f);
        platform::Services::Games().ClearCalls();
    }
    static PlayerManager& player() { return PlayerManager::GetInst(); }

    // Sends the path, answered with an empty "ret" and the block, and runs frames until it ended.
    void Send(const std::string& path, const std::string& global) {
        // The client is given the bare path and the request type adds "play/", so the stub's
        // answer is filed under the full one.
        m_server.Answer("play/" + path, R"({"ret":{},"global":)" + global + "}");
        web->StartWebRequest(path, platform::JsonMap(), false, WebServer::Type::Play);
        ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
    }
    static std::vector<std::string> GameCalls() { return platform::Services::Games().Calls(); }

    TempFolder m_dir;
    stubserver::StubGameServer m_server;
    WebServer* web = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(GlobalBlockTest, RewardPathsLeaveGoldAndRubyToTheRewardRevealOthersSetThem) {
    const char* const rewardPaths[] = {"lobby/rewardAd",        "lobby/buyMarketSale",      "post/reward",
                                       "occupation/captureEnd", "pvp/getWeeklyRank",        "lobby/rewardBanish",
                                       "lobby/rewardTutorial",  "lobby/rewardChallenge",    "lobby/rewardCollection",
                                       "lobby/rewardCharacter", "lobby/rewardSetCharacter", "monsterDefence/exit"};
    const std::string block = R"({"onUser":{"gold":7000,"ruby":90,"fuel":3}})";
    for (const char* path : rewardPaths) {
        SCOPED_TRACE(path);
        // Needed for each path: fuel left at 3 by the path before would satisfy the fuel check
        // even if this answer applied nothing.
        Fresh();
        Send(path, block);
        EXPECT_EQ(player().GetGold(), 5000);
        EXPECT_EQ(player().GetRuby(), 40);
        EXPECT_EQ(player().GetFuel(), 3) << "the other values still apply";
    }
    Fresh();
    // The same block on an ordinary path sets both, so it is the path that holds them back and not
    // the content.
    Send("shelterFloor/upgrade", block);
    EXPECT_EQ(player().GetGold(), 7000);
    EXPECT_EQ(player().GetRuby(), 90);
}

TEST_F(GlobalBlockTest, GoldOfAProductionIsReportedAndGoldBelowTheLimitClearsTheWarningMark) {
    // On the production path the score is the gain over the 5000 held before: 6000 gives 1000 and
    // also reports the achievement, 5999 gives 999 and reports the score alone. The upgrade path
    // reports nothing, but its gold still decides the warning mark.
    const struct {
        const char* path;
        int gold;
        std::vector<std::string> reports;
        int goldLimited;
    } cases[] = {
        {"shelterFloor/procProduction", 6000, {"ReportProgress Achievement_1", "ReportScore Leaderboard_1"}, 1},
        {"shelterFloor/procProduction", 5999, {"ReportScore Leaderboard_1"}, 0},
        {"shelterFloor/upgrade", 9000, {}, 1},
        {"shelterFloor/upgrade", 100, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.gold));
        Fresh();
        // The mark starts set, so a case that clears it differs from one that leaves it.
        engine::Settings::SetInt("GOLD_LIMITED", 1);
        Send(c.path, R"({"onUser":{"gold":)" + std::to_string(c.gold) + "}}");
        EXPECT_EQ(GameCalls(), c.reports);
        if (!c.reports.empty()) {
            EXPECT_EQ(platform::Services::Games().ScoreOf("Leaderboard_1", "standin-player").value, c.gold - 5000);
        }
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(engine::Settings::GetInt("GOLD_LIMITED", -1), c.goldLimited);
    }
    Fresh();
    Send("lobby/rewardRandomEvent", R"({"onUser":{"gold":5250}})");
    // The gain is 5250 - 5000 = 250, which can be worked out only while the old gold is still
    // held. This path is not one of the reward paths above, so the gold itself is set as well.
    EXPECT_EQ(player().m_iRandomEventGold, 250);
    EXPECT_EQ(player().GetGold(), 5250);
}

TEST_F(GlobalBlockTest, TheProductionNoticeIsTimedByTheCountBeforeTheAnswer) {
    // Each entry pairs a production count with its seconds, so count 1 means 60 and count 2 means
    // 120.
    RoomManager::GetInst().m_lCreateGoldDataList = {{1, 60}, {2, 120}, {3, 300}};
    player().m_iCreateGoldCount = 1;
    Send("shelterFloor/procProduction",
         R"({"onUser":{"lastProductTs":1767225600,"lastRefreshMissionTs":1767225700,"productCnt":2,"bp":1300}})");
    const auto notice =
        platform::Services::Notices().Find(static_cast<int>(LocalPushManager::NotificationType::CreateGold));
    ASSERT_TRUE(notice);
    // The answer raises the count from 1 to 2. Had the new count been stored before the notice was
    // timed, the delay would be 120.
    EXPECT_EQ(notice->delaySeconds, 60);
    EXPECT_EQ(notice->title, "Duskhollow");
    EXPECT_EQ(notice->text, "PUSH_CREATE_GOLD");
    EXPECT_EQ(player().m_iLastCreateTime, 1767225600);
    EXPECT_EQ(player().m_iCreateGoldCount, 2);
    EXPECT_EQ(MissionManager::GetInst().m_iLastFreeMissionChangeTs, 1767225700);
    EXPECT_EQ(player().m_iPvPBP, 1300);
    // The block carries no gold, so the gold reports are absent even on the production path.
    EXPECT_EQ(GameCalls(), std::vector<std::string>({"ReportProgress Achievement_2", "ReportScore Leaderboard_2"}));
}

TEST_F(GlobalBlockTest, MatchingOpensOnceAndTheLobbyRefreshesWhatChanged) {
    // Matching can be opened by a boolean beside "onUser" or by a 1 inside it. The alarm marks the
    // change from closed to open, so an account that is already open raises none.
    const struct {
        const char* name;
        bool open;
        const char* block;
        bool alarm;
    } cases[] = {
        {"opened by the block", false, R"({"isMatchAllow":true})", true},
        {"opened by the account", false, R"({"onUser":{"isMatchAllow":1}})", true},
        {"already open", true, R"({"isMatchAllow":"TRUE","onUser":{"isMatchAllow":1}})", false},
        {"closed stays closed", false, R"({"isMatchAllow":false,"onUser":{"isMatchAllow":0}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        player().m_isPvPMatch = c.open;
        Send("shelterFloor/upgrade", c.block);
        // Matching ends open if it was open before or if this answer has just opened it.
        EXPECT_EQ(player().m_isPvPMatch, c.open || c.alarm);
        EXPECT_EQ(player().m_isPvPMatchAlram, c.alarm);
    }

    Fresh();
    // The count starts at 5, so the 0 expected below proves that the null cleared it.
    BuffManager::GetInst().m_lPrepareBuffDataList = {{1, "buff", 5}};
    Send("lobby/rewardTutorial", R"({"postCnt":2,"onProcDailyRewardDay":null,
        "onUser":{"tutorialDepth":4,"tutorialReward":1,"prepareBuffCntPerId":null,"inventoryLevel":3}})");
    // The mail count causes the storage refresh. The guide check runs twice for a block that
    // carries both the tutorial's depth and its reward.
    EXPECT_EQ(calls, std::vector<std::string>(
                         {"Driver.StorageCountUpdate", "Driver.GuideStepClearCheck", "Driver.GuideStepClearCheck"}));
    // A null reward day in the answer is what sets this flag.
    EXPECT_TRUE(player().m_isGetDailyReward);
    EXPECT_EQ(player().m_iGuideStep, 4);
    EXPECT_TRUE(player().m_isGuideClear);
    EXPECT_EQ(engine::Settings::GetInt("FirstTimeExperience_SurvivalGuide4Complete"), 1);
    EXPECT_EQ(BuffManager::GetInst().m_lPrepareBuffDataList[0].m_iCount, 0) << "cleared; null sets nothing";
    EXPECT_EQ(InventoryManager::GetInst().m_iNowInventoryLevel, 3);

    Fresh();
    // With the driver gone there is nobody to refresh, but the values must still reach the
    // managers.
    engine::GameObject::DestroyImmediate(engine::GameObject::Find("SceneController"));
    Send("shelterFloor/upgrade", R"({"postCnt":2,"onUser":{"tutorialDepth":5,"gold":"many"}})");
    EXPECT_TRUE(calls.empty()) << "no lobby, no refresh";
    EXPECT_EQ(player().m_iGuideStep, 5);
    EXPECT_EQ(player().GetGold(), 5000) << "a value of another type changes nothing";
}

// A negative gold or ruby is no figure of an account: the whole answer is refused before any of it
// applies (its "ret", the rest of its block, its handlers), with the error dialog naming it.
TEST_F(GlobalBlockTest, ANegativeGoldOrRubyRefusesTheWholeAnswer) {
    // The last figure does not fit 32 bits: cut down to them, -3000000000 becomes 1294967296 and
    // would pass as a valid amount. The sign has to be judged on the full number.
    for (const char* figures : {R"("gold":-1)", R"("ruby":-40)", R"("gold":-3000000000)"}) {
        SCOPED_TRACE(figures);
        Fresh();
        // The mail count, fuel and tutorial depth stand before the bad figure in the text, so
        // applying members while reading them would already have changed the game.
        Send("shelterFloor/upgrade", std::string(R"({"postCnt":2,"onUser":{"fuel":3,"tutorialDepth":6,)") + figures + "}}");
        // The error dialog is the single call. A storage refresh next to it would mean that
        // "postCnt" had been applied.
        ASSERT_EQ(calls.size(), 1u) << testing::PrintToString(calls);
        EXPECT_TRUE(calls[0].starts_with("Driver.OpenOkPanel Web server error : shelterFloor/upgrade\nthe answer is refused: \"onUser\": its \""))
            << calls[0];
        EXPECT_EQ(player().GetGold(), 5000);
        EXPECT_EQ(player().GetRuby(), 40);
        // Fuel and guide step keep the zero of a fresh game, not the 3 and 6 of the refused block.
        EXPECT_EQ(player().GetFuel(), 0);
        EXPECT_EQ(player().m_iGuideStep, 0);
        EXPECT_FALSE(web->GetIsRequesting()) << "the queue goes on";
    }
    Fresh();
    // Zero is the lowest figure accepted.
    Send("shelterFloor/upgrade", R"({"onUser":{"gold":0,"ruby":0}})");
    EXPECT_EQ(player().GetGold(), 0) << "none is a figure";
    EXPECT_TRUE(calls.empty());
}
