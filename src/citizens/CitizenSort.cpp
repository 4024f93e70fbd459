/*
 * Orders a citizen list by one numbered key. Sort first removes entries without a citizen or data,
 * because KeyCompare reads m_pData untested, and then turns the key's result round for the
 * direction. Equal citizens keep their collected order in both directions.
 */
#include "citizens/CitizenSort.h"

#include <algorithm>

namespace {

using Citizen = CitizenSort::Citizen;

// Compares rather than subtracts, so large values cannot overflow or be cut down to int.
int Compare(std::int64_t a, std::int64_t b) { return a > b ? 1 : (a < b ? -1 : 0); }

std::int64_t Ability(const Citizen& c) {
    return static_cast<std::int64_t>(c.GetCon()) + c.GetDex() + c.GetStr() + c.GetLuck();
}

// A against B before the direction: positive when A's key is the larger.
int KeyCompare(int key, const Citizen& a, const Citizen& b) {
    const CharacterManager& rules = CharacterManager::GetInst();
    switch (key) {
        case CitizenSort::kLevel: return Compare(a.GetExp(), b.GetExp());
        case CitizenSort::kName: return a.m_pData->m_strName.compare(b.m_pData->m_strName);
        case CitizenSort::kJob: return Compare(a.m_pData->m_iJobId, b.m_pData->m_iJobId);
        // The operands are swapped: rank 1 against rank 4 gives 1, so the lower rank counts as the
        // larger key.
        case CitizenSort::kState: return Compare(rules.GetNowCharacterStateRank(b), rules.GetNowCharacterStateRank(a));
        case CitizenSort::kHappiness: return Compare(rules.GetNowHappinessRate(a), rules.GetNowHappinessRate(b));
        case CitizenSort::kAbility: return Compare(Ability(a), Ability(b));
        case CitizenSort::kGrade: return Compare(a.m_pData->m_iRareType, b.m_pData->m_iRareType);
        default: return 0;
    }
}

}  // namespace

void CitizenSort::Sort(List& list, int key, int rank, int lastKey) {
    // Returns before the removal below, so with such a key empty entries stay in the list too.
    if (key < kLevel || key > lastKey) return;
    std::erase_if(list, [](const auto& c) { return !c || !c->m_pData; });
    const int factor = rank == kUp ? -1 : 1;
    std::stable_sort(list.begin(), list.end(), [key, factor](const auto& a, const auto& b) {
        const int c = KeyCompare(key, *a, *b);
        // Only the sign of c is used, as a string comparison may return other sizes. With kUp,
        // experience 500 against 300 gives c = 1 and -1 * 1 < 0, so 500 goes first; equal keys
        // give 0, hence false both ways, as a strict order needs.
        return factor * (c > 0 ? 1 : (c < 0 ? -1 : 0)) < 0;
    });
}

std::string_view CitizenSort::LabelKey(int key, int lastKey) {
    static constexpr std::string_view kKeys[] = {"LEVEL", "NAME", "JOB", "STATE", "HAPPINESS", "ABILITY", "CITIZEN_RARENESS"};
    // The kGrade test keeps the index inside the table even if lastKey is larger.
    if (key < kLevel || key > lastKey || key > kGrade) return "";
    return kKeys[key - 1];
}
