// The lobby's item, workshop and shop requests over the stand-in server with lasting accounts: each
// builder's body, what each answer does to the stored account, the client's managers and the lobby
// (the sale's gold and coins, the reopened panels, the workshop's steps, the shop's reveal by the
// sale's reward and where the purchase came from, the store purchases confirmed), and the refusals'
// texts.
#include <gtest/gtest.h>

#include <functional>

#include "data/GlobalManager.h"
#include "data/SceneController.h"
#include "engine/io/Settings.h"
#include "items/LobbyExploreReturn.h"
#include "items/LobbyItemRequests.h"
#include "items/LobbyScene_ExploreReturnPanel.h"
#include "items/LobbyScene_RewardResultPanel.h"
#include "items/MarketOpener.h"
#include "items/RewardResultScene.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/StorageManager.h"
#include "shell/InAppManager.h"
#include "stubserver/ItemShopAnswers.h"
#include "support/BillingStarted.h"

namespace {

using Box = RewardResultOpener::BoxType;
using Place = RewardResultOpener::PanelState;

constexpr std::int64_t kGoldScrap = 107;  // its grade row sells for 120
constexpr std::int32_t kCitizen = 1;

// Requests are mostly sent through the builders without the panels' own buttons, and each result
// is compared on two sides: Stored() for the server's account, the managers for the client. Steps
// that lead into other panels are read from the recorder and events from Events().
class LobbyItemRequestsTest : public StoredLobbyFixture {
public:  // the case tables' lambdas reach the fixture through a reference
    // The item list is not emptied here, so the tests read the count of scrap first and compare
    // against it instead of relying on the 3 added. Gold 5000 and 500 rubies are the start of the
    // balances worked out below.
    void SetUp() override {
        StoredLobbyFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
            a.gold = 5000;
            a.ruby = 500;
            a.AddItem(kGoldScrap, 3);
            // With a citizen given, the pieces are loot that citizen carries and stay apart from
            // the inventory's three of the same serial.
            a.AddItem(kGoldScrap, 2, kCitizen);
            a.AddItem(101, 3);
            a.AddItem(103, 2);
            a.AddItem(201, 1);
            a.citizens[kCitizen]["itemMaskId"] = 301;
        }));
    }

    // The client's count, 0 when there is no stack; compare Stored().ItemCount for the server's.
    static std::int32_t Held(std::int64_t serial) {
        const auto stack = InventoryManager::GetInst().GetItem(serial);
        return stack ? stack->m_iCount : 0;
    }
    static std::shared_ptr<CharacterManager::CharacterOwn> Citizen(std::int32_t srl) {
        return CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, srl);
    }
    // Switches the panel's object without opening the panel properly. An answer looks at which
    // panel is active to choose what to reopen, so a test sets this before sending. A panel that
    // does not exist is passed over.
    void Show(const LobbyScene_Controller::Object& panel, bool shown) {
        if (engine::GameObject* object = panel.Get()) object->SetActive(shown);
    }
    // Null as long as the reveal's scene has not been opened, so callers assert on it first.
    const LobbyScene_RewardResultPanel* Reveal() const {
        const auto* scene = SceneController::Find<RewardResultScene>();
        return scene ? scene->Panel() : nullptr;
    }
};

}  // namespace

// The bodies are compared as plain text, so key order, brackets and left-out fields all count. A
// citizen of 0 means the inventory and adds no "characterSrl"; any other is named in the body.
TEST_F(LobbyItemRequestsTest, EachBuilderSendsItsBodyInItsKeyOrder) {
    using Request = LobbyScene_WebRequest;
    struct Case {
        const char* name;
        std::function<void(LobbyItemRequestsTest&)> send;
        const char* sent;
    };
    const Case cases[] = {
        {"decompose", [](auto&) { Request::DecomposeItem(201); }, R"(item/decompose {"id":201})"},
        {"fuel of the inventory", [](auto&) { Request::FuelItmes({{101, 2}, {kGoldScrap, 1}}, 0); },
         R"(lobby/createFuels {"items":[[101,2],[107,1]]})"},
        {"fuel of a citizen's loot", [](auto&) { Request::FuelItmes({{kGoldScrap, 1}}, kCitizen); },
         R"(lobby/createFuels {"items":[[107,1]],"characterSrl":1})"},
        {"sale of the inventory", [](auto&) { Request::SellItems({{kGoldScrap, 1}, {101, 1}}, 0); },
         R"(item/sells {"items":[[107,1],[101,1]]})"},
        {"sale of a citizen's loot", [](auto&) { Request::SellItems({{kGoldScrap, 1}}, kCitizen); },
         R"(item/sells {"items":[[107,1]],"characterSrl":1})"},
        {"level-up, a material serial beyond 32 bits", [](auto&) { Request::LevelUpItem(201, {3000000000101, 101}, 0); },
         R"(lobby/levelupItem {"upgradeItem":201,"materialItems":[[3000000000101,1],[101,1]]})"},
        {"level-up of a worn item", [](auto&) { Request::LevelUpItem(301, {101}, kCitizen); },
         R"(lobby/levelupItem {"upgradeItem":301,"materialItems":[[101,1]],"characterSrl":1})"},
        {"grade-up", [](auto&) { Request::GradeUpItem(201, 0); }, R"(lobby/upgradeItem {"upgradeItem":201})"},
        {"grade-up of a worn item", [](auto&) { Request::GradeUpItem(301, kCitizen); },
         R"(lobby/upgradeItem {"upgradeItem":301,"characterSrl":1})"},
        {"inventory", [](auto&) { Request::InventoryLevelUp(); }, "lobby/upgradeInventory {}"},
        {"shop", [](auto&) { Request::MarketBuy(3, 0); }, R"(lobby/buyMarketSale {"id":3,"marketType":0})"},
        {"store, through billing", [](auto&) {
             // WebRequestBuy is given only the sale and the receipt; the market type in the body
             // is the one set here beforehand.
             InAppManager::Instance()->m_iMarketType = 2;
             InAppManager::Instance()->WebRequestBuy(2, "receipt");
         },
         R"(lobby/buyMarketSale {"id":2,"inAppPaidObj":"receipt","marketType":2,"platformType":1})"},
        {"undelivered purchases", [](auto&) {
             // Store product names are turned into sale numbers, 2 and 6 here. The name with no
             // sale is dropped from the request while the purchases around it still go out.
             InAppManager::Instance()->m_lBuyProductData = {{"dh_ruby_100", "r1"}, {"no_such_product", "r2"}, {"dh_timed_offer", "r3"}};
             Request::RemainInAppProductGet();
         },
         R"(lobby/rePayment {"products":[{"id":2,"inAppPaidObj":"r1","platformType":1},{"id":6,"inAppPaidObj":"r3","platformType":1}]})"},
        {"mission change", [](auto&) { Request::MissionChange(1, 3, false); },
         R"(mission/change {"closeId":1,"openId":3,"isFree":false})"},
        {"mission completed", [](auto&) { Request::MissionComplete(12, 30); }, R"(mission/updates {"completeIds":[12],"openIds":[30]})"},
        {"tutorial declined", [](auto&) { Request::ClearTutorial(true, false); },
         R"(user/updateTutorialProcType {"tutorialProcType":1,"isOnGoing":false})"},
        {"tutorial finished", [](auto&) { Request::ClearTutorial(false, true); },
         R"(user/updateTutorialProcType {"tutorialProcType":2,"isOnGoing":true})"},
        {"random event", [](auto&) { Request::RandomEvent(kCitizen); }, R"(lobby/rewardRandomEvent {"characterSrl":1})"},
        {"gate repair", [](auto&) { Request::RepairGateReq(); }, "shelterFloor/repairGateHp {}"},
    };
    // The cases run one after another on the same account, so a later one may well be refused;
    // only what was sent is judged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send(*this);
        EXPECT_EQ(Sent(), c.sent);
        // Clears a message the answer may have brought up, so it does not stand over the next
        // case.
        TakeOkText();
    }
}

// Three pieces of gold scrap sell for 120 each: 360 gold in the store and the client, four coins from
// the inventory's bundle, the inventory again; a citizen's loot goes to the explore-return panel.
TEST_F(LobbyItemRequestsTest, ASaleBringsItsGradeRowsGoldAndBurstsItsCoinsFromThePanel) {
    // A cap between the gold before and after the sale: 5000 is below 5300 and 5360 is above it,
    // so this one sale crosses it.
    GlobalManager::GetInst().m_dGlobalMap["LIMITED_GOLD"] = "5300";
    Show(lobby->m_pItemListPanel, true);
    recorder->m_eInventoryState = LobbyItemSteps::InventoryState::EquipItem;
    LobbyScene_WebRequest::SellItems({{kGoldScrap, 3}}, 0);
    Sent();
    EXPECT_EQ(Stored().gold, 5360);
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 5360);
    EXPECT_EQ(Held(kGoldScrap), 0);
    EXPECT_EQ(Stored().ItemCount(kGoldScrap), 0);
    EXPECT_EQ(Events(), (Calls{"GetNCoin Type_InventorySell,Value_360"}));
    // Nothing is recorded because the inventory is really reopened here, as the check on the panel
    // shows.
    EXPECT_EQ(recorder->Took(), Calls{});
    // Kept so that the coins of the second sale can be counted on top of these.
    const std::size_t coins = Coins().size();
    EXPECT_EQ(coins, 4u);
    EXPECT_TRUE(lobby->m_pItemListPanel->ActiveSelf());
    EXPECT_EQ(engine::Settings::GetInt("GOLD_LIMITED", 0), 1) << "the gold cap reached";
    EXPECT_NE(Dialog(UI_FeedbackPanel::kImgOkBack), nullptr);

    Show(lobby->m_pItemListPanel, false);
    lobby->m_pSelectCharacter = Citizen(kCitizen);
    lobby->OpenExploreFindListPanel(true, 0, 1);  // Sell, opened from the figure
    // Two pieces at 120 make 240, which takes the gold from 5360 to 5600.
    LobbyScene_WebRequest::SellItems({{kGoldScrap, 2}}, kCitizen);
    Sent();
    EXPECT_EQ(Stored().ItemCount(kGoldScrap, kCitizen), 0);
    EXPECT_TRUE(Citizen(kCitizen)->m_lHaveItem.empty());
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), 5600);
    EXPECT_EQ(Events(), (Calls{"GetNCoin Type_ExploreReturnSell,Value_240"}));
    EXPECT_EQ(recorder->Took(), Calls{});
    const LobbyScene_ExploreReturnPanel* loot = LobbyExploreReturn::Panel();
    ASSERT_NE(loot, nullptr);
    EXPECT_TRUE(loot->IsShown()) << "the loot panel again";
    // The panel was opened for selling and comes back in its plain type, while the place it was
    // opened from is kept apart from the type and survives.
    EXPECT_EQ(loot->GetType(), LobbyScene_ExploreReturnPanel::Type::Normal);
    EXPECT_EQ(loot->GetPanelState(), LobbyScene_ExploreReturnPanel::PanelState::DirectSelect) << "its opener kept";
    EXPECT_TRUE(loot->Rows().empty());
    lobby->ClosePanel(LobbyScene_Controller::Panel::ExploreReturn);
    EXPECT_EQ(Coins().size(), coins + 3);

    // Pieces not held are refused and stay where they are.
    const std::int32_t scraps = Held(101);
    // One piece more than is held makes the server refuse the whole request; neither side's count
    // nor the gold may move.
    LobbyScene_WebRequest::SellItems({{101, scraps + 1}}, 0);
    Sent();
    EXPECT_EQ(TakeOkText(), Text("SELL_ITEM_ERROR_2"));
    EXPECT_EQ(Held(101), scraps);
    EXPECT_EQ(Stored().gold, 5600);
}

// Goes through fuel from the inventory, from a citizen's loot with its panel open and then closed,
// and last the decomposing. Two scraps burnt and one gained from the suit leave one fewer than at
// the start.
TEST_F(LobbyItemRequestsTest, FuelAndDecomposeChangeTheStacksAndReopenTheirPanels) {
    Show(lobby->m_pItemListPanel, true);
    const std::int32_t scraps = Held(101);
    const std::int64_t fuel = Stored().fuel;
    LobbyScene_WebRequest::FuelItmes({{101, 2}}, 0);
    Sent();
    EXPECT_EQ(Held(101), scraps - 2);
    EXPECT_EQ(Stored().fuel, fuel + 2) << "one fuel a piece of its grade row";
    EXPECT_EQ(PlayerManager::GetInst().GetFuel(), fuel + 2);
    EXPECT_TRUE(lobby->m_pItemListPanel->ActiveSelf());

    Show(lobby->m_pItemListPanel, false);
    lobby->m_pSelectCharacter = Citizen(kCitizen);
    lobby->OpenExploreFindListPanel(true, 1, 0);  // Fuel, opened from the citizen list
    LobbyScene_WebRequest::FuelItmes({{kGoldScrap, 1}}, kCitizen);
    Sent();
    // One of the two carried pieces is burnt, and the one left is the single row of the reopened
    // panel.
    EXPECT_EQ(Stored().ItemCount(kGoldScrap, kCitizen), 1);
    const LobbyScene_ExploreReturnPanel* loot = LobbyExploreReturn::Panel();
    ASSERT_NE(loot, nullptr);
    EXPECT_TRUE(loot->IsShown());
    EXPECT_EQ(loot->GetType(), LobbyScene_ExploreReturnPanel::Type::Normal);
    ASSERT_EQ(loot->Rows().size(), 1u) << "the rest of the carried scrap";
    EXPECT_EQ(loot->Rows()[0]->m_pItemOwn->m_iCount, 1);
    lobby->ClosePanel(LobbyScene_Controller::Panel::ExploreReturn);
    // Burns the last carried piece with the panel closed, so the request after it has nothing left
    // to burn and is refused.
    LobbyScene_WebRequest::FuelItmes({{kGoldScrap, 1}}, kCitizen);
    Sent();
    EXPECT_FALSE(loot->IsShown()) << "no panel open: none reopened";
    LobbyScene_WebRequest::FuelItmes({{kGoldScrap, 1}}, kCitizen);
    Sent();
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("lobby/createFuels", 2));

    // The suit breaks into its heaviest rows: one scrap.
    LobbyScene_WebRequest::DecomposeItem(201);
    Sent();
    EXPECT_EQ(Held(201), 0);
    EXPECT_EQ(Held(101), scraps - 1);
    EXPECT_EQ(Stored().ItemCount(101), scraps - 1);
    // The answer leaves the pieces gained in this list; the recorded step is what would then open
    // the panel that shows them.
    ASSERT_EQ(InventoryManager::GetInst().m_lDecomposeItemList.size(), 1u);
    EXPECT_EQ(recorder->Took(), (Calls{"OpenDecomposeItemList 1 1"}));
    // The suit is gone by now, so the same request again meets the refusal for an item not held.
    LobbyScene_WebRequest::DecomposeItem(201);
    Sent();
    EXPECT_EQ(TakeOkText(), Text("DECOMPOSE_ITEM_ERROR_2"));
}

// The experience is carried in the serial above the last four digits: 30 gained on item 201 gives
// 300201, and 630 gives 6300201. An upgrade therefore removes one serial and adds another, in the
// inventory or on the citizen who wears the item.
TEST_F(LobbyItemRequestsTest, TheWorkshopUpgradesWhereTheItemIsAndShowsRefusals) {
    // Two level-1 scraps (S(1) = 3, weights 5 and 2) give the suit 30 experience for 12 gold.
    const std::int32_t scraps = Held(101);
    // The same serial given twice stands for two pieces, each sent with a count of 1.
    LobbyScene_WebRequest::LevelUpItem(201, {101, 101}, 0);
    Sent();
    EXPECT_EQ(Held(300201), 1);
    EXPECT_EQ(InventoryManager::GetInst().m_iLastUpgradedItemId, 300201);
    EXPECT_EQ(Stored().ItemCount(201), 0);
    EXPECT_EQ(Stored().ItemCount(300201), 1);
    EXPECT_EQ(Stored().ItemCount(101), scraps - 2);
    EXPECT_EQ(Stored().gold, 4988);
    EXPECT_EQ(recorder->Took(), (Calls{"ShowUpgradeResultUI"}));

    // The worn mask (one scrap, 6 gold) changes its serial on its citizen.
    LobbyScene_WebRequest::LevelUpItem(301, {101}, kCitizen);
    Sent();
    // One scrap gives half the suit's gain, 15, so mask 301 becomes 150301. The 6 gold leave 4982
    // for the steps below.
    EXPECT_EQ(Stored().citizens.at(kCitizen)["itemMaskId"], 150301);
    const auto& worn = Citizen(kCitizen)->m_lEquipItem;
    // Searches the worn items by serial, so their order does not matter.
    EXPECT_TRUE(std::any_of(worn.begin(), worn.end(), [](const auto& item) { return item->m_iSrl == 150301; }));
    EXPECT_EQ(recorder->Took(), (Calls{"ShowUpgradeResultUI"}));

    // A material not held: the refusal's path and type.
    LobbyScene_WebRequest::LevelUpItem(300201, {102}, 0);
    Sent();
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("lobby/levelupItem", 2));
    EXPECT_EQ(recorder->Took(), Calls{});

    // A suit at level 10 (630 experience) goes into the next tier for an armour kit and 300 gold
    // when the draw is within 60 per cent; a failed draw takes them and leaves the suit as it was.
    ChangeStored([](stubserver::StoredAccount& a) {
        a.AddItem(6300201, 2);
        a.AddItem(192, 2);
    });
    struct Case {
        int draw;
        std::int64_t suit;  // held after the answer besides the other one
        int gold;
    };
    // The failed draw of 100 comes first: 4982 less 300 is 4682 and both suits remain. The draw of
    // 1 succeeds: another 300 leave 4382, and one suit turns into 7500201.
    const Case cases[] = {{100, 6300201, 4682}, {1, 7500201, 4382}};
    for (const Case& c : cases) {
        // Fixes the draw in place of chance. The lambda refers to the current case, so it must not
        // stay set once the table is gone; the reset after the loop sees to that.
        stubserver::ItemShopAnswers::SetGradeUpDraw([&] { return c.draw; });
        LobbyScene_WebRequest::GradeUpItem(6300201, 0);
        Sent();
        EXPECT_EQ(Stored().ItemCount(c.suit), c.suit == 6300201 ? 2 : 1) << "draw " << c.draw;
        EXPECT_EQ(Stored().gold, c.gold) << "draw " << c.draw;
        // The steps are the same for success and failure: the materials leave the workshop either
        // way, and the effect is what shows the result.
        EXPECT_EQ(recorder->Took(), (Calls{"RemoveAllMaterialsForGradeUp", "ShowGradeUpEffect"})) << "draw " << c.draw;
    }
    stubserver::ItemShopAnswers::SetGradeUpDraw(nullptr);
    EXPECT_EQ(Stored().ItemCount(192), 0);
    LobbyScene_WebRequest::GradeUpItem(7500201, 0);
    Sent();
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("lobby/upgradeItem", 2)) << "level 11 is no tier's top";
}

// The stored account is changed behind the client's back, so the client's own figures do not stop
// the request and the server's refusals can be seen.
TEST_F(LobbyItemRequestsTest, TheInventoryGrowsForRubiesAndItsTopLevelIsShown) {
    LobbyScene_WebRequest::InventoryLevelUp();
    Sent();
    EXPECT_EQ(InventoryManager::GetInst().m_iNowInventoryLevel, 2);
    EXPECT_EQ(Stored().ruby, 400);
    EXPECT_EQ(recorder->Took(), (Calls{"UpdateInventoryPanel 0"}));
    // The second step costs 200, so 150 is too little for it.
    ChangeStored([](stubserver::StoredAccount& a) {
        a.ruby = 150;
    });
    LobbyScene_WebRequest::InventoryLevelUp();
    Sent();
    EXPECT_EQ(TakeOkText(), "") << "short of ruby: type 3 shows nothing";
    EXPECT_EQ(Stored().inventoryLevel, 2);
    ChangeStored([](stubserver::StoredAccount& a) {
        a.inventoryLevel = 3;
    });
    LobbyScene_WebRequest::InventoryLevelUp();
    Sent();
    EXPECT_EQ(TakeOkText(), Text(LobbyItemRequests::kInventoryUpError));
}

// The reveal's box follows the sale's reward (gold, ruby, a gacha by its grade, a package by its
// reference, else the default) and its state where the purchase came from; what the purchase came
// from closes.
TEST_F(LobbyItemRequestsTest, AShopPurchaseOpensTheRevealByRewardAndPlace) {
    // One purchase with the box, the place and the recorded steps it must lead to.
    struct Case {
        const char* name;
        std::int32_t sale, marketType;
        bool store;  // a store purchase, with its receipt
        Box box;
        Place place;
        Calls steps;
    };
    // The market type decides the place and the flag of the closing step: type 2 gives the
    // workshop and 1, type 0 gives the lobby's shop and 0. The sale's reward decides the box.
    const Case cases[] = {
        {"gold for rubies", 3, 0, false, Box::Gold, Place::LobbyMarket, {"CheckSpecialProduct", "CloseMarketPanel 0"}},
        {"a rare gacha from the workshop's shop", 8, 2, false, Box::Rare, Place::WorkShop,
         {"CheckSpecialProduct", "CloseMarketPanel 1"}},
        {"an item for rubies", 5, 0, false, Box::Default, Place::LobbyMarket, {"CheckSpecialProduct", "CloseMarketPanel 0"}},
        {"a prepare buff for gold", 4, 0, false, Box::Default, Place::LobbyMarket,
         {"CheckSpecialProduct", "CloseMarketPanel 0"}},
        {"rubies from the store", 2, 0, true, Box::Ruby, Place::LobbyMarket, {"CheckSpecialProduct", "CloseMarketPanel 0"}},
    };
    auto* shop = SceneController::Find<MarketOpener>();
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened again for each case, since the purchase before it closed the shop.
        shop->OpenMarketPanel(MarketOpener::PanelTap::Default, MarketOpener::PanelState::None);
        // Throws away what the opening itself may have recorded, so the comparison below sees the
        // purchase's steps alone.
        recorder->Took();
        // A store purchase goes through the overload that also takes the receipt.
        if (c.store)
            request->MarketBuy(c.sale, "receipt", c.marketType);
        else
            LobbyScene_WebRequest::MarketBuy(c.sale, c.marketType);
        Sent();
        const LobbyScene_RewardResultPanel* reveal = Reveal();
        ASSERT_NE(reveal, nullptr);
        EXPECT_EQ(reveal->m_eBoxType, c.box);
        EXPECT_EQ(reveal->GetPanelState(), c.place);
        EXPECT_EQ(recorder->Took(), c.steps);
    }
    // Purchases paid in the game and those paid at the store are logged under different names; the
    // order is that of the cases.
    EXPECT_EQ(Events(), (Calls{"MarketBuy_Cube MarketId_3", "MarketBuy_Cube MarketId_8", "MarketBuy_Cube MarketId_5",
                               "MarketBuy_IAP MarketId_2"}));
    // 50, 20 and 30 rubies, and 2000 gold; sale 3 gave 10000 gold, sale 5 a mask and sale 2 100 rubies.
    EXPECT_EQ(Stored().ruby, 500);
    // 5000 at the start and 10000 from sale 3, less the 2000 for the buff.
    EXPECT_EQ(Stored().gold, 13000);
    EXPECT_EQ(Stored().ItemCount(301), 1);
    // 500 less 50, 20 and 30; the 100 bought at the store are not in the client's figure yet.
    EXPECT_EQ(PlayerManager::GetInst().GetRuby(), 400) << "the price leaves the client; the reveal credits";

    // Emptied on the server only. The client still counts 400 rubies and lets the purchase go out,
    // so the refusal is the server's.
    ChangeStored([](stubserver::StoredAccount& a) {
        a.ruby = 0;
    });
    LobbyScene_WebRequest::MarketBuy(3, 0);
    Sent();
    EXPECT_EQ(TakeOkText(), Text("MARKET_BUY_ERROR_3"));
}

// A store purchase stays pending at the store until the server has answered for it: a delivery or a
// refusal of type 2 confirms it, another refusal leaves it; the starter offer's purchase closes the
// offer and the map selection.
TEST_F(LobbyItemRequestsTest, StorePurchasesAreConfirmedOnlyOnceTheServerAnswered) {
    ASSERT_NO_FATAL_FAILURE(StartBilling());
    // Shown first so that the purchase from the offer has a map selection to close.
    Show(lobby->m_pMapSelectPanel, true);
    lobby->FeedBackPanel()->OpenStarterPackage();
    lobby->FeedBackPanel()->StaterPackageOkBtn();  // buys sale 1's product from the offer
    SentNew();
    EXPECT_TRUE(Store().PendingTransactions().empty());
    ASSERT_EQ(Store().FinishedTransactions().size(), 1u);
    EXPECT_EQ(Store().FinishedTransactions()[0].productId, "dh_starter_package");
    // The offer is free again once its purchase has been answered.
    EXPECT_FALSE(lobby->FeedBackPanel()->isStaterPackBuying);
    EXPECT_EQ(recorder->Took(), (Calls{"CheckSpecialProduct", "CloseMapSelectPanel"}));
    ASSERT_NE(Reveal(), nullptr);
    EXPECT_EQ(Reveal()->m_eBoxType, Box::Starter1);
    EXPECT_EQ(Reveal()->GetPanelState(), Place::StaterLeadPopUp);
    EXPECT_TRUE(Has(Events(), "MarketBuy_IAP MarketId_1"));
    // The package's rows: 5000 gold, 100 ruby and a suit.
    EXPECT_EQ(Stored().gold, 10000);
    EXPECT_EQ(Stored().ruby, 600);
    EXPECT_EQ(Stored().ItemCount(201), 2);

    InAppManager::Instance()->BuyProductID("dh_timed_offer", 0);
    SentNew();
    EXPECT_EQ(Reveal()->m_eBoxType, Box::Starter2);
    EXPECT_EQ(Reveal()->GetPanelState(), Place::LobbyMarket);

    // The server is told to refuse the next purchase with type 1, which must not confirm anything
    // at the store.
    m_server.AnswerError("play/lobby/buyMarketSale", 1);
    InAppManager::Instance()->BuyProductID("dh_ruby_100", 0);
    SentNew();
    EXPECT_EQ(TakeOkText(), Text("MARKET_BUY_ERROR_1"));
    EXPECT_EQ(Store().PendingTransactions().size(), 1u) << "refused: still pending";
    m_server.AnswerError("play/lobby/buyMarketSale", 2);
    // Hands in the same sale again without buying a second time; the transaction left pending by
    // the first refusal is the one that gets confirmed.
    InAppManager::Instance()->WebRequestBuy(2, "receipt");
    Sent();
    EXPECT_EQ(TakeOkText(), Text("MARKET_BUY_ERROR_2"));
    EXPECT_TRUE(Store().PendingTransactions().empty()) << "the server has it: the store may finish it";
}

// Two purchases left over from before are collected when billing starts, handed to the server in
// one request and confirmed. Whatever the answer, the lobby's queue of steps has to continue.
TEST_F(LobbyItemRequestsTest, UndeliveredPurchasesAreHandedInConfirmedAndTheQueueGoesOn) {
    // Left at the store before billing starts, as the start is what gathers them into the list
    // checked below.
    Store().LeavePending("dh_ruby_100");
    Store().LeavePending("dh_timed_offer");
    ASSERT_NO_FATAL_FAILURE(StartBilling());
    ASSERT_EQ(InAppManager::Instance()->m_lBuyProductData.size(), 2u);
    const std::int64_t ruby = Stored().ruby;
    LobbyScene_WebRequest::RemainInAppProductGet();
    Sent();
    // Both lists have to be emptied, the store's pending transactions and the client's own; an
    // entry left in either would be handed in again.
    EXPECT_TRUE(Store().PendingTransactions().empty());
    EXPECT_EQ(Store().FinishedTransactions().size(), 2u);
    EXPECT_TRUE(InAppManager::Instance()->m_lBuyProductData.empty());
    EXPECT_EQ(TakeOkText(), Text("INAPP_FAIL_ITEM_STORAGE_GET"));
    EXPECT_EQ(recorder->Took(), (Calls{"LobbySceneStepCheck"}));
    EXPECT_EQ(Stored().ruby, ruby) << "sale 2's 100 ruby wait in the mailbox";
    // One gift and two purchases make three entries.
    EXPECT_EQ(StorageManager::GetInst().m_iNowStorageCount, 3) << "the welcome gift and the two purchases kept";

    m_server.AnswerError("play/lobby/rePayment", 4);
    LobbyScene_WebRequest::RemainInAppProductGet();
    Sent();
    EXPECT_EQ(TakeOkText(), LobbyDialogs::RefusalText("lobby/rePayment", 4));
    // The step is recorded although the request was refused and a message was shown, so the start
    // of the lobby does not hang on this answer.
    EXPECT_EQ(recorder->Took(), (Calls{"LobbySceneStepCheck"})) << "a refusal does not stop the queue";
}
