#include "model/InvasionManager.h"

InvasionManager::OccupationData* InvasionManager::GetOccupationData(std::int32_t id) {
    for (auto& occupation : m_lOccupationDataList)
        if (occupation.m_iId == id) return &occupation;
    return nullptr;
}
