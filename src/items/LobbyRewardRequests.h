#pragma once
// The lobby's reward requests of the random ad box, ads, the banishment draw, guide missions and
// collection events, and what their answers do (RewardAnswers), on the lobby's "SceneController"
// (added by ItemsModule). Each builder fills its body, keys in this order, and queues it as a play
// request with the loading panel. Most answers end in the reward reveal of the parsed rewards; the
// panels they close are the hub's (placeholders until their parts own them), the prepare buff rows
// are reached through LobbyPrepareBuffGrid.
#include <cstdint>

#include "engine/core/Component.h"
#include "items/RewardAnswers.h"

class LobbyRewardRequests : public engine::Cloneable<LobbyRewardRequests>, public RewardAnswers {
public:
    // The random ad box's ad type; guide rewards of type 1 gold, 2 ruby.
    static constexpr std::int32_t kRandomAdBox = 1;
    static constexpr std::int32_t kGuideGold = 1, kGuideRuby = 2;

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

    // ---- RewardAnswers ----
    // The box-reward information closed; for the random ad box (type 1) the box destroyed and the
    // reveal opened; other types nothing more.
    void RewardAdExploreEndComplete(std::int32_t adType) override;
    void RewardAdFail(std::int32_t failType) override;
    void GetAdItemSuccess() override;
    void GetADItemFail(std::int32_t failType) override;
    void AdRewardPrepareBuffComplete() override;
    void AdRewardPrepareBuffFail(std::int32_t failType) override;
    void BanishPointGachaComplete() override;
    void BanishPointGachaFail(std::int32_t failType) override;
    // The map selection closed, the reveal of the challenge's reward.
    void ChallengeRewardGetComplete() override;
    void ChallengeRewardGetFail(std::int32_t failType) override;
    void GetCharacterRewardSuccess() override;
    void GetCharacterRewardFail(std::int32_t failType) override;
    void GetCollectionRewardFail(std::int32_t failType) override;
    // Only when the claim was taken (no cycle change).
    void GetCollectionRewardSuccess(const Body& request) override;
    void GetSetCharacterRewardSuccess() override;
    void GetSetCharacterRewardFail(std::int32_t failType) override;
    // The mission panel closed; the reveal by the guide step's reward type (1 gold, 2 ruby, else none).
    void GetGuideMissionRewardComplete(const Body& request) override;
    void GetGuideMissionRewardFail(std::int32_t failType) override;
};
