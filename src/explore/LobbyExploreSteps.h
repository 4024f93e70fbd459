#pragma once
// What the lobby's expedition and exploration answers ask of panels and lobby steps built apart
// (the expedition panels, the loot panel, the alarms).
// A component on "SceneController" implements it (SceneController::Find); until one does, the
// handlers skip these calls.
#include <cstdint>

class LobbyExploreSteps {
public:
    // LobbyScene_AutoExploreInfoPanel::PanelState.
    static constexpr std::int32_t kInfoList = 0, kInfoExplore = 1;

    virtual ~LobbyExploreSteps() = default;

    // ---- Expedition panels ----
    virtual void OpenAutoExploreInfoPanel(std::int32_t themaId, std::int32_t state) = 0;
    virtual bool IsAutoExploreInfoPanelOpen() = 0;
    // Hidden with the dark background.
    virtual void CloseAutoExploreInfoPanel() = 0;
    // The panel's once-a-second update unlocked and its citizen redrawn.
    virtual void RefreshAutoExploreInfoPanel() = 0;
    virtual void OpenAutoExploreListPanel() = 0;
    virtual void CloseAutoExploreListPanel() = 0;
    // The expedition citizen picker (LobbyScene_AutoExploreCitizenListPanel::PanelState), first opening.
    virtual void OpenAutoExploreCitizenListPanel(std::int32_t state) = 0;
    virtual void OpenChallengeCitizenListPanel() = 0;

    // ---- Loot brought home (the citizen sheet and list: LobbyExploreCitizens) ----
    virtual void OpenItemRecipeGetPanel() = 0;

    // ---- Lobby steps ----
    virtual void CitizenHpCheck() = 0;
    virtual void AutoExploreAlarmCheck() = 0;
    virtual void ExploreWaitAlarmCheck() = 0;
};
