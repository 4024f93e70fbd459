#pragma once
// Stand-in for the store's billing: a product catalogue, initialisation that answers ready or failed,
// purchases delivered to the listener with a receipt, and transactions that stay pending at the store
// until the game confirms them. Pending transactions outlive a restart of billing (Shutdown and
// Initialise again) and are delivered again after each successful initialisation.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/StandIn.h"

namespace platform {

class BillingService : public StandIn {
public:
    enum class ProductType { Consumable, NonConsumable };
    enum class InitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    enum class PurchaseFailure {
        PurchasingUnavailable,    // billing not initialised
        ExistingPurchasePending,  // the product has an unconfirmed transaction, or a purchase is running
        ProductUnavailable,       // not in the catalogue, or not for sale
        DuplicateTransaction,     // a non-consumable the player already owns
        UserCancelled,
        PaymentDeclined,
        Unknown,
    };
    // What the listener did with a delivered purchase: Complete finishes it at once, Pending keeps it.
    enum class ProcessResult { Complete, Pending };

    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };
    struct ProductInfo {
        ProductDefinition definition;
        bool availableToPurchase = true;
    };
    // A delivered purchase. The receipt is a JSON text {"Store", "TransactionID", "Payload"} whose
    // "Payload" is a JSON text {"json": purchase data as JSON text, "signature": text}.
    struct Purchase {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    struct Callbacks {
        std::function<void()> initialized{};
        std::function<void(InitFailure)> initializeFailed{};
        std::function<ProcessResult(const Purchase&)> processPurchase{};
        std::function<void(const std::string& productId, PurchaseFailure)> purchaseFailed{};
    };

    struct Settings {
        bool ready = true;                          // "billing.ready": initialisation succeeds
        std::optional<PurchaseFailure> failAll;     // "billing.fail": every purchase fails with this reason
        std::vector<std::string> leftPending;       // "billing.pending": products bought earlier, never confirmed
        std::vector<std::string> unavailable;       // "billing.unavailable": catalogue products not for sale
        static Settings FromConfig();
    };

    explicit BillingService(ServicePump& pump);
    BillingService(ServicePump& pump, Settings settings);
    ~BillingService();

    // Starts billing with this catalogue: a later initialized (then every pending transaction in
    // order through processPurchase) or initializeFailed. Calling it again restarts billing.
    void Initialise(std::vector<ProductDefinition> catalogue, Callbacks callbacks);
    // Forgets the running billing; queued callbacks of it are dropped, pending transactions stay.
    void Shutdown();
    bool IsInitialised() const { return m_isInitialised; }

    // Products are known only after initialisation.
    std::optional<ProductInfo> Product(const std::string& productId) const;
    // A later processPurchase or purchaseFailed.
    void InitiatePurchase(const std::string& productId);
    // Finishes the oldest pending transaction of the product. Returns whether one was finished.
    bool ConfirmPendingPurchase(const std::string& productId);

    // The store's side, for tests.
    std::vector<Purchase> PendingTransactions() const;
    const std::vector<Purchase>& FinishedTransactions() const { return m_lFinished; }
    void LeavePending(const std::string& productId);  // a purchase of an earlier run, not yet confirmed
    void SetSettings(Settings settings) { m_settings = std::move(settings); }
    void SetInitialiseResult(bool ready, InitFailure failure = InitFailure::PurchasingUnavailable);
    void FailNextPurchase(PurchaseFailure reason) { m_failNext = reason; }
    void SetAvailable(const std::string& productId, bool available);
    void SetNextReceipt(std::string receipt) { m_nextReceipt = std::move(receipt); }  // e.g. a broken one

private:
    struct Transaction {
        Purchase purchase;
        ProductType type = ProductType::Consumable;
    };
    const ProductDefinition* Definition(const std::string& productId) const;
    bool IsAvailable(const std::string& productId) const;
    Purchase MakePurchase(const std::string& productId);
    void Deliver(std::size_t transactionIndex);
    void Finish(std::size_t transactionIndex);

    Settings m_settings;
    InitFailure m_initFailure = InitFailure::PurchasingUnavailable;
    Callbacks m_callbacks;
    std::vector<ProductDefinition> m_lCatalogue;
    bool m_isInitialised = false;
    bool m_isPurchasing = false;
    std::vector<Transaction> m_lPending;  // kept across Shutdown
    std::vector<Purchase> m_lFinished;
    std::vector<std::string> m_lOwned;  // non-consumables confirmed
    std::optional<PurchaseFailure> m_failNext;
    std::optional<std::string> m_nextReceipt;
    int m_iTransactionCount = 0;
};

const char* PurchaseFailureName(BillingService::PurchaseFailure reason);
std::optional<BillingService::PurchaseFailure> PurchaseFailureFromName(const std::string& name);
const char* InitFailureName(BillingService::InitFailure reason);

}  // namespace platform
