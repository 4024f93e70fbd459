// The ad wrapper on the ad stand-in: one start, the ways an ad request ends (shown and watched,
// closed early, not loaded, skipped by an item or by the server's flag, no network), the skip-item
// answers, load retries and where dialogs and rewards go.
#include <gtest/gtest.h>

#include "data/json/JsonTextParser.h"
#include "engine/core/Config.h"
#include "platform/JsonWriter.h"
#include "platform/ServiceKeys.h"
#include "shell/SoundManager.h"
#include "shell/WebServer.h"
#include "support/ServiceFixture.h"

using platform::AdFormat;
using platform::ServiceKeys;
using servicetest::FakeScene;
using State = AdManager::State;

namespace {

constexpr const char* kKey = "sdk-key-QmFzZTY0IGtleSBvZiB0aGUgYWQgYWNjb3VudA";
constexpr const char* kInterstitial = "0123456789abcdef";
constexpr const char* kRewarded = "fedcba9876543210";

// Most tests drive ad through PlayAd and read the outcome from two records: scene->calls, the
// dialogs and rewards the scene received in order, and Service().Calls(), what the ad service was
// asked for. The number after "grant" depends on the state played: 1 for VideoRandom, 3 for
// VideoPrepare, 7 for EventItem, 12 for Interstitial.
class Ads : public servicetest::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The key and both unit names must be in the config before Init, which hands the key to
        // the service and asks for a load of each unit.
        engine::Config::Set(ServiceKeys::kAdSdkKey, kKey);
        engine::Config::Set(ServiceKeys::kInterstitialAdUnit, kInterstitial);
        engine::Config::Set(ServiceKeys::kRewardedAdUnit, kRewarded);
        scene = MakeScene(SceneDialogHost::Scene::Lobby);
        ad = AdManager::Instance();
        ad->Init();
        Step(2);  // both units loaded
        // Drops the start-up calls, so a test that later counts one "Load Rewarded" has seen a
        // reload and not this first load.
        Service().ClearCalls();
    }
    platform::AdService& Service() { return platform::Services::Ads(); }
    // The cast gives null when the text's top level is not a JSON object, so callers pass object
    // text.
    static AdManager::Data Parse(const char* text) {
        return std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
    }

    FakeScene* scene = nullptr;
    AdManager* ad = nullptr;
    // The request the ads gave the server client, as "path body"; the client is dropped then, so
    // that no answer comes.
    static std::vector<std::string> TakeRequests() {
        std::vector<std::string> sent;
        if (WebServer* web = WebServer::Existing()) {
            // Only the request currently in hand is read, so the result holds at most one entry.
            if (const WebServer::RequestData* now = web->NowRequestData())
                sent.push_back(now->m_strApi + " " + platform::JsonWriter::Write(platform::JsonValue(now->m_dData)));
            // Runs even when no request was found, so a client left by one table row cannot carry
            // its request into the next.
            engine::GameObject::DestroyImmediate(web->Owner());
        }
        return sent;
    }
    static bool Muted() { return SoundManager::Instance()->IsAllMuted(); }
};

}  // namespace

TEST_F(Ads, InitStartsTheServiceOnceAndLoadsOneAdOfEachUnit) {
    platform::Services::Reset();
    AdManager* fresh = ad;
    // Init does its work only while isInit is false. Clearing it lets the first call start the
    // newly reset service, and the second call must then add nothing to the four recorded calls.
    fresh->isInit = false;
    fresh->Init();
    fresh->Init();
    EXPECT_EQ(Service().Calls(), (std::vector<std::string>{"SetSdkKey(set)", "Initialise",
                                                           "Load Interstitial 0123456789abcdef",
                                                           "Load Rewarded fedcba9876543210"}));
    EXPECT_EQ(Service().SdkKey(), kKey);
    Step(2);
    EXPECT_TRUE(ad->isReadyInterstitial());
    // The call record shows the key only as "(set)", and the log must not contain its text either.
    EXPECT_FALSE(Logged(kKey));
    EXPECT_EQ(AdManager::Instance(), ad);
}

TEST_F(Ads, AWatchedRewardedAdGrantsItsRewardBehindTheLoadingPanel) {
    ad->PlayAd(State::VideoRandom);
    EXPECT_EQ(scene->calls, std::vector<std::string>{"loading AD_REQUEST"});
    EXPECT_TRUE(Muted());
    RunFor(2.0f);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"loading AD_REQUEST", "close loading", "grant 1"}));
    EXPECT_FALSE(Muted());
    // A new ad is loaded once the shown one is hidden, and the reward is logged.
    EXPECT_EQ(Service().CountCalls("Load Rewarded"), 1);
    ASSERT_EQ(platform::Services::OfferWall().Events().size(), 1u);
    EXPECT_EQ(platform::Services::OfferWall().Events()[0].name, "Ads_RewardVideo");
    EXPECT_EQ(platform::Services::OfferWall().Events()[0].parameter1, "Type_Lobby_Box");
}

TEST_F(Ads, ARewardedAdClosedEarlyGrantsNothingAndTheNextOneShows) {
    // Applies to one ad only: the second PlayAd below has the same arguments and ends in a grant.
    Service().CloseNextEarly();
    ad->PlayAd(State::VideoPrepare, Parse(R"({"id":7})"));
    RunFor(2.0f);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"loading AD_REQUEST", "close loading", "ok AD_REWARD_SKIP 6"}));
    EXPECT_TRUE(TakeRequests().empty());

    scene->calls.clear();
    ad->PlayAd(State::VideoPrepare, Parse(R"({"id":7})"));
    RunFor(2.0f);
    // The data given to PlayAd comes back with the grant, so the receiver knows what the reward is
    // for.
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"loading AD_REQUEST", "close loading", R"(grant 3 {"id":7})"}));
}

TEST_F(Ads, WaysAnAdRequestEndsWithoutAnAd) {
    struct Case {
        const char* what;
        State state;
        bool reachable;
        int skipItems;
        bool skipFlag;
        bool loaded;
        std::vector<std::string> scene;
        std::vector<std::string> requests;
        const char* load;  // the unit a load is asked for at once
    };
    const std::vector<Case> cases{
        {"no network", State::AdBox, false, 0, false, true, {"ok NETWORK_CHECK_ERROR 6"}, {}, nullptr},
        {"skip item", State::VideoRandom, true, 2, true, true, {"loading LOADING"}, {"lobby/skipAd {}"}, nullptr},
        {"server skip flag", State::EventItem, true, 0, true, true, {"close loading", "grant 7"}, {}, nullptr},
        {"rewarded not loaded", State::VideoRandom, true, 0, false, false,
         {"close loading", "ok AD_LOADING 6"}, {}, "Load Rewarded"},
        {"interstitial not loaded", State::Interstitial, true, 0, false, false, {"close loading"}, {}, "Load Interstitial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->calls.clear();
        // Reachability, item count and flag outlive a row, so each row sets all three. The service
        // is replaced only for unloaded rows and stays without fill afterwards, which is why those
        // rows come last.
        engine::Device::SetNetworkReachable(c.reachable);
        PlayerManager::GetInst().m_skipAdCount = c.skipItems;
        PlayerManager::GetInst().m_isSkipAdVideo = c.skipFlag;
        if (!c.loaded) {
            // A fresh service without fill: nothing is loaded.
            platform::Services::Reset();
            Service().SetSettings({false, 0.0f, 1.0f, true});
            // Without this Init would return early and the new service would never be started. The
            // settings go in before Init so that its first loads already find no fill.
            ad->isInit = false;
            ad->Init();
            Step(1);
            Service().ClearCalls();
        }
        ad->PlayAd(c.state);
        EXPECT_EQ(scene->calls, c.scene);
        EXPECT_EQ(TakeRequests(), c.requests);
        EXPECT_EQ(Service().CountCalls("Show"), 0);
        // Names match by their beginning, so "Load" counts both units. One here and one for c.load
        // below together show that the other unit was not asked for.
        EXPECT_EQ(Service().CountCalls("Load"), c.load ? 1 : 0);
        if (c.load) {
            EXPECT_EQ(Service().CountCalls(c.load), 1);
        }
    }
}

TEST_F(Ads, SkipItemAnswers) {
    // Also leaves VideoRandom as the current state, which is what SkipAD_Success grants below as
    // "grant 1".
    ad->PlayAd(State::VideoRandom);  // a skip request would have gone out
    scene->calls.clear();

    // The count stands for the items left after the one just used: with 1 left the reward comes
    // straight away, with 0 the notice comes before it.
    PlayerManager::GetInst().m_skipAdCount = 1;
    ad->SkipAD_Success();
    EXPECT_EQ(scene->calls.back(), "grant 1");

    // The last item used: the notice first, its OK (AdContinue) grants the reward.
    scene->calls.clear();
    PlayerManager::GetInst().m_skipAdCount = 0;
    ad->SkipAD_Success();
    EXPECT_EQ(scene->calls, std::vector<std::string>{"ok AD_SKIP_EMPTY 5"});

    scene->calls.clear();
    ad->SkipAD_Fail(3);
    EXPECT_EQ(scene->calls, std::vector<std::string>{"ok lobby/skipAd\n3 6"});
}

TEST_F(Ads, AFailedAdBoxAdUnfreezesTheRunOnly) {
    // Removes the fixture's lobby so that the scene made in each pass is the only one.
    engine::GameObject::DestroyImmediate(scene->Owner());
    for (const auto kind : {SceneDialogHost::Scene::Play, SceneDialogHost::Scene::Lobby}) {
        FakeScene* s = MakeScene(kind);
        engine::Time::SetTimeScale(0.0f);
        // With no network PlayAd stops at its notice without closing a loading panel, so the
        // single "close loading" counted below comes from AdFail.
        engine::Device::SetNetworkReachable(false);
        ad->PlayAd(State::AdBox);
        ad->AdFail();
        const bool run = kind == SceneDialogHost::Scene::Play;
        EXPECT_EQ(engine::Time::TimeScale(), run ? 1.0f : 0.0f);
        EXPECT_EQ(s->Count("explorer speed"), run ? 1 : 0);
        EXPECT_EQ(s->Count("close loading"), 1);
        engine::GameObject::DestroyImmediate(s->Owner());
    }
}

TEST_F(Ads, AnInterstitialEndsTheRunWhenHiddenAndIsLoadedAgain) {
    ad->PlayAd(State::Interstitial, Parse(R"({"dead":[]})"));
    RunFor(2.0f);
    // An interstitial has no reward callback; being hidden is enough for the grant, which carries
    // the run's data along.
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"loading AD_REQUEST", "close loading", R"(grant 12 {"dead":[]})"}));
    EXPECT_EQ(Service().CountCalls("Load Interstitial"), 1);
}

TEST_F(Ads, AFailedDisplayClosesTheLoadingPanel) {
    Service().FailNextDisplay();
    ad->PlayAd(State::VideoRandom);
    // Sound goes off at the request, before the ad is displayed, so the failure path has to turn
    // it on again itself.
    EXPECT_TRUE(Muted());
    Step(2);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"loading AD_REQUEST", "close loading", "ok AD_LOADING 6"}));
    EXPECT_FALSE(Muted());
    EXPECT_EQ(Service().CountCalls("Load Rewarded"), 1);
}

TEST_F(Ads, LoadRetriesWaitLongerWithEachFailureInARowOfEitherUnit) {
    // Two rewarded failures and one interstitial failure: the interstitial retry waits 2^3 s.
    ad->OnRewardedAdFailedEvent(kRewarded, 204);
    ad->OnRewardedAdFailedEvent(kRewarded, 204);
    ad->OnInterstitialFailedEvent(kInterstitial, 204);
    // The two checks straddle the 8 s mark, at 7.9 s and 8.1 s. The rewarded retries after 2 s and
    // 4 s do not shorten a wait already set.
    RunFor(7.9f);
    EXPECT_EQ(Service().CountCalls("Load Interstitial"), 0);
    RunFor(0.2f);
    EXPECT_EQ(Service().CountCalls("Load Interstitial"), 1);

    // A success resets the count; long runs of failures wait at most 2^6 s.
    ad->OnInterstitialLoadedEvent(kInterstitial);
    EXPECT_EQ(ad->retryAttempt, 0);
    // By now 8.1 s have passed and the earlier retries have all fired, so none of them slips into
    // the counts below.
    Service().ClearCalls();
    for (int i = 0; i < 10; ++i) ad->OnRewardedAdFailedEvent(kRewarded, 204);
    // All ten waits start at the same moment and run side by side, so the sixth to tenth end
    // together at 64 s instead of adding up.
    RunFor(63.9f);
    EXPECT_EQ(Service().CountCalls("Load Rewarded"), 5);  // after 2, 4, 8, 16 and 32 s
    RunFor(0.2f);
    EXPECT_EQ(Service().CountCalls("Load Rewarded"), 10);  // the other five after 64 s
}

TEST_F(Ads, RewardsOfStatesOneToThreeAreLoggedEvenWithoutTheirScene) {
    engine::GameObject::DestroyImmediate(scene->Owner());
    // With the flag set PlayAd reaches the reward at once, so no ad has to run and the events can
    // be read straight after the loop.
    PlayerManager::GetInst().m_isSkipAdVideo = true;
    for (State s : {State::VideoRandom, State::AdRevival, State::VideoPrepare, State::Test}) ad->PlayAd(s);
    std::vector<std::string> parameters;
    for (const auto& e : platform::Services::OfferWall().Events()) parameters.push_back(e.parameter1);
    // Four states are played but three events are expected: State::Test logs nothing.
    EXPECT_EQ(parameters, (std::vector<std::string>{"Type_Lobby_Box", "Type_Explore_Revival", "Type_Lobby_Explore_Item"}));
}

TEST_F(Ads, AWatchedEventItemAdLogsItsEventSerial) {
    ad->PlayAd(State::EventItem, Parse(R"({"id":3,"eventSrl":41})"));
    RunFor(2.0f);
    ASSERT_EQ(platform::Services::OfferWall().Events().size(), 1u);
    EXPECT_EQ(platform::Services::OfferWall().Events()[0].name, "CollectionEventShowAD");
    // Only eventSrl goes into the event, written as text, while the grant below still receives the
    // whole object.
    EXPECT_EQ(platform::Services::OfferWall().Events()[0].parameter1, "41");
    EXPECT_EQ(scene->calls.back(), R"(grant 7 {"id":3,"eventSrl":41})");
}

TEST_F(Ads, TheLoginSceneGetsNoAdDialogs) {
    engine::GameObject::DestroyImmediate(scene->Owner());
    FakeScene* login = MakeScene(SceneDialogHost::Scene::Login);
    // In the lobby the same call brings up the NETWORK_CHECK_ERROR notice; here the scene must
    // receive nothing at all.
    engine::Device::SetNetworkReachable(false);
    ad->PlayAd(State::VideoRandom);
    EXPECT_TRUE(login->calls.empty());
}
