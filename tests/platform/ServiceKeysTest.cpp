/*
 * Checks how text entries in Config become typed values, service keys and the behaviour of the
 * platform services. ServiceKeys reads the current entries on each lookup, so a Set shows up at
 * once. The service tests set their entries before they first fetch a service, then pump the
 * shared queue and look at which callbacks came. Config and Services are global state, which is
 * why all tests here run inside a resetting fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Config.h"
#include "platform/ServiceKeys.h"
#include "platform/Services.h"
#include "support/GameReset.h"

using engine::Config;
using platform::ServiceKeys;

namespace {

// Resets before and after each test, so that none inherits entries from an earlier test or leaves
// its own behind for other suites in the same process.
struct ConfigScope : testing::Test {
    void SetUp() override { ResetGame(); }
    void TearDown() override { ResetGame(); }
};

}  // namespace

TEST_F(ConfigScope, KeysHaveNoBuiltInValuesAndFollowTheConfig) {
    EXPECT_EQ(ServiceKeys::AdSdkKey(), "");
    EXPECT_EQ(ServiceKeys::OfferWallSdkKey(), "");
    EXPECT_EQ(ServiceKeys::StorePage(), "");
    Config::Set(ServiceKeys::kAdSdkKey, "k");
    Config::Set(ServiceKeys::kRewardedAdUnit, "r");
    Config::Set(ServiceKeys::kTermsPage, "https://t");
    EXPECT_EQ(ServiceKeys::AdSdkKey(), "k");
    EXPECT_EQ(ServiceKeys::RewardedAdUnit(), "r");
    EXPECT_EQ(ServiceKeys::InterstitialAdUnit(), "");
    EXPECT_EQ(ServiceKeys::TermsPage(), "https://t");
}

TEST_F(ConfigScope, OnlyTheNineMappedNamesHaveAGameServiceId) {
    EXPECT_EQ(ServiceKeys::GameServiceNames().size(), 9u);
    // A mapped name without an entry stands for itself; an entry under "gameservices.id." plus the
    // name overrides it.
    EXPECT_EQ(ServiceKeys::GameServiceId("Leaderboard_3"), "Leaderboard_3");
    Config::Set("gameservices.id.Leaderboard_3", "CgkI0123456789abcd");
    EXPECT_EQ(ServiceKeys::GameServiceId("Leaderboard_3"), "CgkI0123456789abcd");
    // Names outside the mapping, the empty one included, give no id at all instead of falling back
    // to the name.
    for (const char* unmapped : {"Achievement_4", "Achievement_6", "Achievement_8", "Achievement_10", ""}) {
        EXPECT_FALSE(ServiceKeys::GameServiceId(unmapped)) << unmapped;
    }
}

TEST_F(ConfigScope, ValueReadersFallBackOnBadText) {
    struct Case {
        std::string text;
        float f;
        bool b;
    };
    // Surrounding blanks are ignored, so " 0 " reads as 0 and false. A number must use up the
    // whole text: "1.5x" gives the fallback 9, not 1.5, and "nan" counts as bad text too.
    for (const Case& c : std::vector<Case>{{"2.5", 2.5f, true}, {" 0 ", 0.0f, false}, {"on", 9.0f, true},
                                          {"no", 9.0f, false}, {"1.5x", 9.0f, true}, {"nan", 9.0f, true}}) {
        Config::Set("v", c.text);
        EXPECT_EQ(ServiceKeys::GetFloat("v", 9.0f), c.f) << c.text;
        EXPECT_EQ(ServiceKeys::GetBool("v", true), c.b) << c.text;
    }
    // The commas make four pieces; trimming leaves two of them empty, and those are dropped.
    Config::Set("list", " Login1, ,Lobby2 ,");
    EXPECT_EQ(ServiceKeys::GetList("list"), (std::vector<std::string>{"Login1", "Lobby2"}));
    EXPECT_TRUE(ServiceKeys::GetList("absent").empty());
}

TEST_F(ConfigScope, ServicesAreBuiltFromTheConfigAndShareOnePump) {
    Config::Set("ads.fill", "0");
    Config::Set("billing.ready", "0");
    Config::Set("offerwall.connect", "never");
    Config::Set("offerwall.content", "Login1");
    Config::Set("gameservices.signin", "0");
    Config::Set("video.seconds", "0");
    using platform::Services;

    // The callbacks hold references to this local, so it is declared before any of them is
    // registered.
    std::vector<std::string> seen;
    Services::Ads().SetCallbacks({.loadFailed = [&](platform::AdFormat, const std::string&, int e) {
        seen.push_back("ad failed " + std::to_string(e));
    }});
    Services::Ads().Initialise();
    Services::Ads().Load(platform::AdFormat::Rewarded, "");
    Services::Billing().Initialise({}, {.initializeFailed = [&](auto) { seen.push_back("billing failed"); }});
    Services::OfferWall().Connect("");
    Services::Games().SignIn([&](bool ok, const std::string&) { seen.push_back(ok ? "in" : "not signed in"); });
    Services::Video().Play("film.mp4", [&] { seen.push_back("film ended"); });
    Services::Pump(1.0f);
    // One pump delivers all four answers in the order the calls were made, which shows the shared
    // queue. The offer wall, set to "never", adds nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"ad failed 204", "billing failed", "not signed in", "film ended"}));
    EXPECT_FALSE(Services::OfferWall().IsConnected());

    Services::Reset();  // fresh services, nothing queued from the old ones
    Config::Clear();
    Services::Pump(1.0f);
    // A callback left over from the old services would have raised the count above 4 during this
    // pump.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Services::Queue().PendingCount(), 0u);
    EXPECT_TRUE(Services::Ads().Calls().empty());
}

TEST_F(ConfigScope, BillingLeftPendingFromConfigIsDeliveredAtStart) {
    Config::Set("billing.pending", "gems");
    using platform::Services;
    std::vector<std::string> delivered;
    Services::Billing().Initialise({{"gems", platform::BillingService::ProductType::Consumable}},
                                   {.processPurchase = [&](const platform::BillingService::Purchase& p) {
                                       delivered.push_back(p.productId);
                                       return platform::BillingService::ProcessResult::Pending;
                                   }});
    Services::Pump(0.0f);
    Services::Pump(0.0f);
    // Comparing the whole list also catches a second delivery: answering Pending must not bring
    // the purchase round again within these two pumps.
    EXPECT_EQ(delivered, (std::vector<std::string>{"gems"}));
}
