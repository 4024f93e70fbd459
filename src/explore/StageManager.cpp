/*
 * Keeps one StageManager, built at the first GetInst, and finds stage rows by linear search.
 */
#include "explore/StageManager.h"

StageManager& StageManager::GetInst() {
    if (!m_pInst) m_pInst = std::make_unique<StageManager>();
    return *m_pInst;
}

// References taken from GetInst earlier dangle after this.
void StageManager::Destroy() { m_pInst.reset(); }

const StageManager::StageData* StageManager::GetStageById(std::int32_t id) const {
    for (const auto& stage : m_lStageDataList)
        if (stage.m_iId == id) return &stage;
    return nullptr;
}
