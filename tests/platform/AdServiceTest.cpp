#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/AdService.h"

using platform::AdFormat;
using platform::AdService;

namespace {

// An initialised ad service whose callbacks write "event format [code]" into one list.
struct AdHarness {
    platform::ServicePump pump;
    AdService ads;
    std::vector<std::string> events;

    explicit AdHarness(AdService::Settings settings = {.watchSeconds = 2.0f}) : ads(pump, settings) {
        auto name = [](AdFormat f) { return std::string(platform::AdFormatName(f)); };
        AdService::Callbacks cb;
        cb.initialised = [this] { events.push_back("initialised"); };
        cb.loaded = [this, name](AdFormat f, const std::string&) { events.push_back("loaded " + name(f)); };
        cb.loadFailed = [this, name](AdFormat f, const std::string&, int e) {
            events.push_back("loadFailed " + name(f) + " " + std::to_string(e));
        };
        cb.displayFailed = [this, name](AdFormat f, const std::string&, int e) {
            events.push_back("displayFailed " + name(f) + " " + std::to_string(e));
        };
        cb.displayed = [this, name](AdFormat f, const std::string&) { events.push_back("displayed " + name(f)); };
        cb.clicked = [this, name](AdFormat f, const std::string&) { events.push_back("clicked " + name(f)); };
        cb.rewardReceived = [this, name](AdFormat f, const std::string&, const std::string&, int) {
            events.push_back("reward " + name(f));
        };
        cb.hidden = [this, name](AdFormat f, const std::string&) { events.push_back("hidden " + name(f)); };
        ads.SetCallbacks(cb);
        ads.SetSdkKey("secret-sdk-key");
        ads.Initialise();
    }

    void Frames(int n, float dt = 0.0f) {
        for (int i = 0; i < n; ++i) pump.Pump(dt);
    }
    void LoadBoth() {
        ads.Load(AdFormat::Interstitial, "inter");
        ads.Load(AdFormat::Rewarded, "reward");
        Frames(1);
        events.clear();
    }
};

}  // namespace

TEST(AdService, InitialiseAndLoadAnswerOnALaterPump) {
    AdHarness h;
    h.ads.Load(AdFormat::Rewarded, "reward");
    h.ads.Load(AdFormat::Rewarded, "reward");  // already loading: ignored
    EXPECT_TRUE(h.events.empty());
    EXPECT_FALSE(h.ads.IsReady(AdFormat::Rewarded, "reward"));
    h.Frames(1);
    EXPECT_EQ(h.events, (std::vector<std::string>{"initialised", "loaded Rewarded"}));
    EXPECT_TRUE(h.ads.IsReady(AdFormat::Rewarded, "reward"));
    EXPECT_FALSE(h.ads.IsReady(AdFormat::Interstitial, "reward"));  // units are per format
    // The key is kept but never written into the call log.
    EXPECT_EQ(h.ads.SdkKey(), "secret-sdk-key");
    for (const auto& c : h.ads.Calls()) EXPECT_EQ(c.find("secret"), std::string::npos) << c;
    EXPECT_TRUE(h.ads.Called("on Loaded Rewarded reward"));
}

TEST(AdService, RewardedAdRewardsBeforeHiddenAfterTheWatchTimeAndIsUsedUp) {
    AdHarness h;
    h.LoadBoth();
    h.ads.Show(AdFormat::Rewarded, "reward");
    EXPECT_TRUE(h.events.empty());
    EXPECT_FALSE(h.ads.IsReady(AdFormat::Rewarded, "reward"));
    h.Frames(1, 1.0f);
    EXPECT_EQ(h.events, (std::vector<std::string>{"displayed Rewarded"}));
    EXPECT_TRUE(h.ads.IsShowing());
    h.Frames(1, 1.0f);
    EXPECT_EQ(h.events, (std::vector<std::string>{"displayed Rewarded", "reward Rewarded", "hidden Rewarded"}));
    EXPECT_FALSE(h.ads.IsShowing());

    h.events.clear();
    h.ads.Show(AdFormat::Interstitial, "inter");
    h.Frames(1, 5.0f);
    EXPECT_EQ(h.events, (std::vector<std::string>{"displayed Interstitial", "hidden Interstitial"}));
}

TEST(AdService, FailureSwitches) {
    struct Case {
        const char* name;
        std::function<void(AdHarness&)> act;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"no fill",
         [](AdHarness& h) {
             h.ads.SetSettings({.fill = false});
             h.ads.Load(AdFormat::Rewarded, "r");
         },
         {"loadFailed Rewarded 204"}},
        {"next two loads fail",
         [](AdHarness& h) {
             h.ads.FailNextLoads(2, 7);
             for (int i = 0; i < 3; ++i) {
                 h.ads.Load(AdFormat::Interstitial, "i");
                 h.Frames(1);
             }
         },
         {"loadFailed Interstitial 7", "loadFailed Interstitial 7", "loaded Interstitial"}},
        {"show without an ad", [](AdHarness& h) { h.ads.Show(AdFormat::Rewarded, "none"); },
         {"displayFailed Rewarded -2"}},
        {"display fails and uses the ad up",
         [](AdHarness& h) {
             h.LoadBoth();
             h.ads.FailNextDisplay();
             h.ads.Show(AdFormat::Rewarded, "reward");
             h.Frames(1);
             h.ads.Show(AdFormat::Rewarded, "reward");
         },
         {"displayFailed Rewarded -4", "displayFailed Rewarded -2"}},
        {"closed before the reward",
         [](AdHarness& h) {
             h.LoadBoth();
             h.ads.CloseNextEarly();
             h.ads.Show(AdFormat::Rewarded, "reward");
         },
         {"displayed Rewarded", "hidden Rewarded"}},
        {"clicked",
         [](AdHarness& h) {
             h.LoadBoth();
             h.ads.ClickNext();
             h.ads.Show(AdFormat::Rewarded, "reward");
         },
         {"displayed Rewarded", "clicked Rewarded", "reward Rewarded", "hidden Rewarded"}},
        {"second show while one is on screen",
         [](AdHarness& h) {
             h.LoadBoth();
             h.ads.Show(AdFormat::Rewarded, "reward");
             h.ads.Show(AdFormat::Interstitial, "inter");
         },
         {"displayed Rewarded", "displayFailed Interstitial -3", "reward Rewarded", "hidden Rewarded"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdHarness h;
        h.Frames(1);
        h.events.clear();
        c.act(h);
        h.Frames(3, 1.0f);
        EXPECT_EQ(h.events, c.expected);
    }
}

TEST(AdService, LoadBeforeInitialiseFailsAndLoadDelaysAreHonoured) {
    platform::ServicePump pump;
    AdService ads(pump, AdService::Settings{.loadSeconds = 1.5f});
    std::vector<std::string> seen;
    ads.SetCallbacks({.loaded = [&](AdFormat, const std::string&) { seen.push_back("loaded"); },
                      .loadFailed = [&](AdFormat, const std::string&, int e) {
                          seen.push_back("failed " + std::to_string(e));
                      }});
    ads.Load(AdFormat::Rewarded, "r");
    pump.Pump(0.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"failed -1"}));

    ads.Initialise();
    ads.SetLoadFrames(3);
    ads.Load(AdFormat::Rewarded, "r");
    pump.Pump(1.0f);
    pump.Pump(1.0f);  // 2 s gone, but only 2 frames
    EXPECT_EQ(seen.size(), 1u);
    pump.Pump(0.0f);
    EXPECT_EQ(seen.back(), "loaded");
}

TEST(AdService, DestroyedServiceLeavesNoCallbackInThePump) {
    platform::ServicePump pump;
    bool called = false;
    {
        AdService ads(pump);
        ads.SetCallbacks({.initialised = [&] { called = true; }});
        ads.Initialise();
        EXPECT_EQ(pump.PendingCount(), 1u);
    }
    EXPECT_EQ(pump.PendingCount(), 0u);
    pump.Pump(0.0f);
    EXPECT_FALSE(called);
}
