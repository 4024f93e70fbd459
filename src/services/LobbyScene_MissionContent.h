#pragma once
// One row of the mission panel's mission tab (layout "ui/MissionContent"): the mission's
// description, its map, its progress against the target, the change control "CloseBtn" while it
// runs and the collect control "CompleteBtn" once it is reached, and its reward ("Reward" on the
// row and under "CompleteBtn", each with a "Label").
//
// Named children: "MissionName", "Place", "ProgressBar/Progress" (slider), "ProgressBar/Label",
// "CloseBtn", "CompleteBtn", "Reward", "Reward/Label", "CompleteBtn/Reward",
// "CompleteBtn/Reward/Label".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "model/MissionManager.h"

class LobbyScene_MissionContent : public engine::Cloneable<LobbyScene_MissionContent> {
public:
    static constexpr std::string_view kGoldIcon = "lobby_icon_gold";
    // The tutorial step whose row's "CompleteBtn" collects the tutorial's mission.
    static constexpr int kTutorialStep = 2400;

    static void RegisterLayout();

    // Keeps the mission and draws it.
    void Init(std::shared_ptr<MissionManager::MissionData> data);
    // "CloseBtn": the change confirmation, free once a day, else for "MISSION_CHANGE_RUBY" rubies.
    void ChangeMission();
    // "CompleteBtn": a reached mission collected ("mission/updates"), or in the tutorial locally.
    void OnClickComplete();

    // The ruby price of a paid change.
    static std::int32_t ChangePrice();

    std::shared_ptr<MissionManager::MissionData> m_pMissionData;

protected:
    void Awake() override;

private:
    // The tutorial's collection: the reward paid into the gold and a tutorial mission in the
    // mission's place, with no request.
    void CompleteInTutorial();

    // The reward widgets as the layout has them, put back for a reward other than gold (a row
    // drawn with a gold reward before).
    struct RewardLook {
        std::string_view path;
        std::string sprite;
        std::string label;
    };
    std::vector<RewardLook> m_lTemplateRewards;
};
