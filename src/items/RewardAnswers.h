#pragma once
// What the lobby's reward panels do with the answers of the reward claims ("lobby/reward..."),
// registered by ItemsModule. "lobby/rewardCollection" calls its handler only when the claim was taken
// (no cycle change). Nothing is called while no component on "SceneController" implements it (another
// scene).
#include "shell/AnswerList.h"

// clang-format off
#define DH_REWARD_ANSWERS(X) \
    X("lobby/rewardAd", Int, "adType", RewardAdExploreEndComplete, Fail, RewardAdFail) \
    X("lobby/rewardAdCollection", Done, "", GetAdItemSuccess, Fail, GetADItemFail) \
    X("lobby/rewardAdPick", Done, "", AdRewardPrepareBuffComplete, Fail, AdRewardPrepareBuffFail) \
    X("lobby/rewardBanish", Done, "", BanishPointGachaComplete, Fail, BanishPointGachaFail) \
    X("lobby/rewardChallenge", Done, "", ChallengeRewardGetComplete, Fail, ChallengeRewardGetFail) \
    X("lobby/rewardCharacter", Done, "", GetCharacterRewardSuccess, Fail, GetCharacterRewardFail) \
    X("lobby/rewardCollection", None, "", _, Fail, GetCollectionRewardFail) \
    X("", Body, "", GetCollectionRewardSuccess, NoFail, _) \
    X("lobby/rewardSetCharacter", Done, "", GetSetCharacterRewardSuccess, Fail, GetSetCharacterRewardFail) \
    X("lobby/rewardTutorial", Body, "", GetGuideMissionRewardComplete, Fail, GetGuideMissionRewardFail)
// clang-format on

DH_ANSWER_INTERFACE(RewardAnswers, DH_REWARD_ANSWERS)
