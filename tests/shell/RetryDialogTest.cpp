// The retry dialog of a timed-out server request in a real dialog host, against the loopback
// stand-in server: OK resends and Cancel drops the held request and then quits or shows the store
// purchase's message; a confirmation opened while the retry waits for its answer waits behind it;
// the back key reaches it; and a retry dialog lost with its scene, or never shown for want of a
// scene, opens in the next scene, so the held queue always ends in OK or Cancel.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "platform/JsonMap.h"
#include "shell/DialogFixture.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "shell/AnswerRoutes.h"
#include "support/StoreSales.h"
#include "support/AnswerGate.h"
#include "support/FramesUntil.h"

using dialogtest::Scene;
using dialogtest::TestDriver;
using State = UI_OkCancel::State;

namespace {

// Runs the dialogs, the client's queue and the server together. A test times a request out,
// presses a button and then reads from the recorded answers which requests got through and in what
// order.
class RetryDialogTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Sale 1 is the one whose cancelled purchase leaves a message. Sale 7, used by one case
        // below, is not added here, and its cancel ends in a quit.
        AddSale(1, "starter_pack", 1, false, 5500);
        const auto port = m_server.Start();
        ASSERT_TRUE(port) << port.Error();
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
        // Each answer reaches a parser that writes down its path and its "ret".
        for (const char* path : {"shelterFloor/upgrade", "mission/progress", "lobby/buyMarketSale", "login"}) {
            // An answer without data is written down as "null", so it still counts as an answer.
            // The list grows over the whole test, and tests that loop over cases must clear it
            // themselves.
            AnswerRoutes::SetParser(path, [this](AnswerRoutes::Request& request) {
                answers.push_back(request.m_strApi + " " + (request.m_pRecvData ? request.m_pRecvData->ToString() : "null"));
            });
        }
        m_server.Answer("play/mission/progress", R"({"ret":{}})");
        // This has to follow the parser registrations, because a later test expects a warning
        // count of exactly zero.
        logged.clear();  // the game's own parsers of these paths were replaced, with a warning each
    }
    void TearDown() override {
        // A test that stopped early can leave a server handler waiting at its gate. Opening every
        // gate before the server is stopped lets such a handler return.
        for (const auto& gate : m_gates) gate->Open();
        m_server.Stop();
        DialogFixture::TearDown();
    }

    // Sends the request and holds its first answer back until the 10-second watch has fired;
    // later sends of the same path are answered {"ret":{"call":n}} at once.
    void TimeOut(const std::string& api, platform::JsonMap body = {}) {
        // The gate is shared by the fixture, the handler and this function. The handler outlives
        // this call, so it owns its gate and counter through shared pointers, and the counter
        // stays a single one even if the handler is copied. It is atomic because the handler runs
        // while the test thread goes on drawing frames.
        auto gate = m_gates.emplace_back(std::make_shared<AnswerGate>());
        m_server.AnswerWith("play/" + api, [gate, calls = std::make_shared<std::atomic<int>>(0)](
                                               const stubserver::RecordedRequest&) {
            const int n = ++*calls;
            // Only the first send waits. A resend is answered with "call":2, which is how the
            // tests tell it from the original.
            if (n == 1) gate->Wait();
            return R"({"ret":{"call":)" + std::to_string(n) + "}}";
        });
        web->StartWebRequest(api, std::move(body), true, WebServer::Type::Play);
        // Time is advanced only after the request has reached the server, so the timeout is that
        // of a request really in flight. The 130 frames of 0.08 s then pass the 10-second watch by
        // 0.4 s.
        ASSERT_TRUE(RunUntil([&] { return gate->Arrived(); }));
        Frames(130, 0.08f);  // 10.4 s of scaled time
        ASSERT_TRUE(web->IsHoldingRequest());
        gate->Open();  // the late answer comes on a dropped transfer and is never applied
    }
    static bool RunUntil(const std::function<bool()>& done) { return FramesUntil(done); }
    // The count is a total since the list was last cleared, not a number of further answers. The
    // wait also needs the client to be idle, and as more answers than asked for end it too,
    // callers compare the whole list afterwards.
    bool RunUntilAnswered(std::size_t count) {
        return RunUntil([&] { return answers.size() >= count && !web->GetIsRequesting(); });
    }
    // Both the state and the label are checked, since the same panel also serves ordinary
    // confirmations.
    static bool ShowsRetry(const TestDriver* driver) {
        const UI_OkCancel* dialog = Host(driver).m_pOkCancelPanel;
        return dialog->IsAwaitingRetryAnswer() && LabelText(driver, "OkCancelBack/Label") == "WEB_SERVER_DELAY";
    }
    static platform::JsonMap Sale(int id) {
        platform::JsonMap body;
        body.Set("id", id);
        return body;
    }

    stubserver::StubGameServer m_server;
    std::vector<std::shared_ptr<AnswerGate>> m_gates;
    WebServer* web = nullptr;
    std::vector<std::string> answers;
};

}  // namespace

// Each case builds a scene, times out one request and presses one button. A second request queued
// behind the held one shows that the queue moves on after either answer.
TEST_F(RetryDialogTest, OkResendsTheHeldRequestAndCancelDropsItThenQuitsOrShowsTheStoreMessage) {
    const struct {
        const char* name;
        Scene scene;
        const char* api;
        int saleId;
        bool ok;
        bool quits;
        const char* message;  // the one-button dialog Cancel leaves; empty: none
    } cases[] = {
        {"OK", Scene::Lobby, "shelterFloor/upgrade", 0, true, false, ""},
        {"Cancel in the lobby", Scene::Lobby, "shelterFloor/upgrade", 0, false, true, ""},
        {"Cancel in the login scene, which keeps no data", Scene::Login, "lobby/buyMarketSale", 1, false, true, ""},
        {"Cancel of a store purchase in the lobby", Scene::Lobby, "lobby/buyMarketSale", 1, false, false,
         "INAPP_PRODUCT_BUY_FAIL"},
        {"Cancel of a store purchase in the run", Scene::Play, "lobby/buyMarketSale", 1, false, false,
         "INAPP_PRODUCT_BUY_FAIL"},
        {"Cancel of a ruby or gold purchase", Scene::Lobby, "lobby/buyMarketSale", 7, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller is found by name, so one left by the previous case must go before the
        // next scene is made. The dialog host is destroyed at the end of each case for the same
        // reason.
        engine::GameObject::DestroyImmediate(engine::GameObject::Find(SceneController::kObjectName));
        TestDriver* driver = MakeScene(c.scene);
        answers.clear();
        TimeOut(c.api, c.saleId ? Sale(c.saleId) : platform::JsonMap());
        ASSERT_TRUE(ShowsRetry(driver));
        EXPECT_TRUE(IsOpen(driver, "OkCancelBack/Caution"));
        // The dialog keeps a copy of the request in the lobby and in the run, but none in the
        // login scene. That is why cancelling sale 1 there quits, while the same sale elsewhere
        // shows the store message.
        EXPECT_EQ(Host(driver).m_pOkCancelPanel->m_pJsonData != nullptr, c.scene != Scene::Login);
        // This must be sent while the first request is held. Its answer is "{}" with no call
        // number, so it can't be confused with the resent one.
        web->StartWebRequest("mission/progress", {}, false, WebServer::Type::Play);  // waits behind the hold

        if (c.ok) {
            Host(driver).m_pOkCancelPanel->OkBtn();
            // Two answers are due, and their order matters: the held request goes out first and
            // the waiting one after it.
            ASSERT_TRUE(RunUntilAnswered(2));
            EXPECT_EQ(answers, std::vector<std::string>({std::string(c.api) + R"( {"call":2})",
                                                         R"(mission/progress {})"}));
        } else {
            Host(driver).m_pOkCancelPanel->CancelBtn();
            // One answer is due, that of the waiting request. An entry for the dropped one would
            // make the comparison fail.
            ASSERT_TRUE(RunUntilAnswered(1));
            EXPECT_EQ(answers, std::vector<std::string>({R"(mission/progress {})"}));
        }
        EXPECT_FALSE(web->IsHoldingRequest());
        EXPECT_FALSE(IsOpen(driver, "OkCancelBack"));
        EXPECT_EQ(QuitAsked(), c.quits);
        // The one-button dialog must be open exactly when the case names a message; an empty
        // string starts with the terminating zero and so stands for none.
        EXPECT_EQ(IsOpen(driver, "OkBack"), *c.message != '\0');
        if (*c.message) {
            EXPECT_EQ(LabelText(driver, "OkBack/Label"), c.message);
            EXPECT_EQ(Host(driver).m_pOkPanel->m_pState, UI_Ok::State::ReStart);
        }
        engine::GameObject::DestroyImmediate(Host(driver).Owner());
    }
}

// Runs once for each button, as the waiting confirmation has to appear whether the retry ends in a
// resend or in a drop.
TEST_F(RetryDialogTest, AConfirmationOpenedMeanwhileWaitsUntilTheRetryIsAnswered) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        engine::GameObject::DestroyImmediate(engine::GameObject::Find(SceneController::kObjectName));
        TestDriver* lobby = MakeScene(Scene::Lobby);
        answers.clear();
        TimeOut("shelterFloor/upgrade");
        UI_OkCancel* dialog = Host(lobby).m_pOkCancelPanel;

        // Two confirmations come while the retry is up: the retry stays, the last one waits.
        lobby->OpenOkCancelPanel("EXIT", State::Exit, true, nullptr);
        // There is room for one waiting confirmation: this one takes the place of the exit
        // question, which is not seen again below.
        lobby->OpenOkCancelPanel("LACK_GOLD_GO_MARKET", State::GoMarket, false, nullptr);
        EXPECT_TRUE(ShowsRetry(lobby));
        EXPECT_EQ(dialog->m_pState, State::ReWebRequest);
        EXPECT_TRUE(dialog->HasWaitingConfirmation());
        // A one-button message is another dialog and opens beside it.
        lobby->OpenOkPanel("NOTICE", UI_Ok::State::Normal);
        EXPECT_TRUE(IsOpen(lobby, "OkBack"));

        if (ok) {
            dialog->OkBtn();
            // The resend starts within the button call itself, before another frame is drawn.
            EXPECT_TRUE(web->GetIsRequesting()) << "the held request is sent again";
            ASSERT_TRUE(RunUntilAnswered(1));
            EXPECT_EQ(answers, std::vector<std::string>({R"(shelterFloor/upgrade {"call":2})"}));
        } else {
            // Cancel drops the request and asks to quit at once, and the waiting confirmation
            // still opens afterwards.
            dialog->CancelBtn();
            EXPECT_FALSE(web->IsHoldingRequest());
            EXPECT_TRUE(QuitAsked());
        }
        // Then the waiting confirmation shows, with its own state, over the backdrop.
        EXPECT_TRUE(IsOpen(lobby, "OkCancelBack"));
        EXPECT_TRUE(IsOpen(lobby, "BlackBack"));
        // The panel is reused, so state, label and caution sign must all change over. A leftover
        // retry state would make the next button press act on a request that is no longer held.
        EXPECT_EQ(dialog->m_pState, State::GoMarket);
        EXPECT_EQ(LabelText(lobby, "OkCancelBack/Label"), "LACK_GOLD_GO_MARKET");
        EXPECT_FALSE(IsOpen(lobby, "OkCancelBack/Caution"));
        EXPECT_FALSE(dialog->HasWaitingConfirmation());
        engine::GameObject::DestroyImmediate(Host(lobby).Owner());
    }
}

TEST_F(RetryDialogTest, TheBackKeyWaitsForARequestInFlightAndThenCancelsTheRetry) {
    TestDriver* lobby = MakeScene(Scene::Lobby);
    auto gate = m_gates.emplace_back(std::make_shared<AnswerGate>());
    m_server.AnswerWith("play/shelterFloor/upgrade", [gate](const stubserver::RecordedRequest&) {
        gate->Wait();
        return std::string(R"({"ret":{}})");
    });
    // The message is opened before the request, so that the back key has something it could close
    // while the request is in flight.
    lobby->OpenOkPanel("NOTICE", UI_Ok::State::Normal);
    web->StartWebRequest("shelterFloor/upgrade", {}, true, WebServer::Type::Play);
    ASSERT_TRUE(RunUntil([&] { return gate->Arrived(); }));
    PressBack();
    EXPECT_TRUE(IsOpen(lobby, "OkBack")) << "no back key while a request is in flight";

    // The gate stays shut until tear-down, so no answer can arrive and the watch is certain to
    // fire.
    Frames(130, 0.08f);
    ASSERT_TRUE(ShowsRetry(lobby));
    PressBack();  // the message first
    EXPECT_FALSE(IsOpen(lobby, "OkBack"));
    EXPECT_TRUE(web->IsHoldingRequest());
    // The message took the first press alone, leaving the request held. This second press does the
    // same as the Cancel button, quitting included, and neither press reaches the scene's own back
    // handling.
    PressBack();  // then Cancel of the retry
    EXPECT_FALSE(IsOpen(lobby, "OkCancelBack"));
    EXPECT_FALSE(web->IsHoldingRequest());
    EXPECT_TRUE(QuitAsked());
    EXPECT_EQ(lobby->ownBackKeys, 0);
}

TEST_F(RetryDialogTest, ARetryLostWithItsSceneOpensInTheNextScene) {
    TestDriver* next = nullptr;
    // The builder runs later, during the scene load, and leaves the new driver in the captured
    // variable. It makes its own UI root because the old scene's objects go with that scene.
    engine::SceneManager::Register("LobbyScene", [&] {
        engine::GameObject* ui = engine::GameObject::Create("UI Root");
        ui->AddComponent<engine::UiRoot>();
        next = MakeScene(Scene::Lobby, ui);
    });
    TestDriver* login = MakeScene(Scene::Login);
    TimeOut("shelterFloor/upgrade", Sale(3));
    ASSERT_TRUE(ShowsRetry(login));

    engine::SceneManager::LoadScene("LobbyScene");
    // The first frame builds the scene while the request is still held, and the second brings up
    // the dialog. The check between them shows that losing the old dialog did not count as an
    // answer.
    Frames(1);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(web->IsHoldingRequest());
    Frames(1);
    ASSERT_TRUE(ShowsRetry(next)) << "the next scene's host asks again";
    const UI_OkCancel* dialog = Host(next).m_pOkCancelPanel;
    ASSERT_NE(dialog->m_pJsonData, nullptr);
    // The new dialog gets the path and body of the held request, though it was not the one that
    // was open when the request timed out.
    EXPECT_EQ(dialog->m_pJsonData->ToString(), R"({"api":"shelterFloor/upgrade","requestData":{"id":3}})");
    // More frames follow to show that the reopening causes no warnings while the dialog stays up.
    Frames(5);
    EXPECT_EQ(Count(engine::LogType::Warning), 0);

    Host(next).m_pOkCancelPanel->OkBtn();
    ASSERT_TRUE(RunUntilAnswered(1));
    EXPECT_EQ(answers, std::vector<std::string>({R"(shelterFloor/upgrade {"call":2})"}));
    EXPECT_FALSE(web->IsHoldingRequest());
    EXPECT_FALSE(ShowsRetry(next));
}

TEST_F(RetryDialogTest, ARetryThatFoundNoSceneOpensOnceADriverIsThere) {
    // No scene exists yet, so the timeout finds nowhere to show its dialog. The request must stay
    // held through the idle frames rather than be dropped.
    TimeOut("shelterFloor/upgrade");
    Frames(10);
    EXPECT_TRUE(web->IsHoldingRequest());

    TestDriver* lobby = MakeScene(Scene::Lobby);
    // One frame with a driver present is enough for the pending retry to open.
    Frames(1);
    ASSERT_TRUE(ShowsRetry(lobby));
    Frames(3);
    Host(lobby).m_pOkCancelPanel->CancelBtn();
    EXPECT_FALSE(web->IsHoldingRequest());
    EXPECT_TRUE(QuitAsked());
    // Opening is tried again from frame to frame while a retry is owed, so frames must pass after
    // Cancel to show that the answer ended it.
    Frames(3);
    EXPECT_FALSE(IsOpen(lobby, "OkCancelBack")) << "an answered retry does not come back";
}

TEST_F(RetryDialogTest, TheRetryDialogKeepsNoPasswordOfTheHeldRequestWhichOkResendsWhole) {
    // This path is not among those of the set-up and needs its own parser. It writes down the path
    // alone, which is enough for the wait below to count the answer.
    AnswerRoutes::SetParser("user/changeAccount", [this](AnswerRoutes::Request& request) {
        answers.push_back(request.m_strApi);
    });
    TestDriver* lobby = MakeScene(Scene::Lobby);
    platform::JsonMap account;
    account.Set("id", "keeper01");
    account.Set("pw", "s3cret!");
    TimeOut("user/changeAccount", account);
    ASSERT_TRUE(ShowsRetry(lobby));
    UI_OkCancel* dialog = Host(lobby).m_pOkCancelPanel;
    ASSERT_NE(dialog->m_pJsonData, nullptr);
    // The dialog's copy lacks the "pw" entry but keeps the rest of the body. The queue's own copy
    // stays whole, and that is the one a resend uses.
    EXPECT_EQ(dialog->m_pJsonData->ToString(), R"({"api":"user/changeAccount","requestData":{"id":"keeper01"}})");

    dialog->OkBtn();
    ASSERT_TRUE(RunUntilAnswered(1));
    // Once answered, the dialog lets go of its data as well.
    EXPECT_EQ(dialog->m_pJsonData, nullptr);
    const std::vector<stubserver::RecordedRequest> sent = m_server.Requests();
    // The first entry is the send that timed out and the second is the resend, so index 1 is the
    // body to check.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, R"({"id":"keeper01","pw":"s3cret!"})") << "the held request went out as it was queued";
    for (const auto& line : logged) EXPECT_EQ(line.message.find("s3cret!"), std::string::npos) << line.message;
}
