/*
 * Works on the list of occupation areas: finds one by id, derives the next area to take, and
 * applies the end of a battle. The result and the penalties come from the request, the rewards
 * from the answer. The chosen area must be set in m_pNowSelectOccupation beforehand.
 */
#include "model/InvasionManager.h"

#include <algorithm>

#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"

// The pointer leads into the vector, so it must not be kept across a table reload.
InvasionManager::OccupationData* InvasionManager::GetOccupationData(std::int32_t id) {
    for (auto& occupation : m_lOccupationDataList)
        if (occupation.m_iId == id) return &occupation;
    return nullptr;
}

std::int32_t InvasionManager::GetNowActiveOccupation() const {
    std::int32_t last = 0;
    for (const auto& occupation : m_lOccupationDataList)
        if (occupation.m_isClear) last = occupation.m_iId;
    // Gaps do not count: with areas 1, 2 and 4 cleared in that order, the result is 5.
    return last + 1;
}

void InvasionManager::ParseOccupationEndData(const TovikJson::JsonObjectCollection& data,
                                             const platform::JsonMap& request) {
    using TovikJson::JsonRead;
    // A missing "isClear" counts as a loss, so the penalties below apply.
    const bool isClear = JsonRead::Bool(request, "isClear").value_or(false);
    if (OccupationData* area = GetOccupationData(m_pNowSelectOccupation))
        area->m_isClear = isClear;
    else
        engine::Log::Warning("occupation/captureEnd: no area " + std::to_string(m_pNowSelectOccupation) + " is chosen");
    // Stands before the return for a win, so both outcomes can bring rewards.
    if (JsonRead::MapOf(data).Contains("rewards")) {
        m_isInvasionGetReward = true;
        RewardManager::GetInst().ParseRewardData(data, "rewards");
    }
    if (isClear) return;
    std::vector<std::int32_t> penalised;
    if (const auto list = JsonRead::List(request, "penaltySrls")) {
        for (const platform::JsonValue& value : *list)
            if (const auto srl = JsonRead::ToInt(value)) penalised.push_back(*srl);
    }
    for (const auto& own : PlayerManager::GetInst().m_lCharacterList) {
        if (!own || !own->m_pData || own->m_pData->m_iGrade != CharacterManager::kGradeCitizen) continue;
        if (std::find(penalised.begin(), penalised.end(), own->m_iId) == penalised.end()) continue;
        own->m_iHp = 1;
        own->m_iRp = 0;
    }
}
