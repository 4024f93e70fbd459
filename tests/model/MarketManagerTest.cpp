// Shop sales on the sample bundle: the login's counters and first views, a purchase's price and
// counters, the settlement of pending store purchases, and which products their limits still offer.
#include <gtest/gtest.h>

#include <limits>

#include "data/SampleBundleFixture.h"
#include "model/AnswerText.h"
#include "model/MarketManager.h"
#include "model/PlayerManager.h"

namespace {

using Sale = MarketManager::MarketSaleData;

// Sample sales: 1 starter package (store, type 2, limit 1), 3 gold for 50 ruby, 4 a prepare buff
// for 2000 gold, 5 a renewed item (type 3, a day), 6 a timed store offer (type 4, a day, limit 1).
class Shop : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static MarketManager& shop() { return MarketManager::GetInst(); }
    // Dereferenced at once, so the id must be one of the table's.
    static const Sale& Row(std::int32_t id) { return *shop().GetMarketSaleData(id); }
};

}  // namespace

TEST_F(Shop, TheLoginSetsTheNamedRowsCountersAndFirstViewsAndOnlyWarnsOfUnknownIds) {
    // Sales come with a count and a time, views with a first time alone. Ids 99 and 98 have no
    // row: they give one warning for sales and one for views, in that order, and the known ids
    // beside them are still set.
    shop().ParseOnceMarketData(*Answer(R"({
        "onceMarketSales": [{"marketSaleId": 5, "cnt": 2, "regTs": 1000}, {"marketSaleId": 99, "cnt": 1, "regTs": 1}],
        "onceMarketView": [{"marketSaleId": 6, "firstTime": 2000}, {"marketSaleId": 98, "firstTime": 1}]})"));
    EXPECT_EQ(Row(5).m_iNowBuyCnt, 2);
    EXPECT_EQ(Row(5).m_iRefreshTs, 1000);
    EXPECT_EQ(Row(6).m_iFirstViewTs, 2000);
    EXPECT_EQ(Row(6).m_iNowBuyCnt, 0) << "a row not named keeps its counters";
    EXPECT_EQ(Row(5).m_iFirstViewTs, 0);
    EXPECT_EQ(m_warnings, (std::vector<std::string>{"onceMarketSales : MarketSales 가 NULL이다!!!",
                                                    "onceMarketView : MarketSales 가 NULL이다!!!"}));

    // Without either list the rows keep what they have. Missing views give a warning, missing
    // sales pass in silence.
    m_warnings.clear();
    shop().ParseOnceMarketData(*Answer(R"({})"));
    EXPECT_EQ(m_warnings, (std::vector<std::string>{"개인 노출 시점 패키지 정보 : viewMarket null"}));
    EXPECT_EQ(Row(6).m_iFirstViewTs, 2000);
    EXPECT_TRUE(m_errors.empty()) << "none of them is an error that would end the game";
}

TEST_F(Shop, APurchaseTakesItsPriceAndSetsOnlyTheCountersItsAnswerChanged) {
    PlayerManager& player = PlayerManager::GetInst();
    player.SetRuby(1000);
    player.SetGold(5000);
    // The price comes from the sale's row, not from the answer: 1000 - 50 = 950 ruby. "cnt"
    // replaces the count and is not added to it.
    shop().ParseMarketBuy(*Answer(R"({"changed": {"cnt": 3, "regTs": 700}})"), 3);
    EXPECT_EQ(player.GetRuby(), 950);
    EXPECT_EQ(Row(3).m_iNowBuyCnt, 3);
    EXPECT_EQ(Row(3).m_iRefreshTs, 700);
    shop().ParseMarketBuy(*Answer(R"({"changed": {"regTs": 800}})"), 3);
    EXPECT_EQ(Row(3).m_iNowBuyCnt, 3) << "no \"cnt\": the count stays";
    EXPECT_EQ(Row(3).m_iRefreshTs, 800);
    EXPECT_EQ(player.GetRuby(), 900);

    // An answer without "changed" still costs the price, 5000 - 2000 = 3000 gold, and leaves the
    // counters alone.
    shop().ParseMarketBuy(*Answer(R"({})"), 4);
    EXPECT_EQ(player.GetGold(), 3000);
    EXPECT_EQ(Row(4).m_iNowBuyCnt, 0);
    shop().ParseMarketBuy(*Answer(R"({"changed": {"cnt": 1}})"), 1);
    EXPECT_EQ(player.GetRuby(), 900) << "a store product costs no currency";
    EXPECT_EQ(player.GetGold(), 3000);
    EXPECT_EQ(Row(1).m_iNowBuyCnt, 1);

    shop().ParseMarketBuy(*Answer(R"({"changed": {"cnt": 1}})"), 99);
    EXPECT_EQ(m_warnings.size(), 1u) << "a sale the table lacks";

    // Settled purchases come as a list and name their row by "id". Sale 2 has no "regTs", so its
    // time stays 0; id 97 has no row and adds the second warning.
    shop().ParseMarketRePayment(*Answer(R"({"changed": [{"id": 2, "cnt": 4}, {"id": 6, "cnt": 1, "regTs": 900}, {"id": 97}]})"));
    EXPECT_EQ(Row(2).m_iNowBuyCnt, 4);
    EXPECT_EQ(Row(2).m_iRefreshTs, 0);
    EXPECT_EQ(Row(6).m_iNowBuyCnt, 1);
    EXPECT_EQ(Row(6).m_iRefreshTs, 900);
    EXPECT_EQ(m_warnings.size(), 2u);
}

// Needs no bundle: both functions judge a row and a time that are handed to them, so the rows are
// built by hand.
TEST(ShopOffers, EndsAndLimitsDecideWhatIsOfferedAndARenewedProductWaitsItsPeriod) {
    // A present-day clock value. Added to the largest 32-bit length it gives 3,847,483,647, past
    // the 32-bit range, so the end of an offer has to be worked out in a wider type.
    constexpr std::int32_t T = 1'700'000'000;
    // What value1 means depends on the type: for type 1 the second the sale ends, for type 3 the
    // renewal period, for type 4 the length counted from the first view. 0 means no end. value2 is
    // the purchase limit, 0 for none.
    auto sale = [](std::int32_t type, std::int32_t value1, std::int32_t value2, std::int32_t count, std::int32_t firstView) {
        Sale row;
        row.m_iProductType = type;
        row.m_iProductTypeValue1 = value1;
        row.m_iProductTypeValue2 = value2;
        row.m_iNowBuyCnt = count;
        row.m_iFirstViewTs = firstView;
        return row;
    };
    // Ends are inclusive: a day seen first at T still offers at T + 86400 and no longer at T +
    // 86401. A limit is reached when the count equals it. Type 3 stays listed even with 5 bought
    // against a limit of 1, because it renews.
    const struct {
        Sale row;
        std::int32_t now;
        bool offered;
        const char* what;
    } cases[] = {
        {sale(1, 0, 0, 9, 0), T, true, "no end, no limit"},
        {sale(1, T, 0, 0, 0), T, true, "its end second"},
        {sale(1, T, 0, 0, 0), T + 1, false, "past its end"},
        {sale(1, 0, 2, 2, 0), T, false, "its limit reached"},
        {sale(2, 0, 2, 1, 0), T, true, "below its limit"},
        {sale(2, 0, 2, 2, 0), T, false, "at its limit"},
        {sale(4, 86400, 0, 0, T), T + 86400, true, "the last second of its day"},
        {sale(4, 86400, 0, 0, T), T + 86401, false, "its day is over"},
        {sale(4, 86400, 1, 1, T), T + 10, false, "bought up within its day"},
        {sale(4, 86400, 0, 0, 0), T, false, "never seen"},
        {sale(4, 0, 0, 0, 0), T, true, "never seen, without a length"},
        {sale(4, std::numeric_limits<std::int32_t>::max(), 0, 0, T), T, true, "a length past the 32-bit clock"},
        {sale(3, 86400, 1, 5, 0), T, true, "always listed"},
        {sale(0, 0, 0, 0, 0), T, true, "no product type"},
    };
    // All cases fail on this one line, so the text is what tells them apart.
    for (const auto& c : cases) EXPECT_EQ(MarketManager::IsOffered(c.row, c.now), c.offered) << c.what;

    // Bought at T, an hour later 86400 - 3600 = 82800 seconds remain; at the full period the wait
    // is over.
    Sale renewed = sale(3, 86400, 1, 1, 0);
    renewed.m_iRefreshTs = T;
    EXPECT_EQ(MarketManager::RenewRemain(renewed, T + 3600), 82800);
    EXPECT_EQ(MarketManager::RenewRemain(renewed, T + 86400), 0);
    EXPECT_EQ(MarketManager::RenewRemain(sale(1, 86400, 0, 0, 0), T), 0) << "only type 3 renews";
}
