#include "model/MissionManager.h"

#include <algorithm>

#include "model/PlayerManager.h"
#include "model/TutorialManager.h"

namespace {

template <class T>
void AppendOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void MissionManager::IncreaseActiveMissionData(MissionType type, std::int32_t refId, std::int32_t value, std::int32_t questId) {
    const TutorialManager* tutorial = TutorialManager::Existing();
    const bool tutorialRuns = tutorial && tutorial->isEnable();
    for (const auto& mission : PlayerManager::GetInst().m_pMissionList) {
        if (mission->m_eMissionType != type || mission->m_iMissionRefId != refId) continue;
        if (mission->m_iQuestId != 0 && mission->m_iQuestId != questId) continue;
        if (!mission->m_bCheckedComp) {
            mission->m_bCheckedProg = false;
            mission->m_iProgress += value;
            AppendOnce(m_pMissionProgressList, mission);
            const bool atTarget = mission->m_iProgress >= mission->m_iMissionRef;
            const bool reserve = mission->m_iServerType == 0 || ((mission->m_iServerType == 1 || mission->m_iServerType == 2) && atTarget);
            if (reserve && !tutorialRuns) {
                const auto it = std::find_if(m_pReservMissionList.begin(), m_pReservMissionList.end(),
                                             [&](const auto& entry) { return entry.first == mission->m_iId; });
                if (it == m_pReservMissionList.end()) {
                    m_pReservMissionList.emplace_back(mission->m_iId, mission->m_iProgress);
                } else {
                    it->second = mission->m_iProgress;
                }
            }
        }
        if (mission->m_iProgress >= mission->m_iMissionRef) AppendOnce(m_pMissionCompleteList, mission);
    }
}
