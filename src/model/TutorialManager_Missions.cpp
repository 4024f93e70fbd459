// TutorialManager: the sandbox's missions, picked from the tutorial's own copies of the table.
#include "model/TutorialManager.h"

std::shared_ptr<MissionManager::MissionData> TutorialManager::GetMissionData(int id) const {
    for (const auto& mission : m_lTutoMissionData)
        if (mission && mission->m_iId == id) return mission;
    return nullptr;
}

std::shared_ptr<MissionManager::MissionData> TutorialManager::PickRandomMission() const {
    return MissionManager::GetInst().PickRandomMissionOf([this](std::int32_t id) { return GetMissionData(id); });
}

std::shared_ptr<MissionManager::MissionData> TutorialManager::PickNextMission(int /*iCloseId*/) const { return PickRandomMission(); }
