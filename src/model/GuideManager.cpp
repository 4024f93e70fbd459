/*
 * Finds guide rows by id and judges from the row count whether the guide is over.
 */
#include "model/GuideManager.h"

#include "data/FirstOf.h"

const GuideManager::GuideData* GuideManager::GetGuideData(std::int32_t id) const {
    return FirstOf(m_lGuideList, [&](const GuideData& row) { return row.m_iId == id; });
}

const GuideManager::GuideStepData* GuideManager::GetGuideStepData(std::int32_t id) const {
    return FirstOf(m_lGuideStep, [&](const GuideStepData& row) { return row.m_iId == id; });
}

bool GuideManager::IsGuideFinished(std::int32_t guideStep) const {
    // With 12 rows, step 12 is unfinished and 13 finished. The signed cast keeps a negative step
    // from comparing as a huge number.
    return guideStep > static_cast<std::int64_t>(m_lGuideStep.size());
}
