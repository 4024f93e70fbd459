#pragma once
// The one reset of the tests: the game back to the state of a fresh process (GameState::Reset: the
// engine's objects and process-wide settings, the stand-ins, every single instance and every
// registration), then the modules registered again, as the application does at start.
//
// With a settings file (in a test's temp folder) the stored settings then read and write that file;
// without one they are empty and forgotten, as at start.
#include <filesystem>

#include "app/GameModules.h"
#include "data/GameState.h"
#include "engine/io/Settings.h"

inline void ResetGame(const std::filesystem::path& settingsFile = {}) {
    GameState::Reset();
    GameModules::RegisterAll();
    if (!settingsFile.empty()) engine::Settings::Open(settingsFile.string());
}
