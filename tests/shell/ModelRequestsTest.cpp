// The world state's own requests go out through the server client's queue (the shell registers
// it): a citizen's wish progress reported over the stand-in server, and nothing sent once the
// registration is gone.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "model/CharacterManager.h"
#include "model/ModelRequests.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "support/GameReset.h"
#include "support/FramesUntil.h"

namespace {

using Desire = CharacterManager::DesireType;

// Sample wishes (id: kind, target, goal): 1 level-up, any, 2; 2 explore time, 600; 3 kill monster
// 11, 5; 4 rescue a mutant, 1.
class ModelRequestsTest : public SampleBundleFixture {
protected:
    // The base URL is handed to the client only once the server has started. Each ASSERT ends the
    // set-up on failure, so a failed load or start never gets as far as the client.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        ASSERT_TRUE(m_server.Start());
        m_server.Answer("play/character/desireIncrs", R"({"ret":{}})");
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
    }
    void TearDown() override {
        m_server.Stop();
        SampleBundleFixture::TearDown();
    }
    // The bodies the server received once the queue has run dry.
    std::vector<std::string> Sent() {
        // An idle client meets this condition at once, so a test that sent nothing gets an empty
        // list. Clearing the record afterwards means that each call returns only what came in
        // since the call before.
        EXPECT_TRUE(FramesUntil([&] { return !web->GetIsRequesting() && web->QueuedCount() == 0; }));
        std::vector<std::string> bodies;
        for (const auto& request : m_server.Requests()) bodies.push_back(request.path + " " + request.body);
        m_server.ClearRequests();
        return bodies;
    }
    // Builds a citizen with a wish already part way to its goal. The id 41 is the key under which
    // the progress appears in the request bodies.
    static CharacterManager::CharacterOwn Wishing(std::int32_t desireId, std::int32_t count) {
        CharacterManager::CharacterOwn own;
        own.m_iId = 41;
        own.m_iDesireId = desireId;
        own.m_iDesireCnt = count;
        return own;
    }

    stubserver::StubGameServer m_server;
    WebServer* web = nullptr;
};

}  // namespace

TEST_F(ModelRequestsTest, WishProgressIsReportedThroughTheQueueAndClearedAtItsGoal) {
    // Fifteen counts take 585 to 600. The fifth reaches 590 and the fifteenth reaches 600, which
    // is both a tenth count and the goal yet goes out as one report.
    auto explore = Wishing(2, 585);
    for (int second = 0; second < 15; ++second) explore.IncreaseDesireCondition(Desire::eExploreTime, 0);
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(character/desireIncrs {"desireCntPerSrl":{"41":590}})",
                                                R"(character/desireIncrs {"desireCntPerSrl":{"41":600}})"}))
        << "explore time every tenth count, and at the goal";
    // Reaching the goal sets both fields to zero, and the sixteenth count then finds no wish to
    // add to.
    EXPECT_EQ(explore.m_iDesireId, 0);
    EXPECT_EQ(explore.m_iDesireCnt, 0);
    explore.IncreaseDesireCondition(Desire::eExploreTime, 0);
    EXPECT_TRUE(Sent().empty()) << "no open wish";

    auto kill = Wishing(3, 3);
    // The first call has the right kind but the wrong monster, the second the right number but the
    // wrong kind. Only the last two count, taking 3 to 4 and then to 5, the goal.
    kill.IncreaseDesireCondition(Desire::eSpecificEnemyKill, 12);
    kill.IncreaseDesireCondition(Desire::eLevelUp, 11);
    kill.IncreaseDesireCondition(Desire::eSpecificEnemyKill, 11);
    kill.IncreaseDesireCondition(Desire::eSpecificEnemyKill, 11);
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(character/desireIncrs {"desireCntPerSrl":{"41":4}})",
                                                R"(character/desireIncrs {"desireCntPerSrl":{"41":5}})"}))
        << "only its own monster counts, and every count is reported";
    EXPECT_EQ(kill.m_iDesireId, 0);

    // The goal is 2, so after one count the wish stays open with its progress kept.
    auto levelUp = Wishing(1, 0);
    levelUp.IncreaseDesireCondition(Desire::eLevelUp, 77);
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(character/desireIncrs {"desireCntPerSrl":{"41":1}})"}) << "a wish of no target counts any";
    EXPECT_EQ(levelUp.m_iDesireCnt, 1);
}

TEST_F(ModelRequestsTest, WithoutTheShellsRegistrationNothingIsSent) {
    // The reset comes after the set-up and removes the registration made there. Warnings are
    // emptied next, so the single one expected below comes from the refused send.
    GameState::Reset();
    m_warnings.clear();
    EXPECT_FALSE(ModelRequests::Send("character/desireIncrs", platform::JsonMap()));
    EXPECT_EQ(m_warnings.size(), 1u);
    EXPECT_EQ(m_server.RequestCount(), 0u);
}
