// The shop in the run: a death short of rubies offers the shop, which opens on the ruby tab; rubies
// bought in the store through the billing stand-in go to the server without "marketType", the
// answer closes the shop and the reveal credits them, and the explorer is revived for rubies.
#include <gtest/gtest.h>

#include <string>

#include "explore/RunEndFixture.h"
#include "items/LobbyScene_MarketNormalContent.h"
#include "items/LobbyScene_MarketPanel.h"
#include "lobby/RewardResultOpener.h"
#include "shell/InAppManager.h"
#include "support/FramesUntil.h"

namespace {

using Shop = LobbyScene_MarketPanel;

class RunMarketTest : public RunEndFixture {
protected:
    // Null stands for a closed shop: the run's handle is empty once the panel is gone. The test
    // uses this for both answers, so the pointer must be fetched again after each reopening.
    Shop* OpenShop() const {
        engine::GameObject* copy = run->m_pMarketPanel.Get();
        return copy ? copy->GetComponent<Shop>() : nullptr;
    }
    // Searches the grid of one section by sale id and returns null if no row sells it.
    static LobbyScene_MarketNormalContent* RowOf(const Shop& shop, Shop::Section s, std::int32_t id) {
        for (engine::GameObject* row : shop.Grid(s)->ChildList())
            if (auto* r = row->GetComponent<LobbyScene_MarketNormalContent>(); r && r->m_pMarketSaleData->m_iId == id) return r;
        return nullptr;
    }
    // Waiting needs both clocks: the frames move the game on, and the pump delivers what the
    // platform services have pending. The result is false if the request never finishes.
    static bool Idle() {
        return FramesUntil([] {
            platform::Services::Pump(0.05f);
            return !WebServer::Instance()->GetIsRequesting();
        });
    }
};

}  // namespace

TEST_F(RunMarketTest, ADeathShortOfRubiesBuysRubiesInTheRunsShopAndRevives) {
    ASSERT_NE(Start(), nullptr);
    // Billing has to be started and pumped before anything can be bought.
    InAppManager::Instance()->Init();
    platform::Services::Pump(0.05f);
    PlayerManager& player = PlayerManager::GetInst();
    // With no rubies the revival cannot be paid, which leads to the shop offer instead of the
    // price.
    player.m_iRuby = 0;
    Die();
    run->m_isAdRevival = false;
    run->ResultOk();
    ASSERT_EQ(Host().m_pOkCancelPanel->m_pState, UI_OkCancel::State::GoMarket);
    Host().m_pOkCancelPanel->OkBtn();
    Seconds(1);
    Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetPanelTap(), Shop::PanelTap::Ruby);
    EXPECT_EQ(shop->GetPanelState(), Shop::PanelState::None);

    // 7306: 550 rubies in the store.
    m_server.Answer("play/lobby/buyMarketSale",
                    R"({"ret": {"rewards": [{"type": 2, "refId": 0, "ref": "550"}], "changed": {"cnt": 1, "regTs": 1}}})");
    // The server's answer is queued before this, because the request goes out during the frames
    // that follow.
    RowOf(*shop, Shop::Section::Ruby, 7306)->SelectProduct();
    ASSERT_TRUE(FramesUntil([&] {
        platform::Services::Pump(0.05f);
        return !SentBody("lobby/buyMarketSale").empty();
    }));
    const std::string body = SentBody("lobby/buyMarketSale");
    // A search that may only match at position 0 is a test for the beginning of the body. The
    // receipt after it varies, so just the text on both sides of it is checked.
    EXPECT_EQ(body.rfind(R"({"id":7306,"inAppPaidObj":")", 0), 0u) << body;
    EXPECT_NE(body.find(R"(","platformType":1})"), std::string::npos) << body;
    EXPECT_EQ(body.find("marketType"), std::string::npos) << "the run's form";
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(platform::Services::Billing().PendingTransactions().empty()) << "confirmed once the server answered";
    EXPECT_EQ(OpenShop(), nullptr) << "the answer closed the shop";
    auto* reveal = SceneController::Find<RewardResultOpener>();
    ASSERT_TRUE(reveal && reveal->IsRewardResultOpen());
    // One touch opens the box and the next closes the reveal; the third round is a spare. Two
    // seconds outlast the opening and the wait for the card, and the bound keeps a stuck reveal
    // from looping forever.
    for (int i = 0; i < 3 && reveal->IsRewardResultOpen(); ++i) {
        reveal->UpdateRewardResult();
        Seconds(2);
    }
    EXPECT_FALSE(reveal->IsRewardResultOpen());
    EXPECT_EQ(player.GetRuby(), 550) << "the reveal credited them";
    ASSERT_NE(OpenShop(), nullptr) << "the reveal's close opens the shop again";
    OpenShop()->CloseBtn();
    Seconds(0.1f);
    EXPECT_EQ(OpenShop(), nullptr);

    m_server.Answer("play/explore/resurrection", R"({"ret": {}})");
    // The same button as after the death, but with 550 rubies it now asks for the price instead of
    // offering the shop.
    run->ResultOk();
    ASSERT_EQ(Host().m_pOkCancelPanel->m_pState, UI_OkCancel::State::Revival) << "the price asked now";
    Host().m_pOkCancelPanel->OkBtn();
    ASSERT_TRUE(Idle());
    Seconds(2);
    EXPECT_NE(explorer->GetUnitState(), UnitBase::UnitState::Dead);
    EXPECT_EQ(run->resurrectionCount, 1);
}
