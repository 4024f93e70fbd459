#pragma once
// What the lobby's expedition and exploration answers ask of panels and lobby steps built apart
// (the citizen sheet and list, the loot panel, the alarms, the gate walk; the expedition panels
// are LobbyAutoExplorePanels).
// A component on "SceneController" implements it (SceneController::Find); until one does, the
// handlers skip these calls.
#include <cstdint>

class LobbyExploreSteps {
public:
    virtual ~LobbyExploreSteps() = default;

    // ---- Citizen sheet and list, loot brought home ----
    // The sheet shows the chosen prepare buffs going and then loads the run.
    virtual void MinusPrepareBuff() = 0;
    virtual void CloseCitizenInfoPanelAtOnce() = 0;
    virtual void RemoveCitizenListCell(std::int32_t srl) = 0;
    virtual void SetCitizenListPanelState(std::int32_t state) = 0;
    virtual void OpenItemRecipeGetPanel() = 0;

    // ---- Lobby steps ----
    virtual void ExploreReturnMove() = 0;
    virtual void CitizenHpCheck() = 0;
    virtual void AutoExploreAlarmCheck() = 0;
    virtual void ExploreWaitAlarmCheck() = 0;
};
