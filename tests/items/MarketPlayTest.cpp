// A new player's shop, headless through the input layer against the local server that keeps its
// accounts: the cold start registers a guest; the player taps the ruby "+" of the top bar, buys
// rubies in the store through the billing stand-in, taps the reveal away, buys gold for rubies in
// the gold section (the dialog's OK), taps that reveal away too and closes the shop. The next start
// logs the guest in with the gold and the rubies of both purchases.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiGrid.h"
#include "engine/ui/UiRoot.h"
#include "items/LobbyMarketHost.h"
#include "items/LobbyPlayFixture.h"
#include "items/LobbyScene_MarketNormalContent.h"
#include "items/LobbyScene_MarketPanel.h"
#include "model/MarketManager.h"
#include "model/PlayerManager.h"
#include "platform/BillingService.h"
#include "platform/Services.h"

namespace {

using Shop = LobbyScene_MarketPanel;

// The sample bundle's 25,000 gold for 100 rubies, and 550 rubies for $4.99 in the store.
constexpr std::int32_t kGoldForRubies = 7308, kStoreRubies = 7306;

class MarketPlayTest : public LobbyPlayFixture {
protected:
    static const engine::GameObject* RowBack(Shop::Section section, std::int32_t id) {
        const Shop* shop = LobbyMarketHost::Panel();
        if (!shop) return nullptr;
        for (const engine::GameObject* row : shop->Grid(section)->ChildList()) {
            const auto* normal = row->GetComponent<LobbyScene_MarketNormalContent>();
            if (normal && normal->m_pMarketSaleData->m_iId == id) return row->FindChild("Back");
        }
        return nullptr;
    }
    // The shop scrolled by a finger's drag until the row's middle is well inside the screen.
    static void DragIntoView(const engine::GameObject* row) {
        ASSERT_NE(row, nullptr);
        const float height = engine::UiRoot::CanvasSize().y;
        for (int drag = 0; drag < 10; ++drag) {
            const float y = engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(row))->Position()).y;
            if (y > height * 0.3f && y < height * 0.7f) return;
            const float by = y > height * 0.7f ? -300.0f : 300.0f;
            const float x = 540, from = height * 0.5f;
            engine::Input::Feed({{engine::InputEvent::Type::PointerDown, x, from}});
            Frame();
            for (int step = 1; step <= 10; ++step) {
                engine::Input::Feed({{engine::InputEvent::Type::PointerMove, x, from + by * step / 10}});
                Frame();
            }
            engine::Input::Feed({{engine::InputEvent::Type::PointerUp, x, from + by}});
            Frame();
            engine::Input::Feed({});
            RunFor(1.0f);
        }
        FAIL() << "the row did not come into view";
    }
};

}  // namespace

TEST_F(MarketPlayTest, RubyPlusBuysRubiesInTheStoreAndGoldForRubiesAndTheNextStartHasBoth) {
    ASSERT_NO_FATAL_FAILURE(EnterDecliningTheTutorial("Mara"));
    const stubserver::StoredAccount before = m_accounts.Guest();

    // The ruby "+" opens the shop on the ruby tab.
    LobbyScene_Controller* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(lobby->m_pBasicPanel->Owner()->FindChild("TopMenu/Ruby")));
    ASSERT_NE(LobbyMarketHost::Panel(), nullptr);
    EXPECT_EQ(LobbyMarketHost::Panel()->GetPanelTap(), Shop::PanelTap::Ruby);

    // Rubies in the store: the billing stand-in reports the purchase, its receipt goes to the
    // server, and the reveal is tapped away.
    ASSERT_NO_FATAL_FAILURE(DragIntoView(RowBack(Shop::Section::Ruby, kStoreRubies)));
    ASSERT_NO_FATAL_FAILURE(Tap(RowBack(Shop::Section::Ruby, kStoreRubies)));
    ASSERT_TRUE(RunUntil([] { return RevealTouchArea() != nullptr; }));
    EXPECT_EQ(LobbyMarketHost::Panel(), nullptr);
    EXPECT_TRUE(platform::Services::Billing().PendingTransactions().empty()) << "confirmed once the server answered";
    ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
    ASSERT_NE(LobbyMarketHost::Panel(), nullptr) << "the reveal's close opens the shop again";
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), before.ruby + 550);

    // Gold for rubies, on the normal tab (the shop opened again on the special offer): the row
    // asks, OK buys; the reveal over the closed shop is tapped away and the shop opens again, to
    // be closed.
    EXPECT_EQ(LobbyMarketHost::Panel()->GetPanelTap(), Shop::PanelTap::SpecialShop);
    ASSERT_NO_FATAL_FAILURE(Tap(LobbyMarketHost::Panel()->Owner()->FindChild("NormalTapBtn")));
    ASSERT_NO_FATAL_FAILURE(DragIntoView(RowBack(Shop::Section::Gold, kGoldForRubies)));
    ASSERT_NO_FATAL_FAILURE(Tap(RowBack(Shop::Section::Gold, kGoldForRubies)));
    ASSERT_NO_FATAL_FAILURE(Tap(engine::GameObject::Find("UI Root/FeedbackPanel/OkCancelBack/OkBtn")));
    EXPECT_EQ(LobbyMarketHost::Panel(), nullptr) << "the answer closed the shop";
    ASSERT_NE(RevealTouchArea(), nullptr) << "the reveal shows the gold";
    ASSERT_NO_FATAL_FAILURE(TapThroughReveal());
    ASSERT_NE(LobbyMarketHost::Panel(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(LobbyMarketHost::Panel()->Owner()->FindChild("CloseBtn")));
    EXPECT_EQ(LobbyMarketHost::Panel(), nullptr);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), before.gold + 25000);
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), before.ruby - 100 + 550);

    // The next start, once the screen is tapped: both purchases kept.
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), before.gold + 25000);
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), before.ruby - 100 + 550);
    m_accounts.SetGuest(PlayerManager::GetInst().m_strSessionId);
    EXPECT_EQ(m_accounts.Guest().gold, before.gold + 25000);
    EXPECT_EQ(m_accounts.Guest().ruby, before.ruby - 100 + 550);
}
