// The run's shop requests: a ruby or gold sale sent by its id alone, a store purchase made in the
// run handed by billing to the run's request class with its receipt (neither with "marketType"),
// and the store's pending purchase confirmed once the server has it (a refusal of type 2).
#include <gtest/gtest.h>

#include <string>

#include "data/LanguageManager.h"
#include "explore/PlayScene_WebRequest.h"
#include "explore/RunEndFixture.h"
#include "platform/Services.h"
#include "shell/InAppManager.h"
#include "support/BillingStarted.h"

namespace {

class RunShopRequestsTest : public RunEndFixture {
protected:
    // The store's delivery and the server's answer.
    void Answered() {
        ASSERT_TRUE(FramesUntil([] {
            platform::Services::Pump(0.05f);
            return !WebServer::Instance()->GetIsRequesting();
        }));
    }
    // The body of the last "lobby/buyMarketSale" sent.
    std::string Bought() {
        std::string body;
        for (const auto& request : m_server.Requests())
            if (request.path.find("lobby/buyMarketSale") != std::string::npos) body = request.body;
        return body;
    }
    static std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
    // The OK dialog's text, and the dialog closed.
    std::string TakeOk() {
        const std::string text = OpenOkText();
        if (engine::GameObject* dialog = Host().Owner()->FindChild(UI_FeedbackPanel::kOkBack)) dialog->SetActive(false);
        return text;
    }
};

}  // namespace

TEST_F(RunShopRequestsTest, SalesGoByTheirIdAndAStorePurchaseIsConfirmedOnceTheServerHasIt) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_NO_FATAL_FAILURE(StartBilling());

    m_server.AnswerError("play/lobby/buyMarketSale", 3);
    PlayScene_WebRequest::MarketBuy(3);
    Answered();
    EXPECT_EQ(Bought(), R"({"id":3})");
    EXPECT_EQ(TakeOk(), Text("MARKET_BUY_ERROR_3"));

    // Billing's delivery in the run goes to the run's request class.
    m_server.AnswerError("play/lobby/buyMarketSale", 1);
    InAppManager::Instance()->BuyProductID("dh_ruby_100", 0);
    Answered();
    const std::string body = Bought();
    EXPECT_EQ(body.rfind(R"({"id":2,"inAppPaidObj":")", 0), 0u) << body;
    EXPECT_NE(body.find(R"(","platformType":1})"), std::string::npos) << body;
    EXPECT_EQ(body.find("marketType"), std::string::npos) << body;
    EXPECT_EQ(TakeOk(), Text("MARKET_BUY_ERROR_1"));
    EXPECT_EQ(Store().PendingTransactions().size(), 1u) << "refused: still pending";

    // Refused as one the server holds already: the store may finish it.
    m_server.AnswerError("play/lobby/buyMarketSale", 2);
    InAppManager::Instance()->WebRequestBuy(2, "receipt");
    Answered();
    EXPECT_EQ(Bought(), R"({"id":2,"inAppPaidObj":"receipt","platformType":1})");
    EXPECT_EQ(TakeOk(), Text("MARKET_BUY_ERROR_2"));
    EXPECT_TRUE(Store().PendingTransactions().empty());
    ASSERT_EQ(Store().FinishedTransactions().size(), 1u);
    EXPECT_EQ(Store().FinishedTransactions()[0].productId, "dh_ruby_100");
}
