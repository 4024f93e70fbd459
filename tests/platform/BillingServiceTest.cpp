#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/BillingService.h"

using platform::BillingService;
using Failure = BillingService::PurchaseFailure;
using Result = BillingService::ProcessResult;

namespace {

// Billing with a two-product catalogue; the listener answers every delivery with `result`.
struct BillingHarness {
    platform::ServicePump pump;
    BillingService billing;
    std::vector<std::string> events;
    std::vector<BillingService::Purchase> delivered;
    Result result = Result::Pending;

    explicit BillingHarness(BillingService::Settings settings = {}) : billing(pump, std::move(settings)) {}

    void Start() {
        BillingService::Callbacks cb;
        cb.initialized = [this] { events.push_back("ready"); };
        cb.initializeFailed = [this](BillingService::InitFailure f) {
            events.push_back(std::string("init failed ") + platform::InitFailureName(f));
        };
        cb.processPurchase = [this](const BillingService::Purchase& p) {
            events.push_back("purchase " + p.productId);
            delivered.push_back(p);
            return result;
        };
        cb.purchaseFailed = [this](const std::string& id, Failure f) {
            events.push_back("failed " + id + " " + platform::PurchaseFailureName(f));
        };
        billing.Initialise({{"gems", BillingService::ProductType::Consumable},
                            {"starter", BillingService::ProductType::NonConsumable}},
                           cb);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) pump.Pump(0.0f);
    }
    void Started() {
        Start();
        Frames(2);
        events.clear();
    }
};

}  // namespace

TEST(BillingService, InitialisationAnswersLaterReadyOrFailed) {
    for (const bool ready : {true, false}) {
        BillingHarness h;
        h.billing.SetInitialiseResult(ready, BillingService::InitFailure::AppNotKnown);
        h.Start();
        EXPECT_TRUE(h.events.empty());
        EXPECT_FALSE(h.billing.Product("gems"));  // products are known only once ready
        h.Frames(1);
        EXPECT_EQ(h.events, std::vector<std::string>{ready ? "ready" : "init failed AppNotKnown"});
        EXPECT_EQ(h.billing.IsInitialised(), ready);
        EXPECT_EQ(h.billing.Product("gems").has_value(), ready);
        EXPECT_FALSE(h.billing.Product("unknown"));
    }
}

TEST(BillingService, PurchaseStaysPendingUntilConfirmedAndCarriesItsReceipt) {
    BillingHarness h;
    h.Started();
    h.billing.InitiatePurchase("gems");
    EXPECT_TRUE(h.events.empty());
    h.Frames(1);
    EXPECT_EQ(h.events, std::vector<std::string>{"purchase gems"});
    ASSERT_EQ(h.billing.PendingTransactions().size(), 1u);

    const auto& p = h.delivered.at(0);
    const auto receipt = nlohmann::json::parse(p.receipt);
    EXPECT_EQ(receipt.at("TransactionID"), p.transactionId);
    const auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
    EXPECT_TRUE(payload.at("signature").is_string());
    EXPECT_EQ(nlohmann::json::parse(payload.at("json").get<std::string>()).at("productId"), "gems");

    h.billing.InitiatePurchase("gems");  // the open transaction blocks the product
    h.Frames(1);
    EXPECT_EQ(h.events.back(), "failed gems ExistingPurchasePending");

    EXPECT_TRUE(h.billing.ConfirmPendingPurchase("gems"));
    EXPECT_FALSE(h.billing.ConfirmPendingPurchase("gems"));
    EXPECT_TRUE(h.billing.PendingTransactions().empty());
    ASSERT_EQ(h.billing.FinishedTransactions().size(), 1u);
    EXPECT_EQ(h.billing.FinishedTransactions()[0].transactionId, p.transactionId);
}

TEST(BillingService, PendingPurchasesAreDeliveredAgainAtEachStartUntilConfirmed) {
    BillingHarness h;
    h.billing.LeavePending("starter");  // bought in an earlier run
    h.Started();
    EXPECT_EQ(h.delivered.size(), 1u);
    h.billing.InitiatePurchase("gems");
    h.Frames(1);
    ASSERT_EQ(h.delivered.size(), 2u);

    // Billing restarts (the next login): both come again, in order, after ready.
    h.billing.Shutdown();
    h.delivered.clear();
    h.events.clear();
    h.Start();
    h.Frames(1);
    EXPECT_EQ(h.events, (std::vector<std::string>{"ready"}));
    h.Frames(1);
    EXPECT_EQ(h.events, (std::vector<std::string>{"ready", "purchase starter", "purchase gems"}));

    h.billing.ConfirmPendingPurchase("starter");
    h.billing.Shutdown();
    h.events.clear();
    h.Started();
    h.billing.InitiatePurchase("starter");  // a confirmed non-consumable is owned
    h.Frames(1);
    EXPECT_EQ(h.events, (std::vector<std::string>{"failed starter DuplicateTransaction"}));
}

TEST(BillingService, ListenerCompletingADeliveryFinishesItAtOnce) {
    BillingHarness h;
    h.result = Result::Complete;
    h.Started();
    h.billing.InitiatePurchase("gems");
    h.Frames(1);
    EXPECT_TRUE(h.billing.PendingTransactions().empty());
    EXPECT_EQ(h.billing.FinishedTransactions().size(), 1u);
}

TEST(BillingService, PurchaseFailures) {
    struct Case {
        const char* name;
        std::function<void(BillingHarness&)> arrange;
        std::string product;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"billing not ready yet", [](BillingHarness& h) { h.Start(); }, "gems",
         {"ready", "failed gems PurchasingUnavailable"}},
        {"billing failed to start",
         [](BillingHarness& h) {
             h.billing.SetInitialiseResult(false);
             h.Started();
         },
         "gems", {"failed gems PurchasingUnavailable"}},
        {"not in the catalogue", [](BillingHarness&) {}, "ruby_100", {"failed ruby_100 ProductUnavailable"}},
        {"not for sale", [](BillingHarness& h) { h.billing.SetAvailable("gems", false); }, "gems",
         {"failed gems ProductUnavailable"}},
        {"player cancels", [](BillingHarness& h) { h.billing.FailNextPurchase(Failure::UserCancelled); }, "gems",
         {"failed gems UserCancelled"}},
        {"a purchase is running", [](BillingHarness& h) { h.billing.InitiatePurchase("starter"); }, "gems",
         {"purchase starter", "failed gems ExistingPurchasePending"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BillingHarness h;
        h.Started();
        c.arrange(h);
        h.events.clear();
        h.billing.InitiatePurchase(c.product);
        h.Frames(1);
        EXPECT_EQ(h.events, c.expected);
    }
}

TEST(BillingService, ShutdownDropsQueuedCallbacksButKeepsThePurchase) {
    BillingHarness h;
    h.Started();
    h.billing.InitiatePurchase("gems");
    h.billing.Shutdown();
    h.Frames(2);
    EXPECT_TRUE(h.events.empty());
    EXPECT_TRUE(h.billing.PendingTransactions().empty());  // the store never charged it

    h.billing.SetNextReceipt("not json");
    h.Started();
    h.billing.InitiatePurchase("gems");
    h.Frames(1);
    ASSERT_EQ(h.delivered.size(), 1u);
    EXPECT_EQ(h.delivered[0].receipt, "not json");
}

TEST(BillingService, ReceiptEscapesProductIdsAndFailureNamesRoundTrip) {
    BillingHarness h;
    BillingService::Callbacks cb;
    std::string receipt;
    cb.processPurchase = [&](const BillingService::Purchase& p) {
        receipt = p.receipt;
        return Result::Pending;
    };
    const std::string odd = "q\"uo\\te \xed\x95\x9c";
    h.billing.Initialise({{odd, BillingService::ProductType::Consumable}}, cb);
    h.Frames(1);
    h.billing.InitiatePurchase(odd);
    h.Frames(1);
    const auto payload = nlohmann::json::parse(nlohmann::json::parse(receipt).at("Payload").get<std::string>());
    EXPECT_EQ(nlohmann::json::parse(payload.at("json").get<std::string>()).at("productId"), odd);
    for (char c : receipt) EXPECT_LT(static_cast<unsigned char>(c), 0x80);  // ASCII only

    for (const auto f : {Failure::PurchasingUnavailable, Failure::ExistingPurchasePending, Failure::ProductUnavailable,
                         Failure::DuplicateTransaction, Failure::UserCancelled, Failure::PaymentDeclined,
                         Failure::Unknown}) {
        EXPECT_EQ(platform::PurchaseFailureFromName(platform::PurchaseFailureName(f)), f);
    }
    EXPECT_FALSE(platform::PurchaseFailureFromName("bogus"));
}

TEST(BillingService, CanBeRestartedFromInsideItsOwnCallback) {
    platform::ServicePump pump;
    BillingService billing(pump);
    int ready = 0;
    std::function<void()> onReady;
    onReady = [&] {
        if (++ready == 1) billing.Initialise({{"gems", BillingService::ProductType::Consumable}}, {.initialized = onReady});
    };
    billing.Initialise({}, {.initialized = onReady});
    pump.Pump(0.0f);
    pump.Pump(0.0f);
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(billing.Product("gems"));
}
