#pragma once
// What a watched ad grants in the lobby, by its reward kind. The folder that owns a kind registers
// its reward from its module at start; the lobby driver (AdManager::SceneHost) runs it when an ad
// of that kind ends. A kind with no reward here grants nothing in the lobby. Registering a kind
// again replaces its reward.
//
//     LobbyAdRewards::Register(AdManager::State::VideoRandom, [](const auto&) { LobbyRewardRequests::RewardAd(1); });
#include <functional>

#include "shell/AdManager.h"

class LobbyAdRewards {
public:
    using Reward = std::function<void(const AdManager::Data& data)>;

    static void Register(AdManager::State state, Reward reward);
    // Runs the kind's reward with the data PlayAd was given; false when none is registered. A
    // reward that throws is reported through the engine's exception guard.
    static bool Grant(AdManager::State state, const AdManager::Data& data);
    static void Clear();
};
