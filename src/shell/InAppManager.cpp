/*
 * Carries a store purchase from the buy button to the game server and back. InitializePurchasing
 * hands the shop's catalogue and a set of callbacks to billing, and m_StoreController stays null
 * until OnInitialized sets it, so its value tells the other methods whether buying is possible.
 * BuyProductID asks the store, the store calls ProcessPurchase, which packs the receipt and passes
 * it to WebRequestBuy, and ConfirmPendingPurchase ends the transaction.
 * m_ePurchaseProcessingResultType decides whether a delivered purchase is sent at once or put in
 * m_lBuyProductData.
 */
#include "shell/InAppManager.h"

#include <algorithm>
#include <optional>

#include "data/GameState.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Services.h"
#include "model/MarketManager.h"
#include "model/TapJoyManager.h"
#include "data/SceneController.h"
#include "shell/SceneDialogHost.h"

using platform::BillingService;

namespace {

// Searches the three scenes that can show billing messages. The result can be null, so callers
// test it before use.
SceneDialogHost* Dialogs() {
    return SceneDialogHost::Find(
        {SceneDialogHost::Scene::Login, SceneDialogHost::Scene::Lobby, SceneDialogHost::Scene::Play});
}

void CloseLoadingPanel() {
    if (SceneDialogHost* host = Dialogs()) host->CloseLoadingPanel();
}

// Text that does not parse and valid JSON that is not an object both give nullopt, so "[1,2]"
// fails just as broken text does and callers need a single test.
std::optional<platform::JsonMap> ReadMap(std::string_view text) {
    const std::optional<platform::JsonValue> value = platform::JsonReader::Read(text);
    if (!value || !value->IsMap()) return std::nullopt;
    return value->AsMap();
}

// The payload's purchase data and signature, or nullopt when the receipt does not hold them.
std::optional<platform::JsonMap> SignedReceipt(const platform::JsonMap& receipt, const std::string& transactionId) {
    // JSON text is nested here: "Payload" is a string holding JSON, and its "json" member is again
    // a string holding JSON. Both have to be read on their own before the purchase data is an
    // object.
    const platform::JsonValue* payloadText = receipt.Find("Payload");
    if (!payloadText || !payloadText->IsText()) return std::nullopt;
    const std::optional<platform::JsonMap> payload = ReadMap(payloadText->AsText());
    if (!payload) return std::nullopt;
    const platform::JsonValue* json = payload->Find("json");
    const platform::JsonValue* signature = payload->Find("signature");
    if (!json || !json->IsText() || !signature || !signature->IsText()) return std::nullopt;
    const std::optional<platform::JsonMap> signedData = ReadMap(json->AsText());
    if (!signedData) return std::nullopt;
    platform::JsonMap record;
    record.Set("signed_data", *signedData);
    record.Set("signature", signature->AsText());
    record.Set("transactionID", transactionId);
    return record;
}

}  // namespace

BillingService* InAppManager::m_StoreController = nullptr;

void InAppManager::Destroy() {
    // Clearing the pointer makes the next Init start billing again; with it still set, Init would
    // return without doing anything.
    m_StoreController = nullptr;
    Forget();
}

void InAppManager::OnDestroy() {
    // An instance that is no longer the current one leaves the shared pointer alone, so its end
    // does not cut off the one in use.
    if (Existing() == this) m_StoreController = nullptr;
}

void InAppManager::Init() {
    // A failed start leaves the pointer null, so a later call tries again.
    if (!m_StoreController) InitializePurchasing();
}

void InAppManager::InitializePurchasing() {
    m_lBuyProductData.clear();
    // From here until the first BuyProductID, a delivered purchase counts as left over from
    // earlier and is collected, not sent.
    m_ePurchaseProcessingResultType = PurchaseProcessingResultType::Initialize;
    if (m_StoreController) return;

    std::vector<BillingService::ProductDefinition> catalogue;
    for (const MarketManager::MarketSaleData* product : MarketManager::GetInst().StoreProducts()) {
        catalogue.push_back({product->m_strInAppName, product->m_isConsumable ? BillingService::ProductType::Consumable
                                                                            : BillingService::ProductType::NonConsumable});
    }
    // The listener reaches this component only while it lives.
    const engine::WeakRef<InAppManager> self(this);
    BillingService::Callbacks listener;
    listener.initializeFailed = [self](BillingService::InitFailure reason) {
        if (InAppManager* m = self.Get()) m->OnInitializeFailed(reason);
    };
    listener.processPurchase = [self](const BillingService::Purchase& purchase) {
        InAppManager* m = self.Get();
        // With the component gone nobody can report the purchase to the server, so it must stay
        // open at the store.
        return m ? m->ProcessPurchase(purchase) : BillingService::ProcessResult::Pending;
    };
    listener.purchaseFailed = [self](const std::string& productId, BillingService::PurchaseFailure reason) {
        if (InAppManager* m = self.Get()) m->OnPurchaseFailed(productId, reason);
    };
    listener.initialized = [self] {
        if (InAppManager* m = self.Get()) m->OnInitialized();
    };
    platform::Services::Billing().Initialise(std::move(catalogue), std::move(listener));
}

void InAppManager::NationCheck() {
    // The login goes on only in a scene that has a SceneHost; elsewhere the call does nothing.
    if (SceneHost* login = SceneController::Find<SceneHost>()) login->NationCheck();
}

void InAppManager::OnInitialized() {
    m_StoreController = &platform::Services::Billing();
    // The pointer is static and outlives this component, so GameState gets a function that clears
    // it.
    GameState::TrackRegistry([] { m_StoreController = nullptr; });
    NationCheck();
}

void InAppManager::OnInitializeFailed(BillingService::InitFailure reason) {
    engine::Log::Warning(std::string("billing did not start: ") + platform::InitFailureName(reason));
    // m_StoreController stays null on this path, so the player can enter the game but BuyProductID
    // ends in the "INAPP_ERROR" message.
    NationCheck();
}

void InAppManager::BuyProductID(const std::string& productId, int marketType) {
    SceneDialogHost* dialogs = Dialogs();
    // On the successful path the panel stays open after this method returns.
    // ConfirmPendingPurchase or OnPurchaseFailed closes it later.
    if (dialogs) dialogs->OpenLoadingPanel("");
    // The store's callback does not bring the market type back, so it is kept here for
    // WebRequestBuy. Both fields are set before InitiatePurchase because ProcessPurchase depends
    // on them.
    m_iMarketType = marketType;
    m_ePurchaseProcessingResultType = PurchaseProcessingResultType::Buy;
    if (m_StoreController) {
        const std::optional<BillingService::ProductInfo> product = m_StoreController->Product(productId);
        if (product && product->availableToPurchase) {
            m_StoreController->InitiatePurchase(productId);
            return;
        }
    }
    if (dialogs) {
        dialogs->CloseLoadingPanel();
        dialogs->OpenOkPanel(LanguageManager::GetInst().GetText("INAPP_ERROR"), UI_Ok::State::Normal);
    }
}

void InAppManager::WebRequestBuy(int saleId, const std::string& inAppPaidObj) {
    if (SceneHost* scene = SceneController::Find<SceneHost>()) scene->MarketBuy(saleId, inAppPaidObj, m_iMarketType);
}

void InAppManager::ConfirmPendingPurchase(const std::string& productId) {
    // The panel closes even when no store controller is held.
    CloseLoadingPanel();
    if (m_StoreController) m_StoreController->ConfirmPendingPurchase(productId);
}

std::string InAppManager::MakeInAppPaidObj(const std::string& receipt, const std::string& transactionId) {
    std::optional<platform::JsonMap> record;
    if (const std::optional<platform::JsonMap> store = ReadMap(receipt)) {
        record = SignedReceipt(*store, transactionId);
        if (!record) engine::Log::Error("billing: the store receipt lacks its purchase data or signature");
    } else {
        engine::Log::Error("billing: the store receipt is not JSON");
    }
    // A receipt that could not be read is encoded as "{}", which is "e30=" in Base64. The error is
    // only logged, and the caller goes on with this record.
    return SubUtill::Base64Encoding(platform::JsonWriter::Write(record ? *record : platform::JsonMap()));
}

BillingService::ProcessResult InAppManager::ProcessPurchase(const BillingService::Purchase& purchase) {
    // Built before the switch because the Buy and the Initialize case both need it.
    const std::string record = MakeInAppPaidObj(purchase.receipt, purchase.transactionId);
    switch (m_ePurchaseProcessingResultType) {
        case PurchaseProcessingResultType::Buy: {
            const MarketManager::MarketSaleData* sale = MarketManager::GetInst().GetMarketSaleData(purchase.productId);
            // Without a table row there is no sale id to send, so the purchase is logged and left
            // pending.
            if (!sale) {
                engine::Log::Error("billing: a bought product is not in the shop table: " + purchase.productId);
                break;
            }
            TapJoyManager::Instance()->TrackPurchaseAndroid(purchase.productId, "KRW", sale->m_iKrPrice);
            WebRequestBuy(sale->m_iId, record);
            break;
        }
        case PurchaseProcessingResultType::Initialize:
            // No sale id is looked up here; the product id is kept with the record so that the row
            // can be found later.
            m_lBuyProductData.push_back({purchase.productId, record});
            break;
        case PurchaseProcessingResultType::Restore: break;
    }
    // Confirmed only once the server has accepted it.
    return BillingService::ProcessResult::Pending;
}

void InAppManager::OnPurchaseFailed(const std::string&, BillingService::PurchaseFailure reason) {
    if (SceneDialogHost* dialogs = Dialogs()) {
        dialogs->CloseLoadingPanel();
        // The name of the failure reason is passed along for the message text, so the player sees
        // why the payment failed.
        dialogs->OpenOkPanel(LanguageManager::GetInst().GetText("INAPP_BUY_ERROR", platform::PurchaseFailureName(reason)),
                             UI_Ok::State::PayFail);
    }
}
