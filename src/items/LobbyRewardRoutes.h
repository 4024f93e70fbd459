#pragma once
// The lobby's screens a closing reward reveal opens (RewardResultRoutes), a component on the
// lobby's "SceneController" that ItemsModule's scene part sets on RewardResultScene. The mailbox,
// the banish points, the map selection and its challenge rewards, the missions, the collection
// panels and the workshop through the panel hub (placeholders where no part owns the panel), the
// popup queue through LobbyAlarmSteps, the PvP panel through PvPControlPanels.
#include "engine/core/Component.h"
#include "items/RewardResultRoutes.h"

class LobbyScene_Controller;

class LobbyRewardRoutes : public engine::Cloneable<LobbyRewardRoutes>, public RewardResultRoutes {
public:
    // Adds the routes to the lobby's "SceneController" and sets them on its RewardResultScene.
    static void Build();

    void OpenStorageListPanel() override;
    void LobbySceneStepCheck() override;
    void OpenPvPPanel() override;
    void OpenMapSelectPanel() override;
    void OpenBanishPointPanel(int state) override;
    // The map selection opened, then its challenge rewards of the theme selected there.
    void OpenChallengeRewardPanel() override;
    void OpenMissionPanel(bool isMission) override;
    void ShowCollectionEventPanel() override;
    void ShowCollectionRewardPanel() override;
    void OpenWorkshopPanel(bool isFirst) override;

private:
    static LobbyScene_Controller* Driver();
};
