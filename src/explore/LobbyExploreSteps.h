#pragma once
// What the lobby's expedition and exploration answers ask of panels and lobby steps built apart
// (the loot panel, the alarms; the expedition panels are LobbyAutoExplorePanels, the citizen
// sheet and list LobbyExploreCitizens).
// LobbyExploreStepHost implements it on the lobby's "SceneController"; the handlers call it
// through Seam.
#include <cstdint>

class LobbyExploreSteps {
public:
    virtual ~LobbyExploreSteps() = default;

    // ---- Loot brought home ----
    virtual void OpenItemRecipeGetPanel() = 0;

    // ---- Lobby steps ----
    virtual void CitizenHpCheck() = 0;
    virtual void AutoExploreAlarmCheck() = 0;
    virtual void ExploreWaitAlarmCheck() = 0;
};
