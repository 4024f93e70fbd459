#pragma once
// The game back to the state of a fresh process with every module's registration made: the
// engine's objects, every single instance and every registration dropped (GameState::Reset), then
// the modules registered again, as the application does at start.
#include "app/GameModules.h"
#include "data/GameState.h"

inline void ResetGame() {
    GameState::Reset();
    GameModules::RegisterAll();
}
