/*
 * Answers the cure panel's questions from the character, room and player managers, read afresh on
 * each call, and keeps no state of its own. WaitingMutants gathers the list that Sort then orders
 * in place. FirstFreeCureSlot finds where a mutant can be put, with a reason that NoSlotKey turns
 * into a text key when there is no place. CureOf works out the state of one already in a slot from
 * its start time and the caller's clock.
 */
#include "citizens/MutationCureRules.h"

#include <algorithm>

#include "citizens/RubyAccel.h"
#include "model/PlayerManager.h"

namespace {

using Own = CharacterManager::CharacterOwn;

// The sign of a against b times factor: 1 sorts ascending, -1 descending. Compare(5, 3, -1) gives
// -1, so the 5 comes first. Comparing instead of subtracting cannot overflow.
int Compare(std::int64_t a, std::int64_t b, int factor) { return a > b ? factor : a < b ? -factor : 0; }

}  // namespace

MutationCureRules::CureView MutationCureRules::CureOf(const Own& mutant, std::int64_t now) {
    const CharacterManager& characters = CharacterManager::GetInst();
    // Tested before the step lookup, so a mutant with every step done is not reported as lacking
    // the step after its last.
    if (characters.GetIsCureComplete(mutant)) return {.state = CureState::Complete};
    const std::int32_t step = mutant.m_iCureCount + 1;
    const CharacterManager::MutationCureData* row = characters.GetMutationCureData(step);
    if (!row) return {.state = CureState::Finished, .missingStep = step};
    // With a cure time of 600 and a start at 1000, now = 1600 is finished and now = 1599 leaves 1
    // second. For a start not after now, getting past this test also means the cure time is above
    // 0, which the slider's division below needs.
    if (now - mutant.m_iSlotStartTime >= row->m_iCureTime) return {.state = CureState::Finished};
    CureView view{.state = CureState::Running};
    view.secondsLeft = row->m_iCureTime + mutant.m_iSlotStartTime - now;
    view.slider = static_cast<float>(view.secondsLeft) / static_cast<float>(row->m_iCureTime);
    view.price = RubyAccel::Price("POLLUTION_CURE_ACCEL_RUBY", "POLLUTION_CURE_ACCEL_SECOND", view.secondsLeft);
    return view;
}

MutationCureRules::SlotPick MutationCureRules::FirstFreeCureSlot() {
    const RoomManager& rooms = RoomManager::GetInst();
    bool cureRoom = false;
    for (const auto& floor : rooms.m_lRoomFloorData) {
        if (!floor || floor->m_isLock) continue;
        const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
        if (!room || room->m_iType != RoomManager::kTypeCure) continue;
        // Set before the level and slot checks: an unlocked cure room that yields no slot is
        // answered with AllFull, and NoCureRoom is left for when no such room exists.
        cureRoom = true;
        const RoomManager::RoomLevelData* level = rooms.GetRoomNowLevelData(*floor);
        if (!level) continue;
        const auto free = std::find_if(level->m_aSlot.begin(), level->m_aSlot.end(),
                                       [&](std::int32_t slot) { return !floor->m_dWorkSlotList.contains(slot); });
        if (free == level->m_aSlot.end()) continue;
        const auto* slots = rooms.GetRoomSlotData(floor->m_iShelterRoomId);
        if (!slots) continue;
        const auto row = std::find_if(slots->begin(), slots->end(), [&](const auto& s) { return s.m_iSlot == *free; });
        // The slot points into the room manager's own rows and is not a copy, so it is good only
        // as long as those rows stay in place.
        if (row != slots->end()) return {.floor = floor, .slot = &*row, .why = NoSlot::None};
    }
    return {.floor = nullptr, .slot = nullptr, .why = cureRoom ? NoSlot::AllFull : NoSlot::NoCureRoom};
}

std::string MutationCureRules::NoSlotKey(NoSlot why) {
    return why == NoSlot::AllFull ? "CURE_SHELTER_SLOT_LACK" : "CURE_SHELTER_UNLOCK";
}

void MutationCureRules::Sort(std::vector<std::shared_ptr<Own>>& list, SortType type, SortRank rank) {
    const int factor = rank == SortRank::Up ? -1 : 1;
    // Reads m_pData without a check, so each entry that is not null must have its data; lists from
    // WaitingMutants do.
    const auto compare = [type, factor](const std::shared_ptr<Own>& a, const std::shared_ptr<Own>& b) {
        switch (type) {
            case SortType::PollutionLevel:
                return Compare(a->m_pData->m_iStartPollutionLevel, b->m_pData->m_iStartPollutionLevel, factor);
            case SortType::Name: {
                // Only the sign of a string comparison has a meaning, so it is compared with 0 to
                // bring in the factor.
                const int text = a->m_pData->m_strName.compare(b->m_pData->m_strName);
                return Compare(text, 0, factor);
            }
            case SortType::Job: return Compare(a->m_pData->m_iJobId, b->m_pData->m_iJobId, factor);
        }
        return 0;
    };
    // Leaves before the erase below, so an unknown key keeps even the null entries.
    if (type != SortType::PollutionLevel && type != SortType::Name && type != SortType::Job) return;
    std::erase(list, nullptr);
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
}

std::string MutationCureRules::SortLabelKey(SortType type) {
    switch (type) {
        case SortType::PollutionLevel: return "POLLUTION_LEVEL";
        case SortType::Name: return "NAME";
        case SortType::Job: return "JOB";
    }
    return "";
}

std::vector<std::shared_ptr<Own>> MutationCureRules::WaitingMutants() {
    std::vector<std::shared_ptr<Own>> list;
    for (const auto& waiting : PlayerManager::GetInst().m_lWaitCharacterList)
        if (waiting && waiting->m_pData && waiting->m_pData->m_iGrade == CharacterManager::kGradeMutant) list.push_back(waiting);
    return list;
}
