/*
 * Plays the store's part in a purchase: it answers initialisation, decides whether a purchase
 * fails, and makes up transactions with receipts. A purchase moves from InitiatePurchase through a
 * queued step into the pending list, is handed to the listener by Deliver, and reaches the
 * finished list through Finish, either at once or after ConfirmPendingPurchase. Callbacks run from
 * steps queued with Later, so a step looks up its state again when it runs. Initialise has to be
 * answered before products can be queried, bought or confirmed.
 */
#include "platform/BillingService.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Config.h"
#include "platform/ServiceKeys.h"

namespace platform {
namespace {

using PurchaseFailure = BillingService::PurchaseFailure;

// Read in both directions: to print a reason and to parse the one named in the settings. A reason
// without a row here prints as "Unknown" and cannot be chosen by name.
constexpr std::array<std::pair<PurchaseFailure, const char*>, 7> kFailureNames{{
    {PurchaseFailure::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailure::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailure::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailure::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailure::UserCancelled, "UserCancelled"},
    {PurchaseFailure::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailure::Unknown, "Unknown"},
}};

// Builds JSON nested as text: the purchase data is dumped into "json", and the payload holding it
// is dumped again into "Payload". A reader therefore has to parse three times to reach the
// purchase data.
std::string StandInReceipt(const std::string& productId, const std::string& transactionId, int number) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    const nlohmann::ordered_json data{
        {"orderId", transactionId},
        {"productId", productId},
        {"purchaseTime", ms},
        {"purchaseState", 0},
        {"purchaseToken", "standin-token-" + std::to_string(number)},
    };
    const nlohmann::ordered_json payload{{"json", data.dump()}, {"signature", "standin-unsigned"}};
    const nlohmann::ordered_json receipt{
        {"Store", "StandIn"},
        {"TransactionID", transactionId},
        {"Payload", payload.dump()},
    };
    // The last argument escapes non-ASCII characters, so the receipt is plain ASCII whatever the
    // product id contains.
    return receipt.dump(-1, ' ', true);
}

}  // namespace

const char* PurchaseFailureName(PurchaseFailure reason) {
    for (const auto& [r, name] : kFailureNames) {
        if (r == reason) return name;
    }
    return "Unknown";
}

// The match is exact, including case. A name that is not in the table gives no value, which the
// settings take as no forced failure.
std::optional<PurchaseFailure> PurchaseFailureFromName(const std::string& name) {
    for (const auto& [r, n] : kFailureNames) {
        if (name == n) return r;
    }
    return std::nullopt;
}

const char* InitFailureName(BillingService::InitFailure reason) {
    switch (reason) {
        case BillingService::InitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case BillingService::InitFailure::NoProductsAvailable: return "NoProductsAvailable";
        case BillingService::InitFailure::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

// A default-made Settings supplies the fallback for "billing.ready", so that default is kept in
// one place, the struct.
BillingService::Settings BillingService::Settings::FromConfig() {
    Settings s;
    s.ready = ServiceKeys::GetBool("billing.ready", s.ready);
    s.failAll = PurchaseFailureFromName(engine::Config::Get("billing.fail", ""));
    s.leftPending = ServiceKeys::GetList("billing.pending");
    s.unavailable = ServiceKeys::GetList("billing.unavailable");
    return s;
}

BillingService::BillingService(ServicePump& pump) : BillingService(pump, Settings{}) {}

BillingService::BillingService(ServicePump& pump, Settings settings) : StandIn(pump), m_settings(std::move(settings)) {
    // Members are already initialised here, so numbering starts at 1: two left-over products
    // become standin.1 and standin.2. Only the constructor does this; a later SetSettings adds no
    // pending transactions.
    for (const auto& id : m_settings.leftPending) LeavePending(id);
}

BillingService::~BillingService() = default;

void BillingService::SetInitialiseResult(bool ready, InitFailure failure) {
    m_settings.ready = ready;
    m_initFailure = failure;
}

void BillingService::SetAvailable(const std::string& productId, bool available) {
    auto& list = m_settings.unavailable;
    // Erasing first keeps a product from being listed twice when it is made unavailable
    // repeatedly.
    std::erase(list, productId);
    if (!available) list.push_back(productId);
}

void BillingService::Initialise(std::vector<ProductDefinition> catalogue, Callbacks callbacks) {
    Record("Initialise " + std::to_string(catalogue.size()) + " products");
    // Must come before the new catalogue and callbacks are stored, because it clears both. It also
    // drops queued steps of the previous run, which would otherwise report to the new listener.
    Shutdown();
    m_lCatalogue = std::move(catalogue);
    m_callbacks = std::move(callbacks);
    if (!m_settings.ready) {
        // Copied so that the queued answer keeps this reason even if SetInitialiseResult is called
        // before it runs.
        const InitFailure failure = m_initFailure;
        Later(std::string("InitializeFailed ") + InitFailureName(failure), [this, failure] {
            Notify(m_callbacks.initializeFailed, failure);
        });
        return;
    }
    Later("Initialized", [this] {
        m_isInitialised = true;
        Notify(m_callbacks.initialized);
        // A callback that restarts billing also ends here, since Initialise resets the flag; the
        // new run queues its own deliveries.
        if (!m_isInitialised) return;  // shut down by the callback
        // The store hands over what is still pending, one purchase at a time.
        for (const auto& t : m_lPending) {
            // A product missing from this catalogue is not delivered. Its transaction stays
            // pending and gets another chance at the next initialisation.
            if (!Definition(t.purchase.productId)) continue;
            // Carries the transaction id, not the index: an earlier delivery may finish its
            // transaction and shift the rest. With standin.1 finished, standin.2 moves from index
            // 1 to 0. One that was confirmed meanwhile is no longer found and is skipped.
            Later("ProcessPurchase " + t.purchase.productId,
                  [this, id = t.purchase.transactionId] {
                      const auto it = std::find_if(m_lPending.begin(), m_lPending.end(),
                                                   [&](const Transaction& x) { return x.purchase.transactionId == id; });
                      if (it != m_lPending.end()) Deliver(static_cast<std::size_t>(it - m_lPending.begin()));
                  });
        }
    });
}

// Can be called at any time, also twice. The purchasing flag must be reset along with the queue,
// because the step that would have cleared it is cancelled and every later purchase would be
// refused. Owned and finished purchases are kept.
void BillingService::Shutdown() {
    if (m_isInitialised || !m_lCatalogue.empty()) Record("Shutdown");
    CancelAllLater();
    m_isInitialised = false;
    m_isPurchasing = false;
    m_lCatalogue.clear();
    m_callbacks = {};
}

// The pointer leads into the catalogue and is valid only until Initialise or Shutdown replaces it.
const BillingService::ProductDefinition* BillingService::Definition(const std::string& productId) const {
    const auto it = std::find_if(m_lCatalogue.begin(), m_lCatalogue.end(),
                                 [&](const ProductDefinition& d) { return d.id == productId; });
    return it == m_lCatalogue.end() ? nullptr : &*it;
}

bool BillingService::IsAvailable(const std::string& productId) const {
    const auto& u = m_settings.unavailable;
    return std::find(u.begin(), u.end(), productId) == u.end();
}

// A product that is not for sale is still returned, marked as not available; no value means it is
// unknown or billing is not initialised.
std::optional<BillingService::ProductInfo> BillingService::Product(const std::string& productId) const {
    if (!m_isInitialised) return std::nullopt;
    const ProductDefinition* d = Definition(productId);
    if (!d) return std::nullopt;
    return ProductInfo{*d, IsAvailable(productId)};
}

BillingService::Purchase BillingService::MakePurchase(const std::string& productId) {
    const int number = ++m_iTransactionCount;
    Purchase p;
    p.productId = productId;
    p.transactionId = "standin." + std::to_string(number);
    // A receipt set for tests is used once, by whichever transaction is made next, including one
    // from LeavePending.
    if (m_nextReceipt) {
        p.receipt = std::move(*m_nextReceipt);
        m_nextReceipt.reset();
    } else {
        p.receipt = StandInReceipt(productId, p.transactionId, number);
    }
    return p;
}

void BillingService::LeavePending(const std::string& productId) {
    Transaction t;
    t.purchase = MakePurchase(productId);
    m_lPending.push_back(std::move(t));
}

// The first matching check decides the reason. A failure set by FailNextPurchase is looked at only
// after the regular checks, so a purchase refused by one of those does not use it up. The setting
// that fails every purchase comes last; when it is empty the purchase goes ahead.
void BillingService::InitiatePurchase(const std::string& productId) {
    Record("InitiatePurchase " + productId);
    std::optional<PurchaseFailure> failure;
    const ProductDefinition* d = Definition(productId);
    const bool hasPending = std::any_of(m_lPending.begin(), m_lPending.end(),
                                        [&](const Transaction& t) { return t.purchase.productId == productId; });
    if (!m_isInitialised) {
        failure = PurchaseFailure::PurchasingUnavailable;
    } else if (!d || !IsAvailable(productId)) {
        failure = PurchaseFailure::ProductUnavailable;
    } else if (m_isPurchasing || hasPending) {
        failure = PurchaseFailure::ExistingPurchasePending;
    } else if (d->type == ProductType::NonConsumable &&
               std::find(m_lOwned.begin(), m_lOwned.end(), productId) != m_lOwned.end()) {
        failure = PurchaseFailure::DuplicateTransaction;
    } else if (m_failNext) {
        failure = m_failNext;
        m_failNext.reset();
    } else {
        failure = m_settings.failAll;
    }

    if (failure) {
        const PurchaseFailure reason = *failure;
        Later(std::string("PurchaseFailed ") + productId + " " + PurchaseFailureName(reason), [this, productId, reason] {
            Notify(m_callbacks.purchaseFailed, productId, reason);
        });
        return;
    }
    m_isPurchasing = true;
    // Copied out because the definition pointer must not be kept for the queued step.
    const ProductType type = d->type;
    Later("ProcessPurchase " + productId, [this, productId, type] {
        // Cleared before delivery so that the listener can start a purchase of another product
        // from inside processPurchase. The same product is still refused while its transaction is
        // pending.
        m_isPurchasing = false;
        Transaction t;
        t.purchase = MakePurchase(productId);
        t.type = type;
        // The transaction is created only now, so a Shutdown before this step leaves nothing
        // pending.
        m_lPending.push_back(std::move(t));
        Deliver(m_lPending.size() - 1);
    });
}

// Without a listener, or when it answers Pending, the transaction stays where it is. After
// Complete it is searched again by id, since the listener may have confirmed it or changed the
// list, and the index could then point to another purchase.
void BillingService::Deliver(std::size_t index) {
    if (index >= m_lPending.size()) return;
    const Purchase purchase = m_lPending[index].purchase;  // the listener may confirm it meanwhile
    const auto process = m_callbacks.processPurchase;  // a copy: the listener may restart billing
    if (!process || process(purchase) != ProcessResult::Complete) return;
    const auto it = std::find_if(m_lPending.begin(), m_lPending.end(), [&](const Transaction& t) {
        return t.purchase.transactionId == purchase.transactionId;
    });
    if (it != m_lPending.end()) Finish(static_cast<std::size_t>(it - m_lPending.begin()));
}

// The index must be valid; callers take it from a search just before.
void BillingService::Finish(std::size_t index) {
    Transaction t = std::move(m_lPending[index]);
    m_lPending.erase(m_lPending.begin() + static_cast<std::ptrdiff_t>(index));
    // The catalogue's type wins, because transactions from LeavePending carry only the default
    // type. The stored type counts when the product is not in the catalogue, for example after the
    // listener called Shutdown.
    if (const ProductDefinition* d = Definition(t.purchase.productId)) t.type = d->type;
    if (t.type == ProductType::NonConsumable) m_lOwned.push_back(t.purchase.productId);
    // Moved last, as the lines above still need the product id.
    m_lFinished.push_back(std::move(t.purchase));
}

// Works at once and calls no callback. New transactions are appended, so the first match is the
// oldest.
bool BillingService::ConfirmPendingPurchase(const std::string& productId) {
    Record("ConfirmPendingPurchase " + productId);
    if (!m_isInitialised) return false;
    const auto it = std::find_if(m_lPending.begin(), m_lPending.end(),
                                 [&](const Transaction& t) { return t.purchase.productId == productId; });
    if (it == m_lPending.end()) return false;
    Finish(static_cast<std::size_t>(it - m_lPending.begin()));
    return true;
}

std::vector<BillingService::Purchase> BillingService::PendingTransactions() const {
    std::vector<Purchase> out;
    out.reserve(m_lPending.size());
    for (const auto& t : m_lPending) out.push_back(t.purchase);
    return out;
}

}  // namespace platform
