#pragma once
// The lobby's reward requests of the random ad box, ads, the banishment draw, guide missions and
// collection events (their answers: RewardAnswers). Each fills its body, keys in this order, and
// queues it as a play request with the loading panel.
#include <cstdint>

class LobbyRewardRequests {
public:
    // "lobby/refreshRandomAdTs" {}.
    static void LobbyRandomAdReNew();
    // "lobby/rewardAd" {"adType"}.
    static void RewardAd(std::int32_t type);
    // "lobby/rewardAdPick" {"id": the prepare buff}.
    static void AdRewardPrepareBuff(std::int32_t id);
    // "lobby/rewardBanish" {}.
    static void BanishPointGacha();
    // "lobby/rewardTutorial" {"tutorialDepth": the guide step}.
    static void GetGuideMissionReward(std::int32_t id);
    // "lobby/rewardCollection" {"eventSrl"}.
    static void GetCollectionReward(std::int32_t srl);
    // "lobby/rewardAdCollection" {"eventItem"}.
    static void GetADItem(std::int32_t id);
    // "lobby/rewardCharacter" {"characterId", "id"}.
    static void GetCharacterReward(std::int32_t characterId, std::int32_t id);
    // "lobby/rewardSetCharacter" {"id"}.
    static void GetSetCharacterReward(std::int32_t id);
};
