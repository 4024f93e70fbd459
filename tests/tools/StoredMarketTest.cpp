// The stand-in's shop on a stored account: a purchase in each of its four forms at the bundle's
// price, the limits, ends, renewals and first-view windows of the product types, a store receipt
// delivered once, the repayment of pending purchases, and the counters the next login brings.
#include <gtest/gtest.h>

#include "stubserver/MailAnswers.h"
#include "stubserver/MarketAnswers.h"
#include "stubserver/SqliteDb.h"
#include "support/TempFolder.h"
#include "tools/StoredServer.h"

using namespace storedtest;
using stubserver::MarketAnswers;
using stubserver::StoredAccount;

namespace {

// Each test gets a fresh folder, server and trader, so no receipt or counter passes from one test
// to the next. The helpers read the session member at each call, so they go on working after
// LogInAgain changes it.
class StoredMarketTest : public testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<StoredServer>(data.Path());
        const Json trader = Regist(*server, "Trader")["ret"];
        session = trader["sessId"];
        guestId = trader["user"]["channelRefId"];
        // Fixed amounts make the sums below independent of what a registration gives; fuel starts
        // at 0 so that a purchase of 10 shows as exactly 10.
        server->ChangeAccount(session, [](StoredAccount& a) {
            a.gold = 100000;
            a.ruby = 1000;
            a.fuel = 0;
        });
    }
    Json Buy(const char* body) { return server->Play("lobby/buyMarketSale", Json::parse(body), session); }
    StoredAccount Account() {
        return server->Store().Write([&](stubserver::SqliteDb& db) { return *StoredAccount::FindBySession(db, session); });
    }
    // The session of a new login of the guest, and its answer.
    Json LogInAgain() {
        const Json ret = Login(*server, guestId)["ret"];
        // The old session stops being accepted once the guest logs in again, so the member must
        // follow.
        session = ret["sessId"];
        return ret;
    }
    static Json Refused(int type) { return Json{{"err", type}}; }
    std::int64_t Posts() {
        // Account() runs a Write of its own, so it is finished before the Write that counts
        // begins, not called inside it.
        const std::int64_t srl = Account().srl;
        return server->Store().Write([&](stubserver::SqliteDb& db) { return stubserver::MailAnswers::Count(db, srl); });
    }

    // Must stay above the server: members are destroyed in reverse order, so the folder object
    // outlives the server that uses its path.
    TempFolder data;
    std::unique_ptr<StoredServer> server;
    std::string session, guestId;
};

}  // namespace

TEST_F(StoredMarketTest, EachFormBuysAtTheBundlesPriceAndAReceiptIsDeliveredOnce) {
    // 7308: 25000 gold for 100 rubies; 7310: 10 fuel for 3000 gold; 7306: 550 rubies in the store.
    Json ret = Buy(R"({"id":7308,"marketType":0})");
    EXPECT_EQ(ret["rewards"], Json::parse(R"([{"type":1,"refId":0,"ref":"25000"}])"));
    EXPECT_EQ(ret["changed"]["cnt"], 1);
    EXPECT_EQ(Buy(R"({"id":7310})")["changed"]["cnt"], 1) << "the run's form carries no marketType";
    EXPECT_EQ(Buy(R"({"id":7306,"inAppPaidObj":"receipt-a","marketType":2,"platformType":1})")["rewards"][0]["ref"], "550");
    EXPECT_EQ(Buy(R"({"id":7306,"inAppPaidObj":"receipt-b","platformType":1})")["changed"]["cnt"], 2);
    StoredAccount a = Account();
    // Ruby ends at 1450 and gold at 122000. The two receipts of sale 7306 are different ones, so
    // each gives its 550.
    EXPECT_EQ(a.ruby, 1000 - 100 + 550 + 550);
    EXPECT_EQ(a.gold, 100000 + 25000 - 3000);
    EXPECT_EQ(a.fuel, 10);

    const Json before = Json{{"gold", a.gold}, {"ruby", a.ruby}};
    // Refusal 1 is for a request or a sale that does not fit, 2 for a receipt already used. The
    // account still holds far more than the 100 rubies of sale 7308, so its rows are not refused
    // for lack of money.
    const struct {
        const char* what;
        const char* body;
        int refusal;
    } refused[] = {
        {"a receipt delivered before", R"({"id":7306,"inAppPaidObj":"receipt-a","marketType":0,"platformType":1})", 2},
        {"the same in the run's form", R"({"id":7306,"inAppPaidObj":"receipt-b","platformType":1})", 2},
        {"a receipt on a ruby sale", R"({"id":7308,"inAppPaidObj":"receipt-c","platformType":1})", 1},
        {"a store sale without a receipt", R"({"id":7306,"marketType":0})", 1},
        {"without platformType", R"({"id":7306,"inAppPaidObj":"receipt-d"})", 1},
        {"an empty receipt", R"({"id":7306,"inAppPaidObj":"","platformType":1})", 1},
        {"marketType out of range", R"({"id":7308,"marketType":3})", 1},
        {"marketType as text", R"({"id":7308,"marketType":"0"})", 1},
        {"no such sale", R"({"id":7399})", 1},
        {"an inactive sale", R"({"id":7304})", 1},
        {"no id", R"({"marketType":0})", 1},
    };
    for (const auto& c : refused) EXPECT_EQ(Buy(c.body), Refused(c.refusal)) << c.what;
    // Lowered only after the table, to one below the price of 100: refusal 3 is the one for too
    // few rubies.
    server->ChangeAccount(session, [](StoredAccount& s) { s.ruby = 99; });
    EXPECT_EQ(Buy(R"({"id":7308})"), Refused(3)) << "one ruby short";
    a = Account();
    EXPECT_EQ(a.ruby, 99);
    EXPECT_EQ(a.gold, before["gold"]) << "no refusal changed anything";
}

TEST_F(StoredMarketTest, LimitsEndsRenewalsAndWindowsRefuseWithType4AndTheNextLoginBringsTheCounters) {
    // 7303 (type 2, limit 2), 7302 (type 3, renewed after a day), 7301 (type 1, an end, limit 3),
    // 6 (type 4, a day from the first view, limit 1).
    EXPECT_EQ(Buy(R"({"id":7303,"marketType":0})")["changed"]["cnt"], 1);
    EXPECT_EQ(Buy(R"({"id":7303})")["changed"]["cnt"], 2);
    EXPECT_EQ(Buy(R"({"id":7303})"), Refused(4)) << "sold out";

    const Json renewed = Buy(R"({"id":7302})");
    // The server's own time of this purchase, used below as a "now" that has certainly come.
    const std::int64_t at = renewed["changed"]["regTs"];
    EXPECT_EQ(Buy(R"({"id":7302})"), Refused(4)) << "renewed only a day later";
    // The purchase is moved into the past instead of waiting: 86401 seconds is a day and one more.
    server->ChangeAccount(session, [](StoredAccount& a) { a.sales[7302].regTs -= 86401; });
    EXPECT_EQ(Buy(R"({"id":7302})")["changed"]["cnt"], 2);

    // Changes the tables the running server uses. An end ten seconds before the last purchase is
    // past already, and an end of 0 means no end, as the next purchase shows.
    server->Tables().sales[7301].productTypeValue1 = static_cast<std::int32_t>(at - 10);
    EXPECT_EQ(Buy(R"({"id":7301,"inAppPaidObj":"late","platformType":1})"), Refused(4)) << "past its end";
    server->Tables().sales[7301].productTypeValue1 = 0;
    EXPECT_EQ(Buy(R"({"id":7301,"inAppPaidObj":"in time","platformType":1})")["changed"]["cnt"], 1);

    const StoredAccount seen = Account();
    ASSERT_TRUE(seen.sales.contains(6)) << "the registration saw the timed offer";
    EXPECT_GT(seen.sales.at(6).firstView, 0);
    EXPECT_EQ(Buy(R"({"id":6,"inAppPaidObj":"offer-1","platformType":1})")["changed"]["cnt"], 1);
    EXPECT_EQ(Buy(R"({"id":6,"inAppPaidObj":"offer-2","platformType":1})"), Refused(4)) << "its limit";
    // The count goes back to 0, so the limit of 1 no longer refuses the offer; only the first
    // view, now a day and a second further back, can.
    server->ChangeAccount(session, [](StoredAccount& a) {
        a.sales[6] = {0, 0, a.sales[6].firstView - 86401};
    });
    EXPECT_EQ(Buy(R"({"id":6,"inAppPaidObj":"offer-3","platformType":1})"), Refused(4)) << "its window is past";

    const Json login = LogInAgain();
    Json counts = Json::object(), views = Json::object();
    // Turned into maps by sale id, so the order of the login's lists does not matter. Sale 6, its
    // count put back to 0, is not among the counts.
    for (const Json& e : login["onceMarketSales"]) counts[std::to_string(e["marketSaleId"].get<int>())] = e["cnt"];
    for (const Json& e : login["onceMarketView"]) views[std::to_string(e["marketSaleId"].get<int>())] = e["firstTime"];
    EXPECT_EQ(counts, Json::parse(R"({"7301":1,"7302":2,"7303":2})"));
    EXPECT_EQ(views.size(), 1u) << "only the timed offer is viewed";
    EXPECT_EQ(views["6"], seen.sales.at(6).firstView - 86401) << "a first view stays the first";
}

TEST_F(StoredMarketTest, RePaymentKeepsEachPaidPurchaseOnceWhateverItsLimit) {
    // Sale 1, the starter package (type 2, limit 1): bought once, then left pending at the store.
    EXPECT_EQ(Buy(R"({"id":1,"inAppPaidObj":"starter-1","marketType":1,"platformType":1})")["changed"]["cnt"], 1);
    EXPECT_EQ(Buy(R"({"id":1,"inAppPaidObj":"starter-2","marketType":1,"platformType":1})"), Refused(4));
    const std::int64_t ruby = Account().ruby;
    const std::int64_t posts = Posts();
    // Four entries, two kept: "starter-2" was refused above and so never used up, "rubies-1"
    // counts once though listed twice, and "starter-1" is passed over without an error. The limit
    // of 1 does not hold back sale 1, whose count becomes 2.
    const Json ret = server->Play("lobby/rePayment", Json::parse(R"({"products":[
        {"id":1,"inAppPaidObj":"starter-2","platformType":1},
        {"id":7306,"inAppPaidObj":"rubies-1","platformType":1},
        {"id":7306,"inAppPaidObj":"rubies-1","platformType":1},
        {"id":1,"inAppPaidObj":"starter-1","platformType":1}]})"), session);
    ASSERT_TRUE(ret.contains("changed")) << ret.dump();
    EXPECT_EQ(ret["changed"], Json::parse(R"([{"cnt":2,"regTs":)" + std::to_string(ret["changed"][0]["regTs"].get<std::int64_t>()) +
                                          R"(,"id":1},{"cnt":1,"regTs":)" +
                                          std::to_string(ret["changed"][1]["regTs"].get<std::int64_t>()) + R"(,"id":7306}])"))
        << "each receipt kept once, the one delivered before not again";
    EXPECT_EQ(Posts(), posts + 2) << "kept in the mailbox";
    EXPECT_EQ(Account().ruby, ruby) << "given when taken from the mailbox";
    EXPECT_EQ(Buy(R"({"id":7306,"inAppPaidObj":"rubies-1","platformType":1})"), Refused(2));
    // Sale 7308 is sold for rubies and takes no receipt, so the whole list is refused. "rubies-2"
    // stays unused, and buying with it afterwards brings the count to 2.
    EXPECT_EQ(server->Play("lobby/rePayment", Json::parse(R"({"products":[{"id":7306,"inAppPaidObj":"rubies-2","platformType":1},
        {"id":7308,"inAppPaidObj":"x","platformType":1}]})"), session),
              Refused(1))
        << "all or none";
    EXPECT_EQ(Buy(R"({"id":7306,"inAppPaidObj":"rubies-2","platformType":1})")["changed"]["cnt"], 2);
}

TEST(StoredMarketRules, TheProductTypesOfferBySecond) {
    using Sale = stubserver::ShelterTables::Sale;
    using Counters = StoredAccount::SaleState;
    // The first value is the last second of sale for type 1 and a length in seconds for types 3
    // and 4. The second is a limit for type 1, but does not stop the type 3 sale below that was
    // bought five times.
    const auto sale = [](std::int32_t type, std::int32_t v1, std::int32_t v2) {
        Sale s;
        s.productType = type;
        s.productTypeValue1 = v1;
        s.productTypeValue2 = v2;
        return s;
    };
    constexpr std::int64_t T = 1'800'000'000;
    EXPECT_TRUE(MarketAnswers::OnSale(sale(1, T, 0), {}, T)) << "its end is the last second";
    EXPECT_FALSE(MarketAnswers::OnSale(sale(1, T, 0), {}, T + 1));
    EXPECT_FALSE(MarketAnswers::OnSale(sale(1, 0, 2), Counters{2, 0, 0}, T));
    // With a length of 60 seconds, a sale bought at T - 60 is on offer again, and one bought at T
    // - 59 is a second short.
    EXPECT_TRUE(MarketAnswers::OnSale(sale(3, 60, 1), Counters{5, T - 60, 0}, T));
    EXPECT_FALSE(MarketAnswers::OnSale(sale(3, 60, 1), Counters{5, T - 59, 0}, T));
    EXPECT_FALSE(MarketAnswers::OnSale(sale(4, 60, 0), {}, T)) << "never seen";
    // The window includes its last second: first seen at T - 60, the offer still stands at T. A
    // first view of 0, as above, means not seen.
    EXPECT_TRUE(MarketAnswers::OnSale(sale(4, 60, 0), Counters{0, 0, T - 60}, T));
    EXPECT_TRUE(MarketAnswers::OnSale(sale(0, 0, 0), Counters{99, T, 0}, T));
    EXPECT_NE(MarketAnswers::DigestOf("a"), MarketAnswers::DigestOf("b"));
    EXPECT_EQ(MarketAnswers::DigestOf("a").size(), 64u);
}
