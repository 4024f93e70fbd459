#pragma once
// The shop's real-money products through the store's billing. The client never grants a purchase
// itself: every delivered purchase stays pending at the store until the game server has accepted
// it and ConfirmPendingPurchase finishes it. A component on the kept object "InAppHandler".
//
// Billing starts anew after every login; when the store reports ready, and also when it reports
// failure, the login goes on (SceneHost::NationCheck).
#include <string>
#include <string_view>
#include <vector>

#include "data/KeptInstance.h"
#include "platform/BillingService.h"

class InAppManager : public KeptInstance<InAppManager> {
public:
    static constexpr std::string_view kObjectName = "InAppHandler";

    // What a delivered purchase is for.
    enum class PurchaseProcessingResultType { Initialize = 0, Buy = 1, Restore = 2 };

    // A purchase delivered at the start of billing, waiting for the shop's repayment request.
    struct BuyProductData {
        std::string m_strProductId;
        std::string m_strInAppPaidObj;  // the receipt record
    };

    // What billing asks of the scenes on "SceneController": the login driver continues the login,
    // the lobby's and the run's request classes send a bought product to the server.
    class SceneHost {
    public:
        virtual ~SceneHost() = default;
        // LoginScene_Controller::NationCheck.
        virtual void NationCheck() {}
        // LobbyScene_WebRequest::MarketBuy / PlayScene_WebRequest::MarketBuy: the store purchase.
        virtual void MarketBuy(int /*saleId*/, const std::string& /*inAppPaidObj*/, int /*marketType*/) {}
    };

    // Forgets the store controller and the instance; the caller destroys the object.
    static void Destroy();

    // Starts billing with the shop's store products, unless a store controller is held.
    void Init();
    // Buys one product: the loading panel, then the store's purchase; "INAPP_ERROR" when billing is
    // not ready or the product is unknown or not for sale.
    void BuyProductID(const std::string& productId, int marketType);
    // Sends a store purchase to the server ("lobby/buyMarketSale") through the current scene's
    // request class, with the sale id, the receipt record and the market type of BuyProductID.
    void WebRequestBuy(int saleId, const std::string& inAppPaidObj);
    // The server accepted the purchase: closes the loading panel and finishes the store's pending
    // transaction of the product.
    void ConfirmPendingPurchase(const std::string& productId);

    // The receipt record "inAppPaidObj": Base64 of the compact JSON {"signed_data": the payload's
    // purchase data as an object, "signature", "transactionID"}. A receipt that is not JSON, or whose
    // payload lacks its data or signature, gives the record of an empty object (with an error line).
    static std::string MakeInAppPaidObj(const std::string& receipt, const std::string& transactionId);

    // The store listener.
    void OnInitializeFailed(platform::BillingService::InitFailure reason);
    platform::BillingService::ProcessResult ProcessPurchase(const platform::BillingService::Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, platform::BillingService::PurchaseFailure reason);
    void OnInitialized();

    // Set when the store reports ready; null before and after Destroy.
    static platform::BillingService* m_StoreController;

    PurchaseProcessingResultType m_ePurchaseProcessingResultType = PurchaseProcessingResultType::Initialize;
    std::vector<BuyProductData> m_lBuyProductData;
    int m_iMarketType = 0;

protected:
    // The live billing object going away (a reset of the game) takes the store controller with it.
    void OnDestroy() override;

private:
    void InitializePurchasing();
    void NationCheck();
};
