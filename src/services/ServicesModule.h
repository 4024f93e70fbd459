#pragma once
// What the side panels register at start: the actions of their confirmations (deleting the account
// from the settings panel; changing a mission from the mission panel, where the mission manager
// picks the mission that takes its place).
class ServicesModule {
public:
    static void Register();

private:
    // The side panels' paths (MissionAnswers, SidePanelAnswers), in ServicesModuleAnswers.cpp.
    static void RegisterAnswers();
    // The account paths (AccountAnswers), in ServicesModuleAnswers.cpp.
    static void RegisterAccountAnswers();
    // The tutorial's page panels and the skip buttons of the lobby and the run, in
    // ServicesModuleTutorial.cpp.
    static void RegisterTutorial();
};
