// The lobby's reward requests over the stand-in server: each body exactly as sent.
#include <gtest/gtest.h>

#include <functional>

#include "items/LobbyRewardRequests.h"
#include "support/RequestFixture.h"

namespace {

using Requests = LobbyRewardRequests;
// Adds nothing to the request fixture; it only gives the suite its own name.
class LobbyRewardRequestsTest : public requesttest::RequestFixture {};

}  // namespace

// Bodies are compared as text, not as parsed JSON, so the order of keys counts: "characterId" must
// come before "id". Requests without arguments still send an empty object.
TEST_F(LobbyRewardRequestsTest, EachRequestSendsItsBodyInKeyOrder) {
    struct Case {
        const char* path;
        std::function<void()> send;
        const char* body;
    };
    const Case cases[] = {
        {"lobby/refreshRandomAdTs", [] { Requests::LobbyRandomAdReNew(); }, "{}"},
        {"lobby/rewardAd", [] { Requests::RewardAd(1); }, R"({"adType":1})"},
        {"lobby/rewardAdPick", [] { Requests::AdRewardPrepareBuff(4); }, R"({"id":4})"},
        {"lobby/rewardBanish", [] { Requests::BanishPointGacha(); }, "{}"},
        {"lobby/rewardTutorial", [] { Requests::GetGuideMissionReward(7); }, R"({"tutorialDepth":7})"},
        {"lobby/rewardCollection", [] { Requests::GetCollectionReward(31); }, R"({"eventSrl":31})"},
        {"lobby/rewardAdCollection", [] { Requests::GetADItem(90001); }, R"({"eventItem":90001})"},
        {"lobby/rewardCharacter", [] { Requests::GetCharacterReward(12, 3); }, R"({"characterId":12,"id":3})"},
        {"lobby/rewardSetCharacter", [] { Requests::GetSetCharacterReward(2); }, R"({"id":2})"},
    };
    // Each request is answered with a refusal, so no reward needs to be scripted and only the body
    // sent is judged. The path added to the message tells which case failed.
    for (const Case& c : cases) EXPECT_EQ(Send(c.path, R"({"err":{"type":8}})", c.send), c.body) << c.path;
}
