#pragma once
// What the citizen panels register at start: the actions of their confirmations. Most send a
// request of the lobby's catalogue for the lobby driver's selected citizen (LobbySelection); the
// ruby and gold ones check again, when OK is pressed, that the cure, the production or the gold
// still allows it, and show a message instead of sending when it does not.
class CitizensModule {
public:
    static void Register();

private:
    // The citizen paths (CitizenAnswers), in CitizensModuleAnswers.cpp.
    static void RegisterAnswers();
};
