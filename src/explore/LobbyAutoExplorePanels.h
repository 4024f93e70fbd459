#pragma once
// The expedition panels (the expedition list, its citizen picker, the expedition panel) and the
// challenge picker as the lobby's exploration answers and the map selection reach them. The
// citizen panels' part on "SceneController" implements it (SceneController::Find); while none
// does, the calls are skipped.
#include <cstdint>

class LobbyAutoExplorePanels {
public:
    // LobbyScene_AutoExploreInfoPanel::PanelState.
    static constexpr std::int32_t kInfoList = 0, kInfoExplore = 1;

    virtual ~LobbyAutoExplorePanels() = default;

    virtual void OpenAutoExploreInfoPanel(std::int32_t themaId, std::int32_t state) = 0;
    virtual bool IsAutoExploreInfoPanelOpen() = 0;
    // Hidden with the dark background; opens nothing.
    virtual void CloseAutoExploreInfoPanel() = 0;
    // The panel's half-second poll unlocked and its citizen redrawn.
    virtual void RefreshAutoExploreInfoPanel() = 0;
    // Only the poll unlocked (a request of the panel was refused), so it asks again later.
    virtual void UnlockAutoExploreInfoPanel() = 0;
    virtual void OpenAutoExploreListPanel() = 0;
    virtual void CloseAutoExploreListPanel() = 0;
    // The expedition citizen picker (LobbyScene_AutoExploreCitizenListPanel::PanelState), first opening.
    virtual void OpenAutoExploreCitizenListPanel(std::int32_t state) = 0;
    virtual void OpenChallengeCitizenListPanel() = 0;
};
