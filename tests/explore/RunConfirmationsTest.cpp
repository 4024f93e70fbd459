// The run's confirmations pressed in a run: the ruby revival, the end of a run without revival
// (home at once or through an interstitial ad) and the ad box.
#include <gtest/gtest.h>

#include "engine/core/Config.h"
#include "engine/core/Time.h"
#include "platform/ServiceKeys.h"
#include "shell/AdManager.h"
#include "support/ConfirmFixture.h"

using namespace confirmtest;

namespace {

// An interstitial ad loaded and ready to show.
void AdReady(ConfirmFixture&) {
    // The SDK key and both unit ids are in place before Init runs, and the two pumps give the
    // services time to load before readiness is checked.
    engine::Config::Set(platform::ServiceKeys::kAdSdkKey, "sdk-key");
    engine::Config::Set(platform::ServiceKeys::kInterstitialAdUnit, "interstitial-unit");
    engine::Config::Set(platform::ServiceKeys::kRewardedAdUnit, "rewarded-unit");
    AdManager::Instance()->Init();
    for (int i = 0; i < 2; ++i) platform::Services::Pump(0.05f);
    ASSERT_TRUE(AdManager::Instance()->isReadyInterstitial());
}
// The pending ad carries a payload named "dead" whose body is an empty object. The null check is
// an ASSERT because the lines after it dereference the payload.
void ExpectInterstitialForTheDead(ConfirmFixture&) {
    const AdManager* ads = AdManager::Instance();
    EXPECT_EQ(ads->m_eAdState, AdManager::State::Interstitial);
    ASSERT_NE(ads->m_pJsonData, nullptr);
    EXPECT_EQ(ads->m_pJsonData->GetName(), "dead");
    EXPECT_EQ(ads->m_pJsonData->ToString(), "{}");
}

class RunConfirmations : public ConfirmFixture, public testing::WithParamInterface<Case> {};

// Fields a row leaves out keep their defaults. The three Dead rows that ready an ad differ only in
// the skip settings: with neither set, "go to lobby" is missing from the calls because the ad
// comes first.
const Case kCases[] = {
    {"RevivalOk", State::Revival, Press::Ok, Scene::Play, nullptr, {},
     {.request = R"(explore/resurrection {"characterSrl":41,"stageId":1203})", .analytics = {"SpendCube Type_ExploreRevival"}}},
    {"RevivalCancel", State::Revival, Press::Cancel, Scene::Play},
    {"DeadOkWithoutAReadyAdGoesHome", State::Dead, Press::Ok, Scene::Play, nullptr, {},
     {.calls = {"clear run gains", "go to lobby"}}},
    {"DeadOkPlaysTheReadyInterstitial", State::Dead, Press::Ok, Scene::Play, nullptr, AdReady,
     {.calls = {"clear run gains"}}, ExpectInterstitialForTheDead},
    {"DeadOkWithTheServersSkipFlagGoesHome", State::Dead, Press::Ok, Scene::Play, nullptr,
     [](ConfirmFixture& f) {
         AdReady(f);
         // Set on top of a ready ad, so the flag alone accounts for the trip to the lobby.
         PlayerManager::GetInst().m_isSkipAdFoward = true;
     },
     {.calls = {"clear run gains", "go to lobby"}}},
    {"DeadOkWithAdSkipItemsGoesHome", State::Dead, Press::Ok, Scene::Play, nullptr,
     [](ConfirmFixture& f) {
         AdReady(f);
         // The ad is ready here too, so it is the held items that send the run home.
         PlayerManager::GetInst().m_skipAdCount = 2;
     },
     {.calls = {"clear run gains", "go to lobby"}}},
    {"DeadCancelGoesBackToTheGameOver", State::Dead, Press::Cancel, Scene::Play, nullptr, {}, {.calls = {"game over 0"}}},
    {"AdBoxOkPlaysTheAd", State::AdBox, Press::Ok, Scene::Play, nullptr,
     [](ConfirmFixture&) { PlayerManager::GetInst().m_isSkipAdVideo = true; }, {.calls = {"grant 4"}}},
    {"AdBoxCancelLetsTheRunGoOn", State::AdBox, Press::Cancel, Scene::Play, nullptr,
     [](ConfirmFixture&) { engine::Time::SetTimeScale(0); }, {.calls = {"explorer speed"}},
     [](ConfirmFixture&) { EXPECT_EQ(engine::Time::TimeScale(), 1.0f); }},
};

}  // namespace

TEST_P(RunConfirmations, PressingActsByTheState) { Run(GetParam()); }

// gtest needs the names CaseName returns to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(States, RunConfirmations, testing::ValuesIn(kCases), CaseName);
