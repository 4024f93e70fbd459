/*
 * Maps each ad kind to one reward function, filled by Register and run by Grant.
 */
#include "lobby/LobbyAdRewards.h"

#include <map>
#include <string>

#include "data/GameState.h"
#include "engine/core/ExceptionReport.h"

namespace {

std::map<AdManager::State, LobbyAdRewards::Reward>& Table() {
    // Built on first use, so registering does not depend on the order in which static objects are
    // set up.
    static std::map<AdManager::State, LobbyAdRewards::Reward> table;
    return table;
}

}  // namespace

void LobbyAdRewards::Register(AdManager::State state, Reward reward) {
    GameState::TrackRegistry(&Clear);
    Table().insert_or_assign(state, std::move(reward));
}

bool LobbyAdRewards::Grant(AdManager::State state, const AdManager::Data& data) {
    const auto it = Table().find(state);
    // A kind registered with an empty function counts as having no reward.
    if (it == Table().end() || !it->second) return false;
    // Copied: the reward may register kinds or start another ad.
    const Reward reward = it->second;
    // True is returned even when the reward throws: it says that a reward was found, not that it
    // succeeded.
    engine::ExceptionReport::Guard("the ad reward " + std::to_string(static_cast<int>(state)), [&] { reward(data); });
    return true;
}

void LobbyAdRewards::Clear() { Table().clear(); }
