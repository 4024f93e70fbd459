#pragma once
// Live missions of the given kinds (reference 0, any map, a far target), so that a test reads what
// an answer counted of each kind.
#include <initializer_list>
#include <map>
#include <memory>

#include "model/MissionManager.h"
#include "model/PlayerManager.h"

class LiveMissions {
public:
    using Type = MissionManager::MissionType;

    LiveMissions(std::initializer_list<Type> types) {
        for (const Type type : types) {
            auto mission = std::make_shared<MissionManager::MissionData>();
            mission->m_iId = static_cast<std::int32_t>(type) + 1;
            mission->m_eMissionType = type;
            mission->m_iMissionRef = 1000;
            PlayerManager::GetInst().m_pMissionList.push_back(mission);
            m_missions.emplace(type, mission);
        }
    }
    // What was counted of that kind so far.
    std::int32_t operator[](Type type) const { return m_missions.at(type)->m_iProgress; }

private:
    std::map<Type, std::shared_ptr<MissionManager::MissionData>> m_missions;
};
