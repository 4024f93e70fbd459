/*
 * Drives an OfferWallService frame by frame through a ServicePump and records its callbacks as
 * strings, so that one comparison checks both which callbacks came and in what order. Content
 * follows a fixed path: connect, create a placement, request its content, wait for the answer on a
 * later pump, then show it. Settings and SetConnectAnswer script how the service replies,
 * including not at all. Where no callback is expected, the tests look at the service's own record
 * of calls instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/OfferWallService.h"

using platform::OfferWallService;
using Answer = OfferWallService::Answer;

namespace {

// Owns the pump, the service and the recorded results for one test. pump must stay declared before
// wall: members are constructed in declaration order, and wall's constructor is handed the pump.
struct OfferWallHarness {
    platform::ServicePump pump;
    OfferWallService wall;
    std::vector<std::string> events;
    std::vector<OfferWallService::Request> requests;

    // The callbacks capture this, so a harness has to stay where it was built; a copy's callbacks
    // would still write to the original's vectors.
    explicit OfferWallHarness(OfferWallService::Settings settings = {}) : wall(pump, std::move(settings)) {
        OfferWallService::Callbacks cb;
        cb.connectSuccess = [this] { events.push_back("connected"); };
        cb.connectFailure = [this] { events.push_back("connect failed"); };
        cb.requestSuccess = [this](const std::string& p) { events.push_back("success " + p); };
        cb.requestFailure = [this](const std::string& p, const std::string&) { events.push_back("failure " + p); };
        cb.contentReady = [this](const std::string& p) { events.push_back("ready " + p); };
        cb.contentShow = [this](const std::string& p) { events.push_back("show " + p); };
        cb.contentDismiss = [this](const std::string& p) { events.push_back("dismiss " + p); };
        // The request handle is kept as well as the text, because a test needs it later to
        // acknowledge the request.
        cb.purchaseRequest = [this](const std::string& p, OfferWallService::Request r, const std::string& product) {
            events.push_back("purchase " + p + " " + product);
            requests.push_back(r);
        };
        cb.rewardRequest = [this](const std::string& p, OfferWallService::Request r, const std::string& item, int n) {
            events.push_back("reward " + p + " " + item + " x" + std::to_string(n));
            requests.push_back(r);
        };
        wall.SetCallbacks(cb);
    }
    // With the default dt of 0 a frame passes but no time does, which is enough for answers that
    // have no delay.
    void Frames(int n, float dt = 0.0f) {
        for (int i = 0; i < n; ++i) pump.Pump(dt);
    }
    // Clearing the events lets a test compare only what happens after connecting. It also discards
    // callbacks from requests made before this call.
    void Connected() {
        wall.Connect("key");
        Frames(1);
        events.clear();
    }
};

}  // namespace

TEST(OfferWallService, ConnectAnswersLaterAfterItsDelayOrNever) {
    struct Case {
        Answer answer;
        bool connected;
        std::vector<std::string> expected;
    };
    for (const Case& c : std::vector<Case>{{Answer::Success, true, {"connected"}},
                                          {Answer::Failure, false, {"connect failed"}},
                                          {Answer::Never, false, {}}}) {
        OfferWallHarness h;
        // With a delay of 3 seconds, two one-second frames must leave the connect unanswered and
        // the third must deliver the result. For Never the expected list stays empty even then.
        h.wall.SetConnectAnswer(c.answer, 3.0f);
        h.wall.Connect("key");
        h.wall.Connect("key");  // still connecting: ignored
        h.Frames(2, 1.0f);
        EXPECT_TRUE(h.events.empty());
        EXPECT_FALSE(h.wall.IsConnected());
        h.Frames(1, 1.0f);
        EXPECT_EQ(h.events, c.expected);
        EXPECT_EQ(h.wall.IsConnected(), c.connected);
    }
    // A connect that never answers gives way to a later one.
    OfferWallHarness h;
    h.wall.SetConnectAnswer(Answer::Never);
    h.wall.Connect("key");
    // Five seconds without an answer must not leave the service stuck in a connecting state that
    // would swallow the next Connect, as happens to the repeated call above.
    h.Frames(5, 1.0f);
    h.wall.SetConnectAnswer(Answer::Success);
    h.wall.Connect("key");
    h.Frames(1);
    EXPECT_EQ(h.events, std::vector<std::string>{"connected"});
}

TEST(OfferWallService, ContentIsReadyAfterItsRequestAndShowsUntilDismissedOnce) {
    OfferWallService::Settings s;
    s.viewSeconds = 2.0f;
    s.placements["Login1"].content = true;
    OfferWallHarness h(s);
    const auto early = h.wall.CreatePlacement("Login1");
    h.wall.RequestContent(early);  // not connected yet
    h.Connected();
    // Connected() has already cleared the failure event, so the call record is the remaining place
    // to see it.
    EXPECT_EQ(h.wall.CountCalls("on RequestFailure Login1"), 1);

    const auto withContent = h.wall.CreatePlacement("Login1");
    const auto empty = h.wall.CreatePlacement("Login2");
    EXPECT_EQ(h.wall.PlacementName(empty), "Login2");
    h.wall.RequestContent(withContent);
    h.wall.RequestContent(empty);
    EXPECT_FALSE(h.wall.IsContentReady(withContent));
    h.Frames(1);
    // Login2 has no entry in the settings, yet its request succeeds; it just never becomes ready,
    // since success and available content are separate answers.
    EXPECT_EQ(h.events, (std::vector<std::string>{"success Login1", "ready Login1", "success Login2"}));
    EXPECT_TRUE(h.wall.IsContentReady(withContent));
    EXPECT_FALSE(h.wall.IsContentReady(empty));

    h.events.clear();
    h.wall.ShowContent(empty);  // nothing to show
    h.wall.ShowContent(withContent);
    // Readiness ends inside ShowContent itself, before the show callback has arrived on the next
    // frame.
    EXPECT_FALSE(h.wall.IsContentReady(withContent));
    h.Frames(1, 1.0f);
    EXPECT_EQ(h.events, (std::vector<std::string>{"show Login1"}));
    // The view time runs from ShowContent: 1 + 1 seconds reach viewSeconds = 2, so the dismissal
    // falls on this second frame.
    h.Frames(1, 1.0f);
    EXPECT_EQ(h.events, (std::vector<std::string>{"show Login1", "dismiss Login1"}));
    h.wall.ShowContent(withContent);  // used up until requested again
    h.Frames(3, 1.0f);
    EXPECT_EQ(h.events.size(), 2u);
}

TEST(OfferWallService, RequestSwitchesAndANewRequestReplacesTheLast) {
    OfferWallService::Settings s;
    s.placements["Lobby1"].request = Answer::Failure;
    s.placements["Lobby2"].request = Answer::Never;
    s.placements["Lobby3"].content = true;
    s.requestSeconds = 1.0f;
    OfferWallHarness h(s);
    h.Connected();
    const auto failing = h.wall.CreatePlacement("Lobby1");
    const auto silent = h.wall.CreatePlacement("Lobby2");
    const auto twice = h.wall.CreatePlacement("Lobby3");
    h.wall.RequestContent(failing);
    h.wall.RequestContent(silent);
    h.wall.RequestContent(twice);
    h.Frames(1, 0.5f);
    // Requested at 0 and again at 0.5 seconds. Had the first request survived, Lobby3 would answer
    // at 1.0 together with Lobby1; instead it answers at 0.5 + 1.0 = 1.5. Lobby2 stays silent
    // throughout.
    h.wall.RequestContent(twice);  // the first answer is dropped
    h.Frames(1, 0.5f);
    EXPECT_EQ(h.events, (std::vector<std::string>{"failure Lobby1"}));
    h.Frames(1, 0.5f);
    EXPECT_EQ(h.events, (std::vector<std::string>{"failure Lobby1", "success Lobby3", "ready Lobby3"}));
    // An unknown handle raises no callback but does leave an entry in the call record.
    h.wall.RequestContent(12345);  // unknown handle
    EXPECT_TRUE(h.wall.Called("RequestContent(unknown placement)"));
}

TEST(OfferWallService, ContentPurchaseAndRewardRequestsComeBetweenShowAndDismissUntilAcknowledged) {
    OfferWallService::Settings s;
    s.placements["ShopPackage1"] = {.content = true, .purchase = "5", .reward = std::pair<std::string, int>{"gem", 3}};
    OfferWallHarness h(s);
    h.Connected();
    const auto p = h.wall.CreatePlacement("ShopPackage1");
    h.wall.RequestContent(p);
    h.Frames(1);
    h.events.clear();
    h.wall.ShowContent(p);
    // Both requests arrive while the content is showing, so the dismissal is last although none of
    // them has been acknowledged yet.
    h.Frames(2, 1.0f);
    EXPECT_EQ(h.events, (std::vector<std::string>{"show ShopPackage1", "purchase ShopPackage1 5",
                                                  "reward ShopPackage1 gem x3", "dismiss ShopPackage1"}));
    // This has to be an ASSERT, since the lines below index both elements.
    ASSERT_EQ(h.requests.size(), 2u);
    // Dismissing the content does not close its requests; they stay open until
    // ActionRequestCompleted is called for each.
    EXPECT_EQ(h.wall.OpenRequests(), h.requests);
    h.wall.ActionRequestCompleted(h.requests[0]);
    h.wall.ActionRequestCompleted(h.requests[1]);
    EXPECT_TRUE(h.wall.OpenRequests().empty());
}

// Nothing is pumped here: the setters and trackers must take effect within the call.
TEST(OfferWallService, KeepsUserIdentityEventsPurchasesAndPushSwitch) {
    OfferWallHarness h;
    h.wall.SetUserId("1234");
    h.wall.SetUserLevel(1);
    h.wall.SetUserCohortVariable(1, "TESTER");
    h.wall.TrackEvent("AppRunSuccess", 0);
    h.wall.TrackEvent("LobbyScene", "UpgradeFloor", "FloorId_3,Level_2", "", 0);
    h.wall.TrackPurchase("pkg_1", "KRW", 1200.0, "");
    h.wall.SetPushNotificationDisabled(true);

    EXPECT_EQ(h.wall.UserId(), "1234");
    EXPECT_EQ(h.wall.UserLevel(), 1);
    EXPECT_EQ(h.wall.CohortVariable(1), "TESTER");
    EXPECT_EQ(h.wall.CohortVariable(2), "");
    // The short TrackEvent form fills only the name and value and leaves the category, first in
    // Event, empty. The long form takes the category as its first argument.
    EXPECT_EQ(h.wall.Events(), (std::vector<OfferWallService::Event>{
                                   {"", "AppRunSuccess", "", "", 0},
                                   {"LobbyScene", "UpgradeFloor", "FloorId_3,Level_2", "", 0}}));
    ASSERT_EQ(h.wall.Purchases().size(), 1u);
    EXPECT_EQ(h.wall.Purchases()[0].currency, "KRW");
    EXPECT_DOUBLE_EQ(h.wall.Purchases()[0].price, 1200.0);
    EXPECT_TRUE(h.wall.PushNotificationDisabled());
    // The user id is readable through UserId() but must not appear in the call record, so
    // SetUserId has to be logged without its argument.
    for (const auto& c : h.wall.Calls()) EXPECT_EQ(c.find("1234"), std::string::npos) << c;
}
