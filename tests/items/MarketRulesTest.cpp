// The shop's rules without a scene: which products are on sale for a tab, the tab a shop opens on,
// the replacement of sold-out products, how far the column scrolls, what a purchase does with the
// purse and the state, the confirmation's texts, and what a package row shows as time passes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "data/SampleBundleFixture.h"
#include "items/LobbyScene_MarketNormalContent.h"
#include "items/LobbyScene_MarketPackageContent.h"
#include "items/LobbyScene_MarketPanel.h"
#include "model/MarketManager.h"

namespace {

using Shop = LobbyScene_MarketPanel;
using Tap = Shop::PanelTap;
using State = Shop::PanelState;
using Sale = MarketManager::MarketSaleData;
using Kind = Shop::Purchase::Kind;
using Row = LobbyScene_MarketPackageContent;
using Price = Row::RowState::Price;

// A fixed "now" in seconds that the tests pass in themselves, so ends, windows and renewals are
// written as offsets from it and no case depends on the real clock.
constexpr std::int32_t T = 1'800'000'000;

// An active, non-special product. What the two values mean depends on the type: value1 is an end
// timestamp for type 1, the id of a replacement product for type 2, and a length in seconds for
// types 3 and 4; value2 is the purchase limit, where 0 means no limit.
Sale Product(std::int32_t id, std::int32_t type = 0, std::int32_t value1 = 0, std::int32_t value2 = 0) {
    Sale p;
    p.m_iId = id;
    p.m_isActive = true;
    p.m_iProductType = type;
    p.m_iProductTypeValue1 = value1;
    p.m_iProductTypeValue2 = value2;
    return p;
}
// Takes and returns a copy, like the helpers below, so calls can be nested without changing a
// shared product, as in Bought(Special(Product(8, 2, 9, 1)), 0).
Sale Special(Sale p) {
    p.m_isSpecial = true;
    return p;
}
// The count is measured against value2, and the timestamp is the moment a type 3 renewal runs
// from. Other types leave it at 0.
Sale Bought(Sale p, std::int32_t count, std::int32_t at = 0) {
    p.m_iNowBuyCnt = count;
    p.m_iRefreshTs = at;
    return p;
}
// Starts the window of a type 4 product: with value1 3600 it is on sale for an hour from this
// timestamp. A product left at 0 counts as off sale.
Sale Seen(Sale p, std::int32_t at) {
    p.m_iFirstViewTs = at;
    return p;
}
// A product described by how it is paid for and what it gives. Buy type 1 is the store, 2 rubies
// and 3 gold, and the price stays text because the rules have to parse it. The id is fixed at 40,
// which is why the confirmation test expects the name under MARKET_PRODUCT_40.
Sale Paid(std::int32_t buyType, std::string price, std::int32_t rewardType = 1, std::int32_t refId = 0) {
    Sale p = Product(40);
    p.m_iBuyType = buyType;
    p.m_strPrice = std::move(price);
    p.m_iRewardType = rewardType;
    p.m_iRewardRefId = refId;
    return p;
}

// Expected texts come from the same language table the shop reads, so the tests check which key
// and arguments were chosen and keep passing when the wording changes.
std::string Txt(std::string_view key, std::string_view a1 = {}, std::string_view a2 = {}) {
    return LanguageManager::GetInst().GetText(key, a1, a2);
}

// For the tests that read texts, sample products or packages. The rules that work on hand-made
// products alone use plain TEST and load nothing.
class MarketRules : public SampleBundleFixture {
protected:
    // The base class goes first, then the tables are loaded. A fatal failure here makes gtest skip
    // the test body, so no test runs on half-loaded data.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
};

}  // namespace

// CheckActiveProduct needs the active flag set and the special flag to match the tab in both
// directions; only then do the type's own limits count.
TEST(MarketActivity, ActiveAndSpecialAgainstTheTabThenTheLimitsOfTheProductType) {
    // Plain and tried on a normal tab, so the active flag is the one thing that can turn it away.
    Sale inactive = Product(1);
    inactive.m_isActive = false;
    const struct {
        const char* what;
        Sale p;
        Tap tab;
        bool onSale;
    } cases[] = {
        {"a plain product on a normal tab", Product(1), Tap::Gold, true},
        {"a plain product on the special tab", Product(1), Tap::SpecialShop, false},
        {"a special product on the special tab", Special(Product(1)), Tap::SpecialShop, true},
        {"a special product on a normal tab", Special(Product(1)), Tap::Package, false},
        {"an inactive product", inactive, Tap::Package, false},
        {"type 1 before its end", Product(1, 1, T + 1, 0), Tap::Package, true},
        {"type 1 at its end", Product(1, 1, T, 0), Tap::Package, true},
        {"type 1 past its end", Product(1, 1, T - 1, 0), Tap::Package, false},
        {"type 1 without an end or a limit", Product(1, 1, 0, 0), Tap::Package, true},
        {"type 1 at its limit", Bought(Product(1, 1, 0, 2), 2), Tap::Package, false},
        {"type 1 below its limit", Bought(Product(1, 1, 0, 2), 1), Tap::Package, true},
        {"type 2 below its limit", Bought(Product(1, 2, 9, 3), 2), Tap::Package, true},
        {"type 2 sold out", Bought(Product(1, 2, 9, 3), 3), Tap::Package, false},
        {"type 3 just bought: on sale, its row waits", Bought(Product(1, 3, 86400, 1), 1, T), Tap::Package, true},
        {"type 4 inside its window", Seen(Product(1, 4, 3600, 0), T - 3599), Tap::Package, true},
        {"type 4 past its window", Seen(Product(1, 4, 3600, 0), T - 3601), Tap::Package, false},
        {"type 4 never seen", Product(1, 4, 3600, 0), Tap::Package, false},
        {"type 4 at its limit", Bought(Seen(Product(1, 4, 3600, 1), T), 1), Tap::Package, false},
        {"another type", Bought(Product(1, 7, 1, 1), 5), Tap::Package, true},
    };
    // The end of type 1 is inclusive: at now == T an end of T is still on sale, and T - 1 is not.
    // A type 3 product stays listed at its limit because its row shows the wait, and the unknown
    // type 7 stays on sale with 5 purchases against a value2 of 1, since no limit is applied to
    // it.
    for (const auto& c : cases) EXPECT_EQ(Shop::CheckActiveProduct(c.p, c.tab, T), c.onSale) << c.what;
}

// TabOf only decides something for Default; a tab asked for by name is returned as it is, even
// when it has nothing to sell.
TEST(MarketActivity, DefaultOpensTheSpecialTabWhileASpecialProductIsOnSaleAndSoldOutProductsGiveWay) {
    // The special product has one purchase against a limit of 1, so it no longer counts when
    // Default looks for a reason to open the special tab.
    const std::vector<Sale> plain = {Product(1), Special(Bought(Product(2, 2, 0, 1), 1))};
    const std::vector<Sale> special = {Product(1), Special(Product(2))};
    EXPECT_EQ(Shop::TabOf(Tap::Default, plain, T), Tap::Package) << "the special product is sold out";
    EXPECT_EQ(Shop::TabOf(Tap::Default, special, T), Tap::SpecialShop);
    EXPECT_EQ(Shop::TabOf(Tap::Ruby, special, T), Tap::Ruby);
    EXPECT_EQ(Shop::TabOf(Tap::SpecialShop, plain, T), Tap::SpecialShop);

    // Being inactive, it cannot be listed for its own sake, so every 9 in the result below must
    // have come from a replacement.
    Sale replacement = Product(9);
    replacement.m_isActive = false;  // shown in its place whatever its own state
    // Traced for the package tab: 5 is sold out (3 of 3) and gives 9; 6 stays; 7 is sold out but
    // names 99, which is not in the table; 8 is still for sale but special, so it gives 9 as well;
    // 9 is inactive; 10 is special without being type 2 and drops out.
    const std::vector<Sale> table = {Bought(Product(5, 2, 9, 3), 3), Product(6), Bought(Product(7, 2, 99, 1), 1),
                                     Bought(Special(Product(8, 2, 9, 1)), 0), replacement, Special(Product(10))};
    // Table order is kept and duplicates are not merged, so two products that name the same
    // replacement show it twice.
    EXPECT_EQ(Shop::ProductsOf(Tap::Package, table, T), (std::vector<std::int32_t>{9, 6, 9}))
        << "the replacement in the place of a type 2 product off the tab (sold out, or special); a replacement "
           "the table lacks adds nothing";
    EXPECT_EQ(Shop::ProductsOf(Tap::SpecialShop, table, T), (std::vector<std::int32_t>{8, 10}))
        << "the special tab never shows a replacement";
}

TEST(MarketScroll, EachTabScrollsPastTheShownSectionsBeforeItsOwn) {
    using Size = Shop::SectionSize;
    // Value-initialised, so any section not set below is hidden and has no height.
    std::array<Size, Shop::kSectionCount> sections{};
    sections[0] = {true, 400};
    sections[1] = {true, 300};
    sections[2] = {true, 250};
    sections[3] = {true, 500};
    // The gold section is the fourth, so the three before it count: 400 + 300 + 250 = 950, plus 3
    // x 2 x 10 of padding, makes 1010.
    EXPECT_FLOAT_EQ(Shop::ScrollOffset(Tap::Gold, sections, 10), 1010) << "three sections, each with twice the padding";
    EXPECT_FLOAT_EQ(Shop::ScrollOffset(Tap::Package, sections, 10), 0);
    // Only the first section lies before this one: 400 + 2 x 10.
    EXPECT_FLOAT_EQ(Shop::ScrollOffset(Tap::Gacha, sections, 10), 420);
    // The special tab and Default have no section in this column to scroll to, so the offset stays
    // at the top.
    EXPECT_FLOAT_EQ(Shop::ScrollOffset(Tap::SpecialShop, sections, 10), 0);
    EXPECT_FLOAT_EQ(Shop::ScrollOffset(Tap::Default, sections, 10), 0);
    sections[1] = {false, 300};
    // A hidden section loses its padding as well as its height: (400 + 20) + (250 + 20) = 690.
    EXPECT_FLOAT_EQ(Shop::ScrollOffset(Tap::Gold, sections, 10), 690) << "a hidden section takes no place";
}

// PurchaseOf picks the currency by buy type and compares the parsed price with that purse alone;
// the kind tells the shop whether to go to the store, send a request, report what is lacking or do
// nothing.
TEST(MarketPurchase, TheBuyTypeThePriceAndThePurseDecideAndOnlyTheWorkshopsShopSendsMarketType2) {
    // A purse equal to the price is enough (50 for 50), and plenty of the other currency does not
    // help (9999 rubies for a gold price). With "50x" the purse holds 999 rubies, so reading only
    // the leading 50 would wrongly give a request.
    const struct {
        const char* what;
        Sale p;
        std::int64_t gold, ruby;
        Kind kind;
        const char* lack;
    } cases[] = {
        {"a store product, whatever the purse", Paid(1, "0"), 0, 0, Kind::Store, ""},
        {"rubies enough", Paid(2, "50"), 0, 50, Kind::Request, ""},
        {"one ruby short", Paid(2, "50"), 1000, 49, Kind::Short, "LACK_RUBY"},
        {"gold enough", Paid(3, "2000"), 2000, 0, Kind::Request, ""},
        {"gold short", Paid(3, "2000"), 1999, 9999, Kind::Short, "LACK_GOLD"},
        {"a price that is no whole number", Paid(2, "50x"), 0, 999, Kind::None, ""},
        {"another buy type", Paid(4, "1"), 99, 99, Kind::None, ""},
    };
    for (const auto& c : cases) {
        const Shop::Purchase purchase = Shop::PurchaseOf(c.p, c.gold, c.ruby);
        EXPECT_EQ(purchase.kind, c.kind) << c.what;
        // The key is filled in for Short alone; every other kind must leave it empty.
        EXPECT_EQ(purchase.lackKey, c.lack) << c.what;
    }
    EXPECT_EQ(Shop::MarketTypeOf(State::WorkShop), 2);
    for (const State s : {State::None, State::CitizenList, State::CitizenInfo}) EXPECT_EQ(Shop::MarketTypeOf(s), 0);
}

// ConfirmationOf takes the info label from the reward type. The message depends on the reward type
// first, for packages and the two ad products, and otherwise on the buy type.
TEST_F(MarketRules, TheConfirmationNamesTheProductAndTheInfoButtonByKind) {
    const Sale package = Paid(1, "0", 4, 7301);
    // Reward type 11 covers two products that differ only in the reference id: 4 here for ad
    // skips, 1 below for no ads.
    const Sale adSkip = Paid(1, "0", 11, 4);
    const Sale noAds = Paid(1, "0", 11, 1);
    const Sale inApp = Paid(1, "$9.99", 5, 1);
    const Sale ruby = Paid(2, "30", 5, 2);
    const Sale gold = Paid(3, "3000", 12);
    const std::string name = Txt("MARKET_PRODUCT_40");
    // Package and ad messages carry no price, while the others name price and product. The last
    // row shows the two parts are independent: an unknown buy type has no message but keeps the
    // rate button.
    const struct {
        const char* what;
        Sale p;
        std::string message, info;
    } cases[] = {
        {"a package", package, Txt("MARKET_PRODUCT_PACKAGE_BUY", "contents", name), Txt("MARKET_PRODUCT_LIST")},
        {"ad skips", adSkip, Txt("MARKET_PRODUCT_ADSKIP_BUY", name), ""},
        {"no ads", noAds, Txt("MARKET_PRODUCT_NOADS_BUY", name), ""},
        {"a store gacha", inApp, Txt("MARKET_PRODUCT_ITEM_BUY_INAPP", "$9.99", name), Txt("MARKET_PRODUCT_RATE")},
        {"a ruby gacha", ruby, Txt("MARKET_PRODUCT_ITEM_BUY_RUBY", "30", name), Txt("MARKET_PRODUCT_RATE")},
        {"gold fuel", gold, Txt("MARKET_PRODUCT_ITEM_BUY_GOLD", "3000", name), Txt("MARKET_PRODUCT_RATE")},
        {"another buy type", Paid(7, "1", 5), "", Txt("MARKET_PRODUCT_RATE")},
    };
    for (const auto& c : cases) {
        // The package's contents are passed in as ready text, so a marker word is enough to see
        // that it reaches the package message and no other.
        const Shop::Confirmation confirmation = Shop::ConfirmationOf(c.p, "contents");
        EXPECT_EQ(confirmation.message, c.message) << c.what;
        EXPECT_EQ(confirmation.infoLabel, c.info) << c.what;
    }
    // A name equal to its own key would mean the language table has no text for the product.
    EXPECT_NE(Shop::ProductName(*MarketManager::GetInst().GetMarketSaleData(7306)), "MARKET_PRODUCT_7306")
        << "every sample product has a name";
}

// TapActionOf looks at the reward type before the buy type: types 5 and 11 go to the confirmation
// however they are paid. After that buy type 1 goes to the store, 2 and 3 ask first, and anything
// else does nothing.
TEST_F(MarketRules, NormalRowsTapAndWarnByTheirProduct) {
    using Normal = LobbyScene_MarketNormalContent;
    using Action = Normal::TapAction;
    EXPECT_EQ(Normal::TapActionOf(Paid(2, "30", 5)), Action::Confirm) << "a gacha";
    EXPECT_EQ(Normal::TapActionOf(Paid(1, "0", 11, 4)), Action::Confirm) << "ad skips";
    EXPECT_EQ(Normal::TapActionOf(Paid(1, "0", 11, 1)), Action::Confirm) << "no ads";
    EXPECT_EQ(Normal::TapActionOf(Paid(1, "0", 2)), Action::Store);
    EXPECT_EQ(Normal::TapActionOf(Paid(2, "100", 1)), Action::Ask);
    EXPECT_EQ(Normal::TapActionOf(Paid(3, "100", 12)), Action::Ask);
    EXPECT_EQ(Normal::TapActionOf(Paid(5, "100", 12)), Action::None);

    Sale noAds = Paid(1, "0", 11, 4);
    noAds.m_strInAppName = "market_no_ad_3";
    // The 7 is the number of ad skips left. It is passed for every product but only shows up in
    // this text.
    EXPECT_EQ(Normal::WarningOf(noAds, 7), Txt("AD_SKIP_REMAIN", "7"));
    // The number in the key is not the product type: a limited type 2 product gets this warning.
    EXPECT_EQ(Normal::WarningOf(Product(1, 2, 9, 3), 7), Txt("MARKET_TYPE_3_WARNING"));
    EXPECT_EQ(Normal::WarningOf(Product(1, 1, 9, 3), 7), "");
    EXPECT_EQ(Normal::BackSprite(1), "shop_contents_bg_nomal");
    EXPECT_EQ(Normal::BackSprite(2), "shop_contents_bg_rare");
    EXPECT_EQ(Normal::BackSprite(3), "shop_contents_bg_uniq");
    EXPECT_TRUE(Normal::HasEnded(Product(1, 1, T - 1, 0), T));
    EXPECT_FALSE(Normal::HasEnded(Product(1, 1, 0, 0), T)) << "no end";
    EXPECT_FALSE(Normal::HasEnded(Product(1, 4, T - 1, 0), T)) << "only type 1 ends in place";
}

// StateOf works out the whole row from the product and the time given, so one product can be
// replayed at several moments without waiting.
TEST_F(MarketRules, APackageRowCountsDownTurnsSoldOutAndComesBackAfterItsRenewal) {
    const std::string bought = Txt("MARKET_REMAIN_COUNT");
    const std::string endsIn = Txt("MARKET_REMAIN_TIME"), backIn = Txt("MARKET_RENEW_TIME"), over = Txt("BUY_TIME_END");
    // Ends 90 seconds after T, with none of its three purchases used.
    Sale until = Product(1, 1, T + 90, 3);
    until.m_iBuyType = 1;
    // The row's store price is read from this field, not from m_strPrice, which stays empty here.
    until.m_strAosPrice = "$9.99";
    // Bought at T with its single purchase used, so it is back on sale at T + 86400.
    Sale renewed = Bought(Product(2, 3, 86400, 1), 1, T);
    renewed.m_iBuyType = 2;
    renewed.m_strPrice = "120";
    // A limit of 0 leaves the count text empty, unlike the products with a limit.
    Sale timed = Seen(Product(3, 4, 3600, 0), T);
    timed.m_iBuyType = 3;
    timed.m_strPrice = "500";
    Sale limited = Bought(Product(4, 2, 0, 5), 1);
    limited.m_iBuyType = 2;
    limited.m_strPrice = "30";
    // At T a full day remains, shown as one day and 00:00:00; an hour later 82800 seconds remain
    // and the day part disappears. After the renewal the row can be bought although its count
    // still reads 1 / 1, because passing time does not reset the purchase count. The time sale
    // mark stays on after a type 1 or type 4 product has ended.
    const struct {
        const char* what;
        Sale p;
        std::int32_t now;
        bool isBuy;
        std::string count, label, time;
        bool timeSale;
        Price price;
        std::string priceText;
    } cases[] = {
        {"type 1, a minute and a half left", until, T, true, bought + " 0 / 3", endsIn, "00:01:30", true, Price::InApp, "$9.99"},
        {"type 1 at its last second", until, T + 90, true, bought + " 0 / 3", endsIn, "00:00:00", true, Price::InApp, "$9.99"},
        {"type 1 past its end", until, T + 91, false, bought + " 0 / 3", endsIn, over, true, Price::SoldOut, "Sold Out"},
        {"type 3 just bought", renewed, T, false, bought + " 1 / 1", backIn, "1" + Txt("DAY") + " 00:00:00", false, Price::SoldOut, "Sold Out"},
        {"type 3 an hour later", renewed, T + 3600, false, bought + " 1 / 1", backIn, "23:00:00", false, Price::SoldOut,
         "Sold Out"},
        {"type 3 renewed", renewed, T + 86400, true, bought + " 1 / 1", "", "", false, Price::Ruby, "120"},
        {"type 4 first seen", timed, T, true, "", endsIn, "01:00:00", true, Price::Gold, "500"},
        {"type 4 ten minutes before its end", timed, T + 3000, true, "", endsIn, "00:10:00", true, Price::Gold, "500"},
        {"type 4 past its window", timed, T + 3601, false, "", endsIn, over, true, Price::SoldOut, "Sold Out"},
        {"type 2 bought once of five", limited, T, true, bought + " 1 / 5", "", "", false, Price::Ruby, "30"},
    };
    for (const auto& c : cases) {
        const Row::RowState s = Row::StateOf(c.p, c.now);
        EXPECT_EQ(s.isBuy, c.isBuy) << c.what;
        EXPECT_EQ(s.count, c.count) << c.what;
        // The time line is shown exactly when it has a label, so the table needs no column of its
        // own for it.
        EXPECT_EQ(s.showTime, !c.label.empty()) << c.what;
        EXPECT_EQ(s.timeLabel, c.label) << c.what;
        EXPECT_EQ(s.time, c.time) << c.what;
        EXPECT_EQ(s.timeSale, c.timeSale) << c.what;
        EXPECT_EQ(s.price, c.price) << c.what;
        EXPECT_EQ(s.priceText, c.priceText) << c.what;
    }
    EXPECT_EQ(Row::BackSprite(4), "shop_contents_popup_special");
    EXPECT_EQ(Row::BackSprite(1), "shop_contents_popup_bg");
}

TEST_F(MarketRules, APackagesContentsAreOneLinePerRewardWithTheShownCitizensGear) {
    // Sample package 7301: 20000 gold, 200 rubies, a hazmat suit, a citizen draw showing Mara.
    const Sale& crate = *MarketManager::GetInst().GetMarketSaleData(7301);
    // The gear is one coloured block after the reward lines, with the names joined by commas; item
    // 401 carries the extra BOT word here and in its own reward line below.
    const std::string gear = "[FFFF00]- " + Txt("SHOW_CHARACTER_ITEM") + " -\n" + Txt("ITEM_301") + ", " + Txt("ITEM_201") +
                             ", " + Txt("ITEM_401") + " " + Txt("BOT") + "[-]";
    // Lines are joined by line breaks with none after the last, so a stray break at the end would
    // fail the comparison.
    EXPECT_EQ(Row::Description(crate), Txt("NORMAL_GOODS") + " x 20000\n" + Txt("SPECIAL_GOODS") + " x 200\n" + Txt("ITEM_202") +
                                           " x 1\n" + Txt("REWARD_GACHA_NAME_1") + " x 1\n" + gear);

    RewardManager& rewards = RewardManager::GetInst();
    Sale odd = Product(50);
    odd.m_iRewardRefId = 7399;
    // Put straight into the manager's table to reach cases the sample package does not have. Each
    // entry holds the type, the reference id, the count as text and the shown citizen, where 0
    // means none and 99 matches nobody.
    rewards.m_dPackageRewardDataList[7399] = {{RewardManager::Type::Fuel, 0, "5", 0},
                                      {RewardManager::Type::Item, 401, "2", 0},
                                      {RewardManager::Type::Gacha, 2, "1", 99}};
    EXPECT_EQ(Row::Description(odd), "\n" + Txt("ITEM_401") + " " + Txt("BOT") + " x 2\n" + Txt("REWARD_GACHA_NAME_2") + " x 1")
        << "fuel adds an empty line; a citizen that does not exist shows no gear";
    // No entry exists under this id, and the description must come out empty instead of failing.
    odd.m_iRewardRefId = 7398;
    EXPECT_EQ(Row::Description(odd), "") << "a package without contents";
}
