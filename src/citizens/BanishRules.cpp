/*
 * Works out banish point figures and, from the player's waiting list, who is banished and whether
 * to warn first. It reads the list and changes nothing.
 */
#include "citizens/BanishRules.h"

#include <algorithm>

#include "model/CharacterManager.h"
#include "model/PlayerManager.h"

namespace {

// Entries that are null or lack base data never match, and an empty list asks for no warning.
template <class P>
bool AnyWaiting(P p) {
    const auto& waiting = PlayerManager::GetInst().m_lWaitCharacterList;
    return std::any_of(waiting.begin(), waiting.end(), [&](const auto& own) { return own && own->m_pData && p(*own->m_pData); });
}

}  // namespace

// 250 points at a cost of 100 pay for 2 draws.
std::int64_t BanishRules::Draws(std::int64_t points, std::int64_t drawCost) { return drawCost > 0 ? points / drawCost : 0; }

float BanishRules::Fill(std::int64_t points, std::int64_t max) {
    // Not capped: points above max give more than 1.
    return max > 0 ? static_cast<float>(static_cast<double>(points) / static_cast<double>(max)) : 0.0f;
}

std::vector<std::int32_t> BanishRules::WaitingSerials(std::int32_t grade) {
    std::vector<std::int32_t> srls;
    for (const auto& waiting : PlayerManager::GetInst().m_lWaitCharacterList)
        if (waiting && waiting->m_pData && waiting->m_pData->m_iGrade == grade) srls.push_back(waiting->m_iId);
    return srls;
}

bool BanishRules::AllCitizensNeedWarning() {
    return AnyWaiting([](const CharacterManager::CharacterBaseData& d) { return d.m_iRareType > 1; });
}

bool BanishRules::AllMutantsNeedWarning() {
    return AnyWaiting([](const CharacterManager::CharacterBaseData& d) { return d.m_iStartPollutionLevel > 2; });
}
