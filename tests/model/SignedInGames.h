#pragma once
// The game-services stand-in signed in, with the two leaderboards of the citizens' totals mapped
// ("Leaderboard_3" to "board3", "Leaderboard_4" to "board4") and no call recorded yet.
#include <string>

#include "engine/core/Config.h"
#include "platform/Services.h"

inline void SignInToGameServices() {
    engine::Config::Set("gameservices.id.Leaderboard_3", "board3");
    engine::Config::Set("gameservices.id.Leaderboard_4", "board4");
    platform::Services::Games().SignIn([](bool, const std::string&) {});
    platform::Services::Pump(0.05f);
    platform::Services::Games().ClearCalls();
}
