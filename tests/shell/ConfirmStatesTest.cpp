// The shell's confirmations pressed in their scenes (leaving and restarting the game, the guest
// login warning, the review question, the feedback form, the retry's Cancel after a timed-out
// purchase), and that no dialog keeps what the player typed once it closed, nor logs it.
#include <gtest/gtest.h>

#include <memory>

#include "data/SubUtill.h"
#include "engine/core/Config.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Settings.h"
#include "platform/ServiceKeys.h"
#include "support/ConfirmFixture.h"
#include "support/StoreSales.h"

using namespace confirmtest;

namespace {

constexpr const char* kStorePage = "https://store.example/duskhollow";
constexpr const char* kFeedbackPage = "https://feedback.example/form";
// The settings key that Enjoy's Cancel writes: the time of the next ask, or -1 once it has been
// asked twice.
constexpr std::string_view kEnjoyTime = "ShowEnjoyPopupTime";

// A case's preparation step. FeedbackOkWithoutAnAddress leaves it out, so that OK meets no
// configured address and no page is expected.
void WebPages(ConfirmFixture&) {
    engine::Config::Set(platform::ServiceKeys::kStorePage, kStorePage);
    engine::Config::Set(platform::ServiceKeys::kFeedbackPage, kFeedbackPage);
}
void Sales(ConfirmFixture&) { AddStoreSales(); }

// Sale 11 counts as a store purchase and 12 as a ruby purchase through the sales that
// AddStoreSales adds, so both need Sales as their preparation.
constexpr const char* kStorePurchase = R"({"api":"lobby/buyMarketSale","requestData":{"id":11}})";
constexpr const char* kRubyPurchase = R"({"api":"lobby/buyMarketSale","requestData":{"id":12}})";

class ShellConfirmations : public ConfirmFixture, public testing::WithParamInterface<Case> {};

// In order: test name, dialog state, press, scene, the dialog's data as JSON, preparation,
// expected outcome, and a last check. Enjoy's Cancel sets the next ask a day, 86400 seconds,
// ahead; the check allows 2 seconds for the clock moving on meanwhile. Cancel on ReWebRequest
// shows the failure message with a restart only for sale 11 in the Lobby or Play scene; sale 12,
// or the Login scene, quits.
const Case kCases[] = {
    {"ExitOk", State::Exit, Press::Ok, Scene::Lobby, nullptr, {}, {.quits = true}},
    {"ExitBackKeyInTheLobbyGoesOn", State::Exit, Press::Back, Scene::Lobby},
    {"ExitBackKeyInTheLoginSceneGoesOn", State::Exit, Press::Back, Scene::Login},
    {"ReStartOk", State::ReStart, Press::Ok, Scene::Lobby, nullptr,
     [](ConfirmFixture&) { engine::SceneManager::Register("LoginScene", [] {}); }, {.scene = "LoginScene"}},
    {"MissionChangeFreeOk", State::MissionChangeFree, Press::Ok, Scene::Lobby},
    {"GuestLoginWarningOk", State::GuestLoginWarning, Press::Ok, Scene::Login, nullptr, {},
     {.calls = {"hide login types", "guest login"}}},
    {"GuestLoginWarningCancel", State::GuestLoginWarning, Press::Cancel, Scene::Login},
    {"EnjoyOkAsksForTheReview", State::Enjoy, Press::Ok, Scene::Lobby, nullptr, {},
     {.confirm = "REVIEW_OK", .confirmState = State::Review}},
    {"EnjoyCancelAsksAgainADayLater", State::Enjoy, Press::Cancel, Scene::Lobby, nullptr, {}, {},
     [](ConfirmFixture&) { EXPECT_NEAR(engine::Settings::GetInt(kEnjoyTime), SubUtill::GetServerTime() + 86400, 2); }},
    {"EnjoyCancelAfterTheSecondAskChangesNothing", State::Enjoy, Press::Cancel, Scene::Lobby, nullptr,
     [](ConfirmFixture&) { engine::Settings::SetInt(kEnjoyTime, -1); }, {},
     [](ConfirmFixture&) { EXPECT_EQ(engine::Settings::GetInt(kEnjoyTime), -1); }},
    {"ReviewOkOpensTheStorePage", State::Review, Press::Ok, Scene::Lobby, nullptr, WebPages, {.page = kStorePage}},
    {"FeedbackOkOpensTheForm", State::Feedback, Press::Ok, Scene::Lobby, nullptr, WebPages, {.page = kFeedbackPage}},
    {"FeedbackOkWithoutAnAddress", State::Feedback, Press::Ok, Scene::Lobby},
    {"ReWebRequestCancelOfAStorePurchaseInTheLobby", State::ReWebRequest, Press::Cancel, Scene::Lobby, kStorePurchase,
     Sales, {.message = "INAPP_PRODUCT_BUY_FAIL", .messageState = UI_Ok::State::ReStart}},
    {"ReWebRequestCancelOfAStorePurchaseInTheRun", State::ReWebRequest, Press::Cancel, Scene::Play, kStorePurchase,
     Sales, {.message = "INAPP_PRODUCT_BUY_FAIL", .messageState = UI_Ok::State::ReStart}},
    {"ReWebRequestCancelOfARubyPurchaseQuits", State::ReWebRequest, Press::Cancel, Scene::Lobby, kRubyPurchase, Sales,
     {.quits = true}},
    {"ReWebRequestCancelInTheLoginSceneQuits", State::ReWebRequest, Press::Cancel, Scene::Login, kStorePurchase, Sales,
     {.quits = true}},
};

class ConfirmData : public ConfirmFixture {};

}  // namespace

TEST_P(ShellConfirmations, PressingActsByTheState) { Run(GetParam()); }

// gtest wants the names from CaseName to be unique and made of letters, digits and underscores,
// which binds the first field of each case.
INSTANTIATE_TEST_SUITE_P(States, ShellConfirmations, testing::ValuesIn(kCases), CaseName);

TEST_F(ConfirmData, NoPasswordIsLeftInADialogsDataAfterItClosedNorLogged) {
    constexpr const char* kAccount = R"({"id":"keeper01","pw":"s3cret!"})";
    lobby = MakeDriver<FakeLobby>(nullptr);
    UI_FeedbackPanel& host = Host(lobby);
    // One round of a dialog: the pump and TakeRequest finish what the press began, so nothing of
    // it is left over when the caller checks the weak pointer or starts the next press.
    const auto pressed = [&](const std::function<void()>& open, const std::function<void()>& press) {
        open();
        press();
        platform::Services::Pump(0.05f);
        TakeRequest();
    };
    // The OK and Cancel lambdas read the panel pointer when they are called, not when this list is
    // built, so the panel may be set only on opening.
    const std::vector<std::pair<const char*, std::function<void()>>> presses = {
        {"OK", [&] { host.m_pOkCancelPanel->OkBtn(); }},
        {"Cancel", [&] { host.m_pOkCancelPanel->CancelBtn(); }},
        {"back key", [] { PressBack(); }},
    };
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        std::weak_ptr<TovikJson::JsonObjectCollection> data;
        pressed(
            [&] {
                // The only strong pointer on the test's side ends with this lambda. Had it lived
                // outside, data could not expire even after the dialog let go.
                const auto account = Parse(kAccount);
                data = account;
                lobby->OpenOkCancelPanel("MAPPING_GET_SUCCESS", State::MappingLogin, false, account);
            },
            press);
        EXPECT_TRUE(data.expired()) << "the dialog's copy of the account went with it";
    }

    // The banish dialog lets go of its data the same way.
    std::weak_ptr<TovikJson::JsonObjectCollection> banished;
    // true presses OK and false Cancel, each with a newly opened dialog and a new account.
    for (const bool ok : {true, false}) {
        pressed(
            [&] {
                const auto account = Parse(kAccount);
                banished = account;
                host.OpenBanishOkCancelPanel("A", "B", UI_BanishOkCancel::State::CitizenKick, account);
            },
            [&] { ok ? host.m_pBanishOkCancelPanel->OkBtn() : host.m_pBanishOkCancelPanel->CancelBtn(); });
        EXPECT_TRUE(banished.expired());
    }
    // Runs last, so it covers the log of both dialogs and every press above.
    for (const auto& line : logged) EXPECT_EQ(line.message.find("s3cret!"), std::string::npos) << line.message;
}
