#pragma once
// The registrations of every game folder, made once at start (and by tests after GameState::Reset),
// in the folders' order, so that a later folder's entry can rely on an earlier one's.
class GameModules {
public:
    static void RegisterAll();
};
