#pragma once
// Stands in for the screens of RewardResultRoutes that are not built yet: each call is recorded
// as one line, its name and its argument ("OpenMissionPanel 0"), and logged.
#include <string>
#include <string_view>
#include <vector>

#include "items/RewardResultRoutes.h"

class RewardResultRouteRecorder : public RewardResultRoutes {
public:
    void OpenStorageListPanel() override { Record("OpenStorageListPanel"); }
    void LobbySceneStepCheck() override { Record("LobbySceneStepCheck"); }
    void OpenPvPPanel() override { Record("OpenPvPPanel"); }
    void OpenMapSelectPanel() override { Record("OpenMapSelectPanel"); }
    void OpenBanishPointPanel(int state) override { Record("OpenBanishPointPanel " + std::to_string(state)); }
    void OpenChallengeRewardPanel() override { Record("OpenChallengeRewardPanel"); }
    void OpenMissionPanel(bool isMission) override { Record(isMission ? "OpenMissionPanel 1" : "OpenMissionPanel 0"); }
    void ShowCollectionEventPanel() override { Record("ShowCollectionEventPanel"); }
    void ShowCollectionRewardPanel() override { Record("ShowCollectionRewardPanel"); }
    void OpenWorkshopPanel(bool isFirst) override { Record(isFirst ? "OpenWorkshopPanel 1" : "OpenWorkshopPanel 0"); }

    std::vector<std::string> m_lCalls;

private:
    void Record(std::string call);
};
