// The offer wall's placement chains. The login chain must start the data-bundle check exactly
// once on every path: after its pages, after a connection or placement time-out, after a purchase
// request; the other groups never start it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/Config.h"
#include "engine/core/SceneManager.h"
#include "platform/ServiceKeys.h"
#include "support/ServiceFixture.h"

using platform::OfferWallService;
using servicetest::FakeScene;
using Answer = OfferWallService::Answer;
using Type = TapJoyManager::PlacementType;

namespace {

class TapJoyChain : public servicetest::ServiceFixture {
protected:
    // The base set-up comes first, and the login scene exists before any chain can end on it.
    void SetUp() override {
        ServiceFixture::SetUp();
        scene = MakeScene(SceneDialogHost::Scene::Login);
        tapjoy = TapJoyManager::Instance();
        tapjoy->Init();
    }
    OfferWallService& Wall() { return platform::Services::OfferWall(); }
    // Makes each named placement succeed with content ready and no request attached.
    void Content(std::initializer_list<const char*> names) {
        for (const char* name : names) Wall().SetupPlacement(name, {Answer::Success, true, {}, {}});
    }
    // The pages shown so far, in order.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const auto& call : Wall().Calls()) {
            // The prefix with its space is 12 characters long, so substr(12) leaves the bare
            // placement name.
            if (call.rfind("ShowContent ", 0) == 0) shown.push_back(call.substr(12));
        }
        return shown;
    }
    int BundleChecks() const { return scene->Count("bundle check"); }
    // Seconds of frames until the bundle check started, at most limit; -1 when it did not.
    float SecondsUntilBundleCheck(float limit) {
        // Time is counted in whole frames, and the half frame added to the limit keeps float
        // rounding from dropping the last one. The check is looked for after each step, so the
        // smallest result is one frame, never 0.
        for (int i = 1; i * kFrame <= limit + kFrame / 2; ++i) {
            Step(1);
            if (BundleChecks() > 0) return i * kFrame;
        }
        return -1.0f;
    }

    FakeScene* scene = nullptr;
    TapJoyManager* tapjoy = nullptr;
};

}  // namespace

TEST_F(TapJoyChain, ShowsTheReadyLoginPagesInOrderThenChecksTheBundleOnce) {
    struct Case {
        std::vector<const char*> content;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {{"Login1", "Login2", "Login3", "Login4", "Login5"}, {"Login1", "Login2", "Login3", "Login4", "Login5"}},
        {{"Login1", "Login3", "Lobby2"}, {"Login1", "Login3"}},  // a page without content is skipped
        {{"Lobby1"}, {}},                                         // nothing of the group: straight to the check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.size());
        // Each case starts over: the services lose their calls and answers, the manager is
        // initialised again, and the scene's record is emptied. Without this the counts of one
        // case would add to the next.
        platform::Services::Reset();
        tapjoy->isInit = false;
        tapjoy->Init();
        scene->calls.clear();
        for (const char* name : c.content) Wall().SetupPlacement(name, {Answer::Success, true, {}, {}});

        tapjoy->ShowPlacement(Type::Login);
        // Any positive time will do here; -1 would mean that the check never came within 20
        // seconds.
        ASSERT_GT(SecondsUntilBundleCheck(20.0f), 0.0f);
        EXPECT_EQ(Shown(), c.shown);
        // Each page is dismissed before the next one shows, and the check follows the last dismissal.
        EXPECT_EQ(Wall().CountCalls("on ContentDismiss"), static_cast<int>(c.shown.size()));
        EXPECT_EQ(Wall().CountCalls("on ContentShow"), static_cast<int>(c.shown.size()));
        // Runs well past the end of the chain to catch a second check or a page shown late.
        RunFor(30.0f);
        EXPECT_EQ(BundleChecks(), 1);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(TapJoyChain, TimeOutsAfterAboutTenSecondsCheckTheBundleOnceAndShowNothing) {
    struct Case {
        const char* what;
        Answer connect;
        const char* placement;  // one placement whose content request goes this way
        Answer request;
    };
    // The last three cases connect but have one request that fails or stays open. ShopGacha4 and
    // Lobby5 are not login pages, yet they hold up the login chain too, because it waits for the
    // requests of all groups. Where the placement is null, the request column is not used.
    const std::vector<Case> cases{
        {"never connects", Answer::Never, nullptr, Answer::Success},
        {"connect fails", Answer::Failure, nullptr, Answer::Success},
        {"a request of another group fails", Answer::Success, "ShopGacha4", Answer::Failure},
        {"a login request fails", Answer::Success, "Login2", Answer::Failure},
        {"content never arrives", Answer::Success, "Lobby5", Answer::Never},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Services::Reset();
        tapjoy->isInit = false;
        tapjoy->Init();
        scene->calls.clear();
        // Two login pages are given content, so an empty Shown() proves that giving up shows
        // nothing even when pages are ready.
        Content({"Login1", "Login2"});
        Wall().SetConnectAnswer(c.connect);
        if (c.placement) Wall().SetupPlacement(c.placement, {c.request, true, {}, {}});

        tapjoy->ShowPlacement(Type::Login);
        Step(c.placement ? 2 : 0);  // connected and the table built
        // Polled every 0.1 s, given up at the 100th poll: about 9.9 s after the first.
        const float seconds = SecondsUntilBundleCheck(20.0f);
        // The bounds leave room around 9.9 s for the length of a frame and for the frames stepped
        // before the measuring began.
        EXPECT_GE(seconds, 9.5f);
        EXPECT_LE(seconds, 10.2f);
        RunFor(30.0f);
        EXPECT_EQ(BundleChecks(), 1);
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(TapJoyChain, APurchaseRequestEndsTheChainAtTheDismissal) {
    Content({"Login2", "Login3"});
    // The first page carries a purchase request for "5". Login2 and Login3 are ready as well, so
    // their absence below comes from the request and not from missing content.
    Wall().SetupPlacement("Login1", {Answer::Success, true, std::string("5"), {}});

    tapjoy->ShowPlacement(Type::Login);
    // Cutting the chain short must not lose the bundle check, or the login would stop there.
    ASSERT_GT(SecondsUntilBundleCheck(20.0f), 0.0f);
    RunFor(30.0f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Login1"});
    EXPECT_EQ(BundleChecks(), 1);
    EXPECT_TRUE(Wall().OpenRequests().empty());  // the purchase request was acknowledged
}

TEST_F(TapJoyChain, OtherGroupsShowTheirPagesAndNeverCheckTheBundle) {
    // Login1 is ready too but belongs to another group, so it must not appear among the lobby's
    // pages.
    Content({"Lobby1", "Lobby2", "Login1"});
    tapjoy->ShowPlacement(Type::Lobby);
    RunFor(30.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Lobby1", "Lobby2"}));

    // The answer is set before the disconnect, so the next chain finds no connection and cannot
    // get one. The 30 seconds then cover the time-out of a group other than login.
    Wall().SetConnectAnswer(Answer::Never);
    Wall().Disconnect();
    tapjoy->ShowPlacement(Type::ShopPackage);
    RunFor(30.0f);
    EXPECT_EQ(BundleChecks(), 0);
}

TEST_F(TapJoyChain, TheChainOutlivesASceneChangeAndEndsOnTheSceneThenCurrent) {
    FakeScene* next = nullptr;
    // Loading the scene replaces the fake one from the set-up, so the test keeps a pointer to the
    // new scene and does not read the old one again.
    engine::SceneManager::Register("LoginScene", [&next] { next = MakeScene(SceneDialogHost::Scene::Login); });
    Wall().SetConnectAnswer(Answer::Never);
    tapjoy->ShowPlacement(Type::Login);
    engine::SceneManager::LoadScene("LoginScene");
    // Longer than the time-out of about ten seconds, which therefore falls after the scene change.
    RunFor(15.0f);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Count("bundle check"), 1);
    EXPECT_EQ(TapJoyManager::Instance(), tapjoy);
}

TEST_F(TapJoyChain, WithoutTheLoginSceneTheEndIsOnlyLogged) {
    // The pointer is cleared along with the object, since nothing may read the destroyed scene's
    // record.
    engine::GameObject::DestroyImmediate(scene->Owner());
    scene = nullptr;
    tapjoy->ShowPlacement(Type::Login);
    RunFor(2.0f);
    // Exactly one warning: the chain ends without a scene to call, and it neither crashes nor
    // repeats the message.
    EXPECT_EQ(Count(engine::LogType::Warning), 1);
}

TEST_F(TapJoyChain, TheUserAndTheKeyReachTheServiceButNotTheLog) {
    // Set before the chain starts, because the connection is made with it.
    engine::Config::Set(platform::ServiceKeys::kOfferWallSdkKey, "ow-key-5f3e9a");
    tapjoy->SetUser("90210777");
    EXPECT_EQ(Wall().UserId(), "90210777");
    EXPECT_EQ(Wall().UserLevel(), 1);
    EXPECT_EQ(Wall().CohortVariable(1), "TESTER");
    tapjoy->ShowPlacement(Type::Login);
    RunFor(2.0f);
    EXPECT_TRUE(Wall().Called("Connect"));  // with the configured key
    // The log is searched for both values after the connection, so a message that prints either
    // one fails the test.
    EXPECT_FALSE(Logged("90210777"));
    EXPECT_FALSE(Logged("ow-key-5f3e9a"));
}

TEST_F(TapJoyChain, EventsCarryTheSceneNameAndFirstEventsGoOncePerInstallation) {
    engine::SceneManager::Register("LobbyScene", [] {});
    engine::SceneManager::LoadScene("LobbyScene");
    Step(1);
    // An event with a parameter carries the scene name; BossKill, sent with an empty one, is
    // recorded with an empty scene as well.
    tapjoy->TrackEvent("UnlockFloor", "FloorId_3");
    tapjoy->TrackEvent("BossKill", "");
    tapjoy->TrackFirstEvent("AppRunSuccess");
    tapjoy->TrackFirstEvent("AppRunSuccess");
    using Event = OfferWallService::Event;
    EXPECT_EQ(Wall().Events(), (std::vector<Event>{{"LobbyScene", "UnlockFloor", "FloorId_3", "", 0},
                                                   {"", "BossKill", "", "", 0},
                                                   {"", "AppRunSuccess", "", "", 0}}));
    // The mark that stops a repeat is a setting named after the event, so it outlasts the running
    // game.
    EXPECT_EQ(engine::Settings::GetInt("FirstTimeExperience_AppRunSuccess"), 1);

    // A new installation: a fresh settings file.
    engine::Settings::Open(m_dir / "other.json");
    // The new file has no such mark, so the same event goes out again and the total rises from 3
    // to 4.
    tapjoy->TrackFirstEvent("AppRunSuccess");
    EXPECT_EQ(Wall().Events().size(), 4u);
}

// The numbers 3 to 8 give the tab two below them, so "5" gives 3, while "1" gives 0 and "2" gives
// -1, which is a result and not a refusal. Refused with nullopt are numbers outside 1 to 8, empty
// text, a space before or a letter after the digit, and a number too large for an int.
TEST(TapJoyShopLink, TheLinksNumberNamesTheShopTab) {
    const struct {
        const char* text;
        std::optional<int> tab;
    } cases[] = {{"1", 0},  {"2", -1}, {"3", 1},           {"4", 2},           {"5", 3},           {"6", 4},
                 {"7", 5},  {"8", 6},  {"0", std::nullopt}, {"9", std::nullopt}, {"-2", std::nullopt}, {"", std::nullopt},
                 {"5a", std::nullopt}, {" 5", std::nullopt}, {"99999999999", std::nullopt}};
    // The quotes in the message make the empty text and the leading space visible when a case
    // fails.
    for (const auto& c : cases) EXPECT_EQ(TapJoyManager::DeepLinkTab(c.text), c.tab) << '"' << c.text << '"';
}
