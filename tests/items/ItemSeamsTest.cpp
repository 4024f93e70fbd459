// The item folder's seams as the game's modules bind them: the lobby's item panels, steps, shop
// opener and the reveal's routes, the run's shop opener; and the answers through the real steps: a
// purchase closes the shop (the hub's placeholder until the shop is built) and a repayment answer
// takes the popup queue on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Seam.h"
#include "explore/PlaySceneFixture.h"
#include "items/ItemAnswers.h"
#include "items/LobbyItemPanels.h"
#include "items/LobbyItemRequests.h"
#include "items/LobbyItemSteps.h"
#include "items/MarketOpener.h"
#include "items/RewardAnswers.h"
#include "items/RewardResultRoutes.h"
#include "items/RewardResultScene.h"
#include "model/PlayerManager.h"
#include "platform/JsonList.h"
#include "support/SeamBindings.h"

namespace {

using Hub = LobbyHubPanel::Id;

class ItemSeamsTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        lobby = SceneController::Find<LobbyScene_Controller>();
        ASSERT_NE(lobby, nullptr);
    }
    LobbyScene_Controller* lobby = nullptr;
};

}  // namespace

TEST_F(ItemSeamsTest, TheLobbyAndTheRunHaveEveryItemSeamBound) {
    const std::vector<SeamCheck> seams = {
        OnDriver<LobbyItemPanels>(),
        OnDriver<LobbyItemSteps>(),
        OnDriver<MarketOpener>(),
        OnDriver<ItemAnswers>(),
        OnDriver<RewardAnswers>(),
        {"RewardResultRoutes", [] {
             RewardResultScene* scene = SceneController::Find<RewardResultScene>();
             return scene && scene->Routes("the seam test") == SceneController::Find<RewardResultRoutes>();
         }},
    };
    EXPECT_EQ(UnboundSeams(seams), std::vector<std::string>{});
    ASSERT_NE(Run(), nullptr);
    EXPECT_EQ(UnboundSeams({OnDriver<MarketOpener>()}), std::vector<std::string>{});
    EXPECT_EQ(Seam::UnboundCount(), 0u) << testing::PrintToString(Seam::UnboundCalls());
}

TEST_F(ItemSeamsTest, APurchaseClosesTheShopAndARepaymentTakesThePopupQueueOn) {
    LobbyItemRequests* answers = SceneController::Find<LobbyItemRequests>();
    ASSERT_NE(answers, nullptr);
    lobby->GoldPlus();
    ASSERT_TRUE(lobby->IsHubPanelOpen(Hub::Market)) << "the shop's placeholder";
    platform::JsonMap bought;
    bought.Set("id", 3);  // gold for rubies
    bought.Set("marketType", 0);
    answers->MarketBuyComplete(bought);
    EXPECT_FALSE(lobby->IsHubPanelOpen(Hub::Market));
    auto* reveal = SceneController::Find<RewardResultOpener>();
    ASSERT_TRUE(reveal && reveal->IsRewardResultOpen());
    reveal->CloseRewardResultPanel();
    EXPECT_TRUE(lobby->IsHubPanelOpen(Hub::Market)) << "the reveal's close opens the shop again";
    lobby->CloseMarketPanel();

    // The store purchases credited at the queue's step 4: the queue goes on to the daily reward.
    PlayerManager::GetInst().m_isGetDailyReward = true;
    lobby->m_iLobbySceneStep = 5;
    platform::JsonMap repaid;
    repaid.Set("products", platform::JsonList());
    answers->RemainInAppProductGetComplete(repaid);
    EXPECT_EQ(lobby->m_iLobbySceneStep, 6);
    EXPECT_TRUE(lobby->IsHubPanelOpen(Hub::DailyReward));
    EXPECT_EQ(Seam::UnboundCount(), 0u) << testing::PrintToString(Seam::UnboundCalls());
}
