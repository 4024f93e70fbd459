// The shop in the lobby over the stand-in server with lasting accounts and the sample bundle's
// sales: the sections of what is on sale for each tab and the scroll to the tab's section, the
// purchase's checks and its request in each form (nothing taken before the answer), the shop's own
// confirmation with its info button, rows that change in place as time passes, where the close
// returns, and the offer wall's shop links. Pictures of the gold tab, the package section and a
// package's confirmation go to shop_gold.png, shop_packages.png and shop_confirm.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/SubUtill.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "items/LobbyMarketHost.h"
#include "items/LobbyScene_MarketNormalContent.h"
#include "items/LobbyScene_MarketPackageContent.h"
#include "items/LobbyScene_MarketPanel.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/MarketManager.h"
#include "model/TapJoyManager.h"
#include "shell/InAppManager.h"
#include "items/PanelProbe.h"
#include "support/LabelsInBoxes.h"

namespace {

using panel_probe::Label;
using panel_probe::Press;
using Shop = LobbyScene_MarketPanel;
using Tap = Shop::PanelTap;
using State = Shop::PanelState;
using Section = Shop::Section;
using Normal = LobbyScene_MarketNormalContent;
using Package = LobbyScene_MarketPackageContent;
using Ids = std::vector<std::int32_t>;
using HubId = LobbyHubPanel::Id;

// Every test starts in the lobby of a seeded account, with the shop still closed. The helpers then
// open the shop on a tab, run frames, read the rows back as sale ids and look at what was sent.
// Expected balances are worked out from the purse seeded here.
class MarketPanelTest : public StoredLobbyFixture {
protected:
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        // The seeded purse is the base of later sums: 1000 rubies less the price of 50 gives 950,
        // and 100000 gold plus the 10000 bought gives 110000. The sums in the tests must change
        // together with these two values.
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
            a.gold = 100000;
            a.ruby = 1000;
        }));
        // The first start's tutorial offer put aside.
        for (const std::string_view part : {UI_FeedbackPanel::kOkCancelBack, UI_FeedbackPanel::kBlackBack})
            if (engine::GameObject* back = lobby->FeedBackPanel()->Owner()->FindChild(part)) back->SetActive(false);
        // Requests made while entering the lobby are dropped, so that a test's first look at the
        // log finds its own traffic.
        m_server.ClearRequests();
    }

    // Goes in through the lobby's own entry point, which takes tab and state as plain ints, and
    // gives layout and scroll half a second (30 frames of 1/60 s) before the panel is read. Take
    // the returned pointer anew after each call instead of keeping one from an earlier opening; it
    // can be null.
    Shop* Open(Tap tab, State state = State::None) {
        lobby->OpenMarketPanel(static_cast<int>(tab), static_cast<int>(state));
        Frames(30);
        return LobbyMarketHost::Panel();
    }
    // Frames run back to back with a fixed step of 1/60 s, so 60 of them stand for one second of
    // animation whatever the speed of the machine.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Tick(1.0f / 60);
    }
    // The clock moved on, then a second and a half of frames.
    void Later(std::int64_t seconds) {
        // The count is kept in seconds while the fake clock takes milliseconds, hence the factor
        // of 1000. The clock jumps in one step, and the frames after it let the open rows notice
        // the new time.
        now += seconds;
        engine::WallClock::SetFake(now * 1000);
        Frames(90);
    }
    // Sale ends and refresh times are set relative to this value, the server's time as the client
    // computes it, and not to the fixture's own device clock.
    static std::int32_t ServerNow() { return SubUtill::GetServerTime(); }

    // The sale ids of a section's shown rows, in grid order.
    static Ids RowsOf(const Shop& shop, Section s) {
        // Order matters: tests compare the whole list, so a row in the wrong place fails as much
        // as a missing one. A row contributes the id of whichever of the two row components it
        // carries.
        Ids ids;
        const engine::GameObject* back = shop.Back(s);
        // A missing or hidden section counts as empty, even if rows are still in its grid. An
        // empty result therefore does not tell a hidden section from a shown one without rows.
        if (!back || !back->ActiveSelf()) return ids;
        for (const engine::GameObject* row : shop.Grid(s)->ChildList()) {
            if (const auto* normal = row->GetComponent<Normal>()) ids.push_back(normal->m_pMarketSaleData->m_iId);
            if (const auto* package = row->GetComponent<Package>()) ids.push_back(package->m_pMarketSaleData->m_iId);
        }
        return ids;
    }
    template <class T>
    static T* Row(const Shop& shop, Section s, std::int32_t id) {
        // A match needs both the row type and the sale id; otherwise the result is null. Callers
        // use the result at once without a check, so the id has to be listed in that section on
        // the tab just opened.
        for (engine::GameObject* row : shop.Grid(s)->ChildList())
            if (T* r = row->GetComponent<T>(); r && r->m_pMarketSaleData->m_iId == id) return r;
        return nullptr;
    }
    // Shown in the hierarchy (a row's parts under a shown section).
    static bool Shown(const engine::GameObject* root, std::string_view path) {
        // A path that does not exist gives false just like a hidden part. An expectation of false
        // therefore also passes on a misspelt path, so keep the paths in step with the prefab.
        const engine::GameObject* part = root->FindChild(path);
        return part && part->ActiveInHierarchy();
    }
    static const engine::GameObject* OkCancel() { return Dialog(UI_FeedbackPanel::kOkCancelBack); }
    // Casts away const so that a test can alter the client's own sale entry, such as its end time
    // or bought count, without the server. The lookup is dereferenced unchecked, so the id must be
    // known to the manager.
    static MarketManager::MarketSaleData& Sale(std::int32_t id) {
        return const_cast<MarketManager::MarketSaleData&>(*MarketManager::GetInst().GetMarketSaleData(id));
    }
    // The shop's requests sent since the last look (the lobby's own, such as wishes, left out).
    Calls Paths() {
        // Reading also empties the log, including the requests that were filtered out, so two
        // calls in a row never report the same request twice. The rfind at position 0 is a
        // starts-with test.
        Calls paths;
        for (const auto& r : m_server.Requests())
            if (r.path.rfind("lobby/", 0) == 0) paths.push_back(r.path);
        m_server.ClearRequests();
        return paths;
    }

    // Whole seconds, starting at the fixture's device time; Later adds to it, so successive jumps
    // accumulate.
    std::int64_t now = kDeviceMs / 1000;
};

}  // namespace

// Follows the shop from a normal tab to the special tab and then to the default choice. The order
// matters, because the last part marks the special products as bought and so empties the special
// tab for good.
TEST_F(MarketPanelTest, OpensOnTheTabAskedWithTheSectionsOfWhatIsOnSaleAndScrollsToIt) {
    Shop* shop = Open(Tap::Gold);
    ASSERT_NE(shop, nullptr);
    const engine::GameObject* copy = shop->Owner();
    EXPECT_EQ(copy->Name(), "MarketListBack(Clone)");
    EXPECT_EQ(copy->Parent(), lobby->m_pMarketBackPanel.Get());
    EXPECT_TRUE(Shown(lobby->m_pMarketBackPanel.Get(), "BlackBack"));
    EXPECT_FALSE(lobby->m_pBlackBG->ActiveSelf()) << "the shop dims with its own back";
    EXPECT_EQ(RowsOf(*shop, Section::Package), (Ids{7301, 7302, 7303}));
    EXPECT_EQ(RowsOf(*shop, Section::Gacha), (Ids{8, 7305}));
    EXPECT_EQ(RowsOf(*shop, Section::Ruby), (Ids{2, 7306, 7307, 7317}));
    EXPECT_EQ(RowsOf(*shop, Section::Gold), (Ids{3, 7308, 7309}));
    EXPECT_EQ(RowsOf(*shop, Section::Fuel), (Ids{7310, 7311}));
    EXPECT_EQ(RowsOf(*shop, Section::ETC), (Ids{7, 7312, 7313}));
    EXPECT_EQ(RowsOf(*shop, Section::ArmorKit), (Ids{7314}));
    EXPECT_EQ(RowsOf(*shop, Section::RobotKit), (Ids{7315}));
    // The eight sections above list 3 + 2 + 4 + 3 + 2 + 3 + 1 + 1 = 19 sales; the two without a
    // section make 21.
    EXPECT_EQ(MarketManager::GetInst().m_lRenewMarketSaleData.size(), 21u) << "with 4 and 5, whose rewards have no section";
    EXPECT_TRUE(Shown(copy, "NormalTapBtn/On"));
    EXPECT_FALSE(Shown(copy, "SpecialTapBtn/On"));
    EXPECT_FALSE(Shown(copy, "Label_SpecialNone"));

    // The gold section's top has sprung to the top of the column (in about a second).
    Frames(60);
    // Measures how far a section's top edge lies above the resting place, which is one table
    // padding below the top of the view. Zero is exactly in place, a negative value is lower down,
    // and a value equal to the padding is flush with the view's edge.
    const auto atTop = [](const Shop& open, Section s) {
        const engine::UiScrollView* scroll = open.m_pMarketScrollView.Get();
        const float top = scroll->ViewBounds().max.y - open.m_pMarketTable->Padding().y;
        return engine::UiWidget::BoundsOf(open.Back(s), scroll->Owner())->max.y - top;
    };
    EXPECT_NEAR(atTop(*shop, Section::Gold), 0, 1);
    Press(shop->Owner(), "NormalTapBtn");
    Frames(90);
    // The first section has the table's padding above it, yet it ends flush with the view: its
    // distance equals the padding, not zero as for the gold section.
    EXPECT_NEAR(atTop(*shop, Section::Package), shop->m_pMarketTable->Padding().y, 1)
        << "the same copy, rebuilt on the packages, flush with the top";
    EXPECT_EQ(LobbyMarketHost::Panel(), shop);
    shop = Open(Tap::RobotKit);
    Frames(60);
    EXPECT_LT(atTop(*shop, Section::RobotKit), -1) << "the last section cannot reach the top: the column ends";

    // The special tab: the registration's first view opened the timed offer; the starter package.
    Press(shop->Owner(), "SpecialTapBtn");
    Frames(30);
    EXPECT_EQ(shop->GetPanelTap(), Tap::SpecialShop);
    EXPECT_EQ(RowsOf(*shop, Section::Package), (Ids{1, 6}));
    EXPECT_EQ(RowsOf(*shop, Section::Gold), (Ids{7316}));
    EXPECT_EQ(RowsOf(*shop, Section::Ruby), Ids{});
    EXPECT_FALSE(Shown(shop->Owner(), "Label_SpecialNone"));
    EXPECT_TRUE(Shown(shop->Owner(), "SpecialTapBtn/On"));
    // The normal button leads to the packages, not back to the robot kits that were open before
    // the special tab.
    Press(shop->Owner(), "NormalTapBtn");
    EXPECT_EQ(shop->GetPanelTap(), Tap::Package);

    // Default: the special tab while a special product is on sale, else the packages.
    EXPECT_EQ(Open(Tap::Default)->GetPanelTap(), Tap::SpecialShop);
    // These three are all the special tab listed above. With one purchase counted on each, none is
    // left on sale, so Default falls back to the packages and the special tab shows its empty
    // notice.
    for (const std::int32_t id : {1, 6, 7316}) Sale(id).m_iNowBuyCnt = 1;
    shop = Open(Tap::Default);
    EXPECT_EQ(shop->GetPanelTap(), Tap::Package);
    shop = Open(Tap::SpecialShop);
    EXPECT_TRUE(Shown(shop->Owner(), "Label_SpecialNone"));
    for (std::size_t s = 0; s < Shop::kSectionCount; ++s)
        EXPECT_FALSE(shop->Back(static_cast<Section>(s))->ActiveSelf()) << "section " << s;
}

// Covers both sides of each price: one unit short is refused on the client without a request, and
// enough money sends one. The balance is compared before and after the answer to show when the
// price is taken.
TEST_F(MarketPanelTest, ARubyOrGoldPurchaseChecksThePurseAndTakesNothingBeforeTheAnswer) {
    PlayerManager& player = PlayerManager::GetInst();
    Shop* shop = Open(Tap::Gold);
    // Sale 3: 10000 gold for 50 rubies.
    player.SetRuby(49);
    // With 49 rubies against a price of 50 the question still appears; the purse is checked when
    // OK is pressed, not when the row is tapped.
    Row<Normal>(*shop, Section::Gold, 3)->SelectProduct();
    ASSERT_NE(OkCancel(), nullptr);
    EXPECT_EQ(OkCancel()->GetComponent<UI_OkCancel>()->m_pState, UI_OkCancel::State::MarketProductConfirm);
    EXPECT_EQ(Label(OkCancel(), "Label"),
              LanguageManager::GetInst().GetText("MARKET_PRODUCT_ITEM_BUY_RUBY", "50", Text("MARKET_PRODUCT_3")));
    Press(OkCancel(), "OkBtn");
    EXPECT_EQ(TakeOkText(), Text("LACK_RUBY"));
    Frames(5);
    EXPECT_EQ(Paths(), Calls{}) << "nothing sent";

    player.SetRuby(1000);
    Row<Normal>(*shop, Section::Gold, 3)->SelectProduct();
    Press(OkCancel(), "OkBtn");
    // This check has to come before Sent, which lets the request reach the server and its answer
    // return: the purse reads 1000 here and 950 right after.
    EXPECT_EQ(player.GetRuby(), 1000) << "nothing taken before the answer";
    EXPECT_EQ(Sent(), R"(lobby/buyMarketSale {"id":3,"marketType":0})");
    EXPECT_EQ(player.GetRuby(), 950);
    EXPECT_EQ(Stored().ruby, 950);
    EXPECT_EQ(Stored().gold, 100000 + 10000);
    EXPECT_EQ(Events(), (Calls{"MarketBuy_Cube MarketId_3"}));

    // Gold products and the workshop's shop: sale 7310, 10 fuel for 3000 gold.
    shop = Open(Tap::Fuel, State::WorkShop);
    player.SetGold(2999);
    // Calling BuyProduct directly skips the row and its question, so the purse check is met at
    // once: 2999 gold is one short of 3000.
    shop->BuyProduct(Sale(7310));
    EXPECT_EQ(TakeOkText(), Text("LACK_GOLD"));
    player.SetGold(5000);
    shop->BuyProduct(Sale(7310));
    // The same request carries marketType 2 when the shop was opened from the workshop, against 0
    // for the purchase above, which was made with no opening state.
    EXPECT_EQ(Sent(), R"(lobby/buyMarketSale {"id":7310,"marketType":2})");
}

TEST_F(MarketPanelTest, StoreProductsGoThroughBillingAndGachasAndPackagesThroughTheShopsConfirmation) {
    InAppManager::Instance()->Init();
    // The store controller is there only after initialisation has completed, which takes a pump of
    // the platform services. The store purchase below depends on it.
    platform::Services::Pump(0.05f);
    ASSERT_NE(InAppManager::m_StoreController, nullptr);
    Shop* shop = Open(Tap::Ruby);
    // 7306: 550 rubies in the store, bought at once from its row.
    Row<Normal>(*shop, Section::Ruby, 7306)->SelectProduct();
    EXPECT_EQ(Dialog(UI_FeedbackPanel::kLoadingPanel) != nullptr, true) << "billing's loading panel";
    const std::string sent = SentNew();
    // The payment object in the middle is not compared; the text before it and the fields after it
    // are checked separately.
    EXPECT_EQ(sent.rfind(R"(lobby/buyMarketSale {"id":7306,"inAppPaidObj":")", 0), 0u) << sent;
    EXPECT_NE(sent.find(R"(","marketType":0,"platformType":1})"), std::string::npos) << sent;
    EXPECT_EQ(Stored().ruby, 1000 + 550);
    EXPECT_TRUE(platform::Services::Billing().PendingTransactions().empty()) << "confirmed once the server answered";

    // A gacha: the shop's own confirmation, its odds button, then the purchase.
    shop = Open(Tap::Gacha);
    const engine::GameObject* confirm = shop->m_pBuyFeedBackPanel.Get();
    Row<Normal>(*shop, Section::Gacha, 7305)->SelectProduct();
    ASSERT_TRUE(confirm->ActiveSelf());
    // The expected text comes from the same function the shop offers for it, so this checks that
    // the panel shows the message for this sale, not how it is worded.
    EXPECT_EQ(Label(confirm, "OkCancelBack/Label"), Shop::ConfirmationOf(Sale(7305), "").message);
    EXPECT_EQ(Label(confirm, "OkCancelBack/ProductsInfoBtn/Label"), Text("MARKET_PRODUCT_RATE"));
    Press(confirm, "OkCancelBack/ProductsInfoBtn");
    EXPECT_EQ(TapJoyManager::Instance()->currentType, TapJoyManager::PlacementType::ShopGacha);
    // The odds button has left the confirmation open, so OK can still be pressed on it; OK then
    // hides it and sends the purchase.
    Press(confirm, "OkCancelBack/OkBtn");
    EXPECT_FALSE(confirm->ActiveSelf());
    EXPECT_EQ(Sent(), R"(lobby/buyMarketSale {"id":7305,"marketType":0})");

    // A package: its contents in the confirmation and the package placements; Cancel buys nothing.
    shop = Open(Tap::Package);
    confirm = shop->m_pBuyFeedBackPanel.Get();
    Package* crate = Row<Package>(*shop, Section::Package, 7302);
    // The result is thrown away on purpose: the call empties the log, so the check after Cancel
    // sees nothing from the purchases before.
    Paths();
    crate->SelectPackage();
    ASSERT_TRUE(confirm->ActiveSelf());
    EXPECT_EQ(Label(confirm, "OkCancelBack/Label"), Shop::ConfirmationOf(Sale(7302), crate->DescriptionText()).message);
    EXPECT_NE(crate->DescriptionText().find(Text("NORMAL_GOODS") + " x 5000"), std::string::npos);
    EXPECT_EQ(Label(confirm, "OkCancelBack/ProductsInfoBtn/Label"), Text("MARKET_PRODUCT_LIST"));
    Press(confirm, "OkCancelBack/ProductsInfoBtn");
    EXPECT_EQ(TapJoyManager::Instance()->currentType, TapJoyManager::PlacementType::ShopPackage);
    Frames(2);
    Screenshot("shop_confirm.png");
    EXPECT_EQ(labels_in_boxes::Outside(confirm), std::vector<std::string>{});
    Press(confirm, "OkCancelBack/CancelBtn");
    EXPECT_FALSE(confirm->ActiveSelf());
    Frames(5);
    EXPECT_EQ(Paths(), Calls{});

    // The ad products confirm without an info button.
    shop = Open(Tap::ETC);
    Row<Normal>(*shop, Section::ETC, 7313)->SelectProduct();
    EXPECT_EQ(Label(confirm = shop->m_pBuyFeedBackPanel.Get(), "OkCancelBack/Label"),
              Shop::ConfirmationOf(Sale(7313), "").message);
    EXPECT_FALSE(Shown(confirm, "OkCancelBack/ProductsInfoBtn"));
}

// Rows are found once and the same objects are read again after each jump of the clock. That is
// what proves the change in place: a rebuilt list would leave these pointers behind.
TEST_F(MarketPanelTest, RowsChangeInPlaceAsTimePassesAndAnEndedProductLeavesItsSection) {
    Sale(7301).m_iProductTypeValue1 = ServerNow() + 2;  // the supply crate's sale ends in 2 s
    Sale(7302).m_iNowBuyCnt = 1;                        // the daily supplies just bought
    Sale(7302).m_iRefreshTs = ServerNow();
    Shop* shop = Open(Tap::Package);
    const engine::GameObject* crate = Row<Package>(*shop, Section::Package, 7301)->Owner();
    const engine::GameObject* daily = Row<Package>(*shop, Section::Package, 7302)->Owner();
    // Still the full two seconds although opening ran thirty frames: the frames do not move the
    // faked clock, Later does.
    EXPECT_EQ(Label(crate, "RemainTime/Time"), "00:00:02");
    EXPECT_EQ(Label(crate, "RemainCnt"), Text("MARKET_REMAIN_COUNT") + " 0 / 3");
    EXPECT_EQ(Label(crate, "GradeBack/InAppPrice/Label"), "$9.99");
    EXPECT_EQ(Label(daily, "RemainTime/Label"), Text("MARKET_RENEW_TIME"));
    EXPECT_FALSE(Shown(daily, "RemainTime/TimeSale"));
    EXPECT_EQ(Label(daily, "GradeBack/InAppPrice/Label"), "Sold Out");
    EXPECT_FALSE(Shown(daily, "GradeBack/RubyPrice"));
    Screenshot("shop_packages.png");
    for (const engine::GameObject* row : {crate, daily}) EXPECT_EQ(labels_in_boxes::Outside(row), std::vector<std::string>{});

    // Three seconds pass the end set two seconds ahead, so the row has to turn to its ended state
    // without the shop being reopened.
    Later(3);
    EXPECT_EQ(Label(crate, "RemainTime/Time"), Text("BUY_TIME_END"));
    EXPECT_EQ(Label(crate, "GradeBack/InAppPrice/Label"), "Sold Out");
    Row<Package>(*shop, Section::Package, 7301)->SelectPackage();
    EXPECT_FALSE(shop->m_pBuyFeedBackPanel->ActiveSelf()) << "a sold-out package ignores taps";
    // With the three seconds before, 86403 have passed since the purchase, just over a day, so the
    // daily limit has run out and the ruby price returns.
    Later(86400);
    EXPECT_TRUE(Shown(daily, "GradeBack/RubyPrice")) << "renewed in place";
    EXPECT_EQ(Label(daily, "GradeBack/RubyPrice/Label"), "120");
    EXPECT_FALSE(Shown(daily, "RemainTime"));

    // A normal row of type 1 takes itself out when its end passes, and the grid closes up.
    Sale(7308).m_iProductType = MarketManager::kProductUntil;
    Sale(7308).m_iProductTypeValue1 = ServerNow() + 1;
    shop = Open(Tap::Gold);
    ASSERT_EQ(RowsOf(*shop, Section::Gold), (Ids{3, 7308, 7309}));
    // The middle cell's place is noted while 7308 still holds it; after the jump 7309 must stand
    // at the same x, which shows that the grid was laid out again and no gap remains.
    const engine::Vector3 second = engine::Transform::Of(Row<Normal>(*shop, Section::Gold, 7308)->Owner())->LocalPosition();
    Later(2);
    EXPECT_EQ(RowsOf(*shop, Section::Gold), (Ids{3, 7309}));
    const engine::Vector3 moved = engine::Transform::Of(Row<Normal>(*shop, Section::Gold, 7309)->Owner())->LocalPosition();
    EXPECT_FLOAT_EQ(moved.x, second.x) << "the last row took the ended one's cell";
}

// The state given at opening decides where closing leads. Three states return to their panel,
// while a state reset to None, or never set, returns to none of them.
TEST_F(MarketPanelTest, ClosingReturnsToThePanelThatOpenedTheShop) {
    // Selected up front for the return to the citizen's panel. front() needs a non-empty list, so
    // the account must own at least one character.
    lobby->m_pSelectCharacter = PlayerManager::GetInst().m_lCharacterList.front();
    const struct {
        State state;
        HubId opened;
    } cases[] = {{State::CitizenInfo, HubId::CitizenInfo}, {State::CitizenList, HubId::CitizenList}, {State::WorkShop, HubId::Workshop}};
    for (const auto& c : cases) {
        Shop* shop = Open(Tap::Gold, c.state);
        ASSERT_NE(shop, nullptr);
        Press(shop->Owner(), "CloseBtn");
        EXPECT_EQ(LobbyMarketHost::Panel(), nullptr);
        EXPECT_FALSE(Shown(lobby->m_pMarketBackPanel.Get(), "BlackBack"));
        EXPECT_TRUE(lobby->IsHubPanelOpen(c.opened)) << static_cast<int>(c.state);
        // Each reopened panel is closed again before the next case. The workshop comes last, and
        // the check further down expects it closed.
        lobby->CloseHubPanel(c.opened);
        Frames(10);
    }

    // An answer that closes the shop without returning hands it None first.
    Open(Tap::Gold, State::WorkShop);
    // Resets the state of the open shop, so the close that follows no longer leads back to the
    // workshop it was opened from.
    lobby->Owner()->GetComponent<LobbyMarketHost>()->Refresh(HubId::Market, {.state = 0});
    EXPECT_EQ(LobbyMarketHost::Panel()->GetPanelState(), State::None);
    lobby->CloseMarketPanel();
    Frames(2);
    EXPECT_FALSE(lobby->IsHubPanelOpen(HubId::Workshop));

    Open(Tap::Ruby);
    engine::Input::Feed({engine::InputEvent{engine::InputEvent::Type::Back}});
    Frames(2);
    EXPECT_EQ(LobbyMarketHost::Panel(), nullptr) << "the back key closes the shop";
    EXPECT_EQ(engine::GameObject::Find(MarketBuyer::kObjectName), nullptr);
    for (const HubId panel : {HubId::CitizenInfo, HubId::CitizenList, HubId::Workshop}) EXPECT_FALSE(lobby->IsHubPanelOpen(panel));
}

// The link is a number in text form. It is tried with a question open, then on an open shop, and
// last in bad forms with the shop closed.
TEST_F(MarketPanelTest, AnOfferWallLinkOpensTheShopOnTheTabItNames) {
    TapJoyManager* wall = TapJoyManager::Instance();
    lobby->OpenOkCancelPanel("a question", UI_OkCancel::State::GoMarket, false, nullptr);
    ASSERT_NE(OkCancel(), nullptr);
    wall->HandleOnPurchaseRequest("Lobby1", 1, "5");
    Frames(5);
    ASSERT_NE(LobbyMarketHost::Panel(), nullptr);
    EXPECT_EQ(LobbyMarketHost::Panel()->GetPanelTap(), Tap::Ruby);
    EXPECT_EQ(LobbyMarketHost::Panel()->GetPanelState(), State::None);
    EXPECT_EQ(OkCancel(), nullptr) << "the open question closed first";

    const struct {
        const char* link;
        Tap tab;
    } links[] = {{"1", Tap::SpecialShop}, {"2", Tap::SpecialShop}, {"3", Tap::Package}, {"6", Tap::Gold}, {"8", Tap::ETC}};
    for (const auto& l : links) {
        // The shop stays open between links, so each one must move it to another tab; the tab is
        // read at once, without running frames.
        wall->ShopDeepLink(l.link);
        EXPECT_EQ(LobbyMarketHost::Panel()->GetPanelTap(), l.tab) << l.link << " (1 is Default, on sale specials make it 2)";
    }
    // Closed first, because the bad links are judged by the panel staying null; a shop left open
    // would fail each of them.
    LobbyMarketHost::Panel()->ClosePanel();
    Frames(2);
    // Numbers just outside the range, a negative, a letter and empty text open nothing. Neither
    // does a 3 with a trailing space, although 3 alone is valid: the whole text has to match.
    for (const char* bad : {"0", "9", "-1", "x", "", "3 "}) {
        wall->ShopDeepLink(bad);
        EXPECT_EQ(LobbyMarketHost::Panel(), nullptr) << '"' << bad << '"';
    }
}

TEST_F(MarketPanelTest, TheGoldTabAsDrawn) {
    Shop* shop = Open(Tap::Gold);
    // Together with the half second in Open this makes 90 frames, enough for the scroll to come to
    // rest before the picture is taken.
    Frames(60);
    Screenshot("shop_gold.png");
    for (const Section s : {Section::Gold, Section::Fuel}) {
        for (engine::GameObject* row : shop->Grid(s)->ChildList()) {
            EXPECT_EQ(labels_in_boxes::Outside(row), std::vector<std::string>{}) << row->Name();
            EXPECT_NE(Label(row, "Name").rfind("MARKET_PRODUCT_", 0), 0u) << "a name, not its key";
        }
    }
    EXPECT_EQ(Label(Row<Normal>(*shop, Section::Gold, 3)->Owner(), "RubyPrice/Label"), "50");
}
