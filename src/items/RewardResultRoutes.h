#pragma once
// The screens a closing reward reveal opens by where its rewards came from, beyond the shop
// (MarketOpener): the scene's hub sets them on RewardResultScene (SetRoutes); until it does, a
// RewardResultRouteRecorder stands in and records each call.
class RewardResultRoutes {
public:
    static constexpr int kBanishPointMenu = 4;  // LobbyScene_BanishPointPanel's state Menu

    virtual ~RewardResultRoutes() = default;

    // The mailbox again (LobbyScene_Controller::OpenStorageListPanel).
    virtual void OpenStorageListPanel() = 0;
    // The lobby's popup queue goes on.
    virtual void LobbySceneStepCheck() = 0;
    // LobbyScene_PvPControl::OpenPvPPanel.
    virtual void OpenPvPPanel() = 0;
    virtual void OpenMapSelectPanel() = 0;
    virtual void OpenBanishPointPanel(int state) = 0;
    // The map selection, then its challenge rewards of the theme selected there.
    virtual void OpenChallengeRewardPanel() = 0;
    // The mission panel, on its mission side when true, else the guide side.
    virtual void OpenMissionPanel(bool isMission) = 0;
    virtual void ShowCollectionEventPanel() = 0;
    virtual void ShowCollectionRewardPanel() = 0;
    virtual void OpenWorkshopPanel(bool isFirst) = 0;
};
