/*
 * Looks up stage records by linear search, returning pointers into the vector itself.
 */
#include "model/StageManager.h"

const StageManager::StageData* StageManager::GetStageById(std::int32_t id) const {
    for (const auto& stage : m_lStageDataList)
        if (stage.m_iId == id) return &stage;
    return nullptr;
}
