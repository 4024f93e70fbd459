#pragma once
// What the mission answers ask of the lobby's mission panel and alarm bar. The component that
// builds the panel implements it on "SceneController" (found with SceneController::Find); until
// then the answers skip these steps.
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "model/MissionManager.h"

class LobbyMissionSteps {
public:
    // One shown row of the panel's mission grid: its mission (m_pMissionData), the world
    // position of its child "Reward", and the row's object (the tutorial frees its "CompleteBtn").
    struct Row {
        std::shared_ptr<MissionManager::MissionData> mission;
        engine::Vector3 reward;
        engine::GameObject* object = nullptr;
    };

    virtual ~LobbyMissionSteps() = default;

    // The first row under m_pMissionGrid, in child order, whose mission has that id; none when no
    // shown row has it.
    virtual std::optional<Row> MissionRow(std::int32_t missionId) const = 0;
    // LobbyScene_Controller::OpenMissionPanel: on its mission tab when isMission, else guides.
    virtual void OpenMissionPanel(bool isMission) = 0;
    // The alarm bar's check of completed missions (LobbyScene_Alarm::CompleteMissionCheck).
    virtual void CompleteMissionCheck() = 0;
};
