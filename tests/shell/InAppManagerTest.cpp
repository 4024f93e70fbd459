// Billing on the store stand-in: the start that always lets the login go on, purchases that stay
// pending until the server accepted them, purchases left from an earlier start, and the receipt
// record sent to the server.
#include <gtest/gtest.h>

#include "data/GameState.h"
#include "data/SubUtill.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "support/StoreSales.h"
#include "support/ServiceFixture.h"

using platform::BillingService;
using servicetest::FakeScene;

namespace {

class InApp : public servicetest::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        AddStoreSales();
        login = MakeScene(SceneDialogHost::Scene::Login);
    }
    BillingService& Store() { return platform::Services::Billing(); }
    // The login scene replaced by the lobby.
    FakeScene* ToLobby() {
        // The login scene goes before the lobby is made, and its pointer is cleared because the
        // object behind it no longer exists.
        engine::GameObject::DestroyImmediate(login->Owner());
        login = nullptr;
        return MakeScene(SceneDialogHost::Scene::Lobby);
    }
    static std::string Decode(const std::string& record) { return SubUtill::Base64Decoding(record); }

    FakeScene* login = nullptr;
};

}  // namespace

TEST_F(InApp, BillingThatStartsOrFailsContinuesTheLoginOnce) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready);
        // Both the store's record of calls and the manager start anew, or the second pass would
        // count the starts of the first.
        platform::Services::Reset();
        InAppManager::Destroy();
        login->calls.clear();
        Store().SetInitialiseResult(ready);
        InAppManager* inApp = InAppManager::Instance();
        inApp->Init();
        inApp->Init();  // still starting: no controller held yet
        Step(3);
        // Both calls reach the store, because a start in progress is not yet a held controller.
        EXPECT_EQ(Store().CountCalls("Initialise 2 products"), 2);
        EXPECT_EQ(login->Count("nation check"), 1);  // the second start replaced the first
        EXPECT_EQ(InAppManager::m_StoreController != nullptr, ready);
        inApp->Init();  // a held controller starts nothing
        Step(3);
        // After a good start the count stays at 2. After a failed one no controller is held, so
        // this Init tries again and makes it 3.
        EXPECT_EQ(Store().CountCalls("Initialise"), ready ? 2 : 3);
        engine::GameObject::DestroyImmediate(inApp->Owner());
    }
}

TEST_F(InApp, AResetForgetsTheStoreHeldByTheManager) {
    InAppManager::Instance()->Init();
    Step(3);
    // The controller is a static member, so it does not go away with the manager's object and the
    // reset has to clear it.
    ASSERT_NE(InAppManager::m_StoreController, nullptr);
    GameState::Reset();
    EXPECT_EQ(InAppManager::m_StoreController, nullptr);
}

TEST_F(InApp, PurchasesLeftFromEarlierWaitInTheListAndStayPending) {
    // Left in the store before Init, so both are handed over during the start, in this order.
    Store().LeavePending("gems_100");
    Store().LeavePending("starter_pack");
    InAppManager* inApp = InAppManager::Instance();
    inApp->Init();
    Step(3);
    ASSERT_EQ(inApp->m_lBuyProductData.size(), 2u);
    EXPECT_EQ(inApp->m_lBuyProductData[0].m_strProductId, "gems_100");
    EXPECT_EQ(inApp->m_lBuyProductData[1].m_strProductId, "starter_pack");
    EXPECT_EQ(Store().PendingTransactions().size(), 2u);
    EXPECT_TRUE(login->paidObjs.empty());  // nothing sent at once

    inApp->ConfirmPendingPurchase("gems_100");
    // Confirming goes by product id and finishes that purchase alone; starter_pack stays pending.
    EXPECT_EQ(Store().PendingTransactions().size(), 1u);
    EXPECT_EQ(Store().FinishedTransactions().size(), 1u);
}

TEST_F(InApp, ABoughtProductGoesToTheServerAndIsConfirmedOnlyAfterwards) {
    InAppManager* inApp = InAppManager::Instance();
    inApp->Init();
    Step(3);
    FakeScene* lobby = ToLobby();

    inApp->BuyProductID("gems_100", 2);
    Step(3);
    // The 2 given to BuyProductID comes back as the last figure of the market call.
    EXPECT_EQ(lobby->calls, (std::vector<std::string>{"loading ", "market buy 11 2"}));
    // Sent to the server but not yet confirmed, so the store still holds it.
    ASSERT_EQ(Store().PendingTransactions().size(), 1u);
    ASSERT_EQ(platform::Services::OfferWall().Purchases().size(), 1u);
    EXPECT_EQ(platform::Services::OfferWall().Purchases()[0].currency, "KRW");
    EXPECT_EQ(platform::Services::OfferWall().Purchases()[0].price, 1200.0);
    // A purchase made in the lobby is sent at once and does not join the list of those left from
    // earlier.
    EXPECT_TRUE(inApp->m_lBuyProductData.empty());

    inApp->ConfirmPendingPurchase("gems_100");
    EXPECT_EQ(lobby->calls.back(), "close loading");
    EXPECT_TRUE(Store().PendingTransactions().empty());
}

TEST_F(InApp, PurchasesThatCannotStartOrFailAtTheStoreAreShown) {
    LanguageManager& texts = LanguageManager::GetInst();
    // Set for each language, so the result does not depend on the selected one. The #1 takes the
    // name of the failure.
    for (const auto& language : LanguageManager::kLanguages) texts.SetLanguageText(language.name, "INAPP_BUY_ERROR", "failed: #1");

    InAppManager* inApp = InAppManager::Instance();
    inApp->BuyProductID("gems_100", 0);  // billing not started
    EXPECT_EQ(login->calls, (std::vector<std::string>{"loading ", "close loading", "ok INAPP_ERROR 0"}));

    inApp->Init();
    Step(3);
    for (const char* product : {"unknown", "gems_100"}) {
        login->calls.clear();
        // The first pass asks for a product the store does not know, the second for a known one
        // that is not on sale; both end in the same dialog.
        if (std::string(product) == "gems_100") Store().SetAvailable("gems_100", false);
        inApp->BuyProductID(product, 0);
        // No frames are run here: these refusals are shown before BuyProductID returns.
        EXPECT_EQ(login->calls, (std::vector<std::string>{"loading ", "close loading", "ok INAPP_ERROR 0"}));
    }

    login->calls.clear();
    Store().FailNextPurchase(BillingService::PurchaseFailure::UserCancelled);
    inApp->BuyProductID("starter_pack", 1);
    // A failure at the store arrives later, so this one does need frames.
    Step(3);
    EXPECT_EQ(login->calls, (std::vector<std::string>{"loading ", "close loading", "ok failed: UserCancelled 7"}));
    EXPECT_TRUE(Store().PendingTransactions().empty());
}

TEST_F(InApp, TheReceiptRecordCarriesThePurchaseDataAsAnObject) {
    Store().LeavePending("gems_100");
    InAppManager* inApp = InAppManager::Instance();
    inApp->Init();
    Step(3);
    ASSERT_EQ(inApp->m_lBuyProductData.size(), 1u);
    // The record is stored as base64 of its JSON text.
    const std::string text = Decode(inApp->m_lBuyProductData[0].m_strInAppPaidObj);
    const auto record = platform::JsonReader::Read(text);
    ASSERT_TRUE(record && record->IsMap()) << text;
    const platform::JsonMap map = record->AsMap();
    // The members are read by position, so their order is checked along with their names.
    ASSERT_EQ(map.Size(), 3u);
    EXPECT_EQ(map.At(0).first.View(), "signed_data");
    EXPECT_EQ(map.At(1).first.View(), "signature");
    EXPECT_EQ(map.At(2).first.View(), "transactionID");
    // The purchase data is nested as a map, not as a string with JSON inside.
    ASSERT_TRUE(map.At(0).second.IsMap());
    EXPECT_EQ(map.At(0).second.AsMap().Find("productId")->AsText(), "gems_100");
    EXPECT_EQ(map.At(1).second.AsText(), "standin-unsigned");
    EXPECT_EQ(map.At(2).second.AsText(), Store().PendingTransactions()[0].transactionId);
    // Writing the parsed record gives back the same text, so it holds no extra spaces and keeps
    // its order.
    EXPECT_EQ(platform::JsonWriter::Write(*record), text);  // compact, as request bodies
}

TEST_F(InApp, BrokenReceiptsGiveTheRecordOfAnEmptyObject) {
    // The break moves inward row by row: the receipt itself, its payload, a payload without a
    // signature and with empty purchase data, and purchase data that is a list where an object is
    // needed.
    const std::vector<std::string> receipts{
        "not json",
        R"({"Store":"S","TransactionID":"t","Payload":"not json"})",
        R"({"Store":"S","TransactionID":"t","Payload":"{\"json\":\"{}\"}"})",
        R"({"Store":"S","TransactionID":"t","Payload":"{\"json\":\"[1]\",\"signature\":\"s\"}"})",
    };
    for (const std::string& receipt : receipts) {
        // Cleared for each receipt, so the count of one error belongs to this receipt alone.
        logged.clear();
        EXPECT_EQ(Decode(InAppManager::MakeInAppPaidObj(receipt, "t")), "{}") << receipt;
        EXPECT_EQ(Count(engine::LogType::Error), 1) << receipt;
    }
}
