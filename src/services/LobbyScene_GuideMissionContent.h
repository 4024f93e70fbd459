#pragma once
// One row of the mission panel's guide tab (the panel's template "GuideMission/Templates/
// GuideMissionContent"): the guide step's title, its illustration (a copy of "ui/Guide_" + the
// step id at (0, -30)), its reward, the reward control "RewardBtn" for the current step once its
// goal is reached ("New" marks it), and "LockBack" over a passed step ("COMPLETE") or a later one
// ("NEXT_GUIDE_MISSION").
//
// Named children: "Title", "Sprite", "RewardValue", "RewardBtn", "LockBack" with its "Label",
// "New".
#include <string_view>

#include "engine/core/Component.h"
#include "model/GuideManager.h"

class LobbyScene_GuideMissionContent : public engine::Cloneable<LobbyScene_GuideMissionContent> {
public:
    static constexpr std::string_view kIllustrationPrefix = "ui/Guide_";

    static void RegisterLayout();

    // Keeps the step and draws the row against the player's guide step.
    void Init(const GuideManager::GuideStepData& guideMission);
    // "RewardBtn": "lobby/rewardTutorial" for the current step once its goal is reached; else
    // nothing.
    void GetReward();

    GuideManager::GuideStepData m_pGuideStepData;

protected:
    void Awake() override;
};
