#pragma once
// Stands in for the screens a closing reward reveal opens (RewardResultRoutes), set on the scene's
// RewardResultScene in place of its bound routes: each call is recorded as one line, its name and
// its argument ("OpenMissionPanel 0").
#include <string>
#include <vector>

#include "items/RewardResultRoutes.h"

class RewardResultRouteRecorder : public RewardResultRoutes {
public:
    void OpenStorageListPanel() override { m_lCalls.emplace_back("OpenStorageListPanel"); }
    void LobbySceneStepCheck() override { m_lCalls.emplace_back("LobbySceneStepCheck"); }
    void OpenPvPPanel() override { m_lCalls.emplace_back("OpenPvPPanel"); }
    void OpenMapSelectPanel() override { m_lCalls.emplace_back("OpenMapSelectPanel"); }
    void OpenBanishPointPanel(int state) override { m_lCalls.push_back("OpenBanishPointPanel " + std::to_string(state)); }
    void OpenChallengeRewardPanel() override { m_lCalls.emplace_back("OpenChallengeRewardPanel"); }
    void OpenMissionPanel(bool isMission) override { m_lCalls.emplace_back(isMission ? "OpenMissionPanel 1" : "OpenMissionPanel 0"); }
    void ShowCollectionEventPanel() override { m_lCalls.emplace_back("ShowCollectionEventPanel"); }
    void ShowCollectionRewardPanel() override { m_lCalls.emplace_back("ShowCollectionRewardPanel"); }
    void OpenWorkshopPanel(bool isFirst) override { m_lCalls.emplace_back(isFirst ? "OpenWorkshopPanel 1" : "OpenWorkshopPanel 0"); }

    std::vector<std::string> m_lCalls;
};
