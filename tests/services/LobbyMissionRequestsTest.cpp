// The mission change and completion over the stand-in server with lasting accounts: the store's and
// the client's live missions, the reward, the completed row's analytics and coins, the mission
// panel again, and the refusals, which show their path and error type.
#include <gtest/gtest.h>

#include <algorithm>

#include "lobby/LobbyDialogs.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/MissionManager.h"
#include "services/LobbyMissionPanelHost.h"

namespace {

class LobbyMissionRequestsTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        // Mission 1 (3000 gold produced, 500 gold) is done; 10000 (1 mutant rescued, 300 gold) too.
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
            a.missions = {{1, 3000}, {10000, 100}};
            a.ruby = 50;
        }));
        // The recorder stands in for the mission panel.
        ASSERT_TRUE(lobby->Owner()->RemoveComponent(lobby->Owner()->GetComponent<LobbyMissionPanelHost>()));
    }
    static bool Live(std::int32_t id) {
        const auto& live = PlayerManager::GetInst().m_pMissionList;
        return std::any_of(live.begin(), live.end(), [&](const auto& m) { return m && m->m_iId == id; });
    }
    static std::shared_ptr<MissionManager::MissionData> Mission(std::int32_t id) {
        for (const auto& m : PlayerManager::GetInst().m_pMissionList)
            if (m && m->m_iId == id) return m;
        return nullptr;
    }
};

}  // namespace

TEST_F(LobbyMissionRequestsTest, ACompletedMissionPaysItsRewardAndItsShownRowBurstsCoins) {
    ASSERT_TRUE(Live(1));
    recorder->m_dMissionRows[1] = {Mission(1), {1, 2, 0}};
    const std::int64_t gold = Stored().gold;
    LobbyScene_WebRequest::MissionComplete(1, 3);
    Sent();
    EXPECT_EQ(Stored().gold, gold + 500);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), gold + 500);
    EXPECT_FALSE(Live(1));
    EXPECT_TRUE(Live(3));
    EXPECT_EQ(Stored().missions, (std::map<std::int32_t, std::int32_t>{{3, 0}, {10000, 100}}));
    EXPECT_EQ(Events(), (Calls{"GetNCoin Type_MissionComplete,Value_500", "MissionComplete MissionId_1"}));
    EXPECT_EQ(recorder->Took(), (Calls{"CompleteMissionCheck", "OpenMissionPanel 1"}));
    // Ten coins from the row's reward, in the coins' space (the UI root's scale taken out).
    const float scale = engine::Transform::Of(engine::GameObject::Find("UI Root"))->LocalScale().x;
    const std::vector<engine::Vector3> coins = Coins();
    ASSERT_EQ(coins.size(), 10u);
    for (const engine::Vector3& coin : coins) {
        EXPECT_NEAR(coin.x, 1 / scale, 1e-3);
        EXPECT_NEAR(coin.y, 2 / scale, 1e-3);
    }

    // A row not shown: no analytics and no coins, the checks and the panel all the same.
    LobbyScene_WebRequest::MissionComplete(10000, 4);
    Sent();
    EXPECT_TRUE(Live(4));
    EXPECT_EQ(Events(), Calls{});
    EXPECT_EQ(recorder->Took(), (Calls{"CompleteMissionCheck", "OpenMissionPanel 1"}));

    // Mission 3 (five of item 101 sold) has not started.
    LobbyScene_WebRequest::MissionComplete(3, 5);
    Sent();
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("mission/updates", 2));
    EXPECT_TRUE(Live(3));
    EXPECT_EQ(recorder->Took(), Calls{});
}

TEST_F(LobbyMissionRequestsTest, AChangeReplacesTheMissionForRubiesUnlessFree) {
    LobbyScene_WebRequest::MissionChange(10000, 5, false);
    Sent();
    EXPECT_TRUE(Live(5));
    EXPECT_FALSE(Live(10000));
    EXPECT_EQ(Stored().ruby, 40);
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), 40);
    EXPECT_EQ(recorder->Took(), (Calls{"OpenMissionPanel 1"}));
    LobbyScene_WebRequest::MissionChange(5, 6, true);
    Sent();
    EXPECT_TRUE(Live(6));
    EXPECT_EQ(Stored().ruby, 40);
    recorder->Took();

    LobbyScene_WebRequest::MissionChange(5, 2, false);
    Sent();
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("mission/change", 1)) << "5 is no longer live";
    EXPECT_EQ(recorder->Took(), Calls{});
}
