#pragma once
// The rules of mutants and their cure: the cure state of a mutant in a cure-room slot with its
// step timer and ruby price, the first free cure-room slot for a waiting mutant, and the order of
// the mutant list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CharacterManager.h"
#include "model/RoomManager.h"

class MutationCureRules {
public:
    // Tested in this order: every step done, the running step's time passed, the step running.
    enum class CureState { Complete, Finished, Running };
    struct CureView {
        CureState state = CureState::Finished;
        std::int64_t secondsLeft = 0;  // while running, at least 1
        float slider = 0;              // the seconds left of the step's time
        std::int32_t price = 0;        // rubies to end the step now ("POLLUTION_CURE_ACCEL_...")
        std::int32_t missingStep = 0;  // the step number the cure-step table lacks, else 0
    };
    // A step the cure-step table lacks is a data error (the caller reports missingStep) and
    // counts as finished.
    static CureView CureOf(const CharacterManager::CharacterOwn& mutant, std::int64_t now);

    // The first open, unoccupied slot of the unlocked cure rooms (room type 3), floors in list
    // order and each floor's open slots in the order of its level row, that the room's slot rows
    // hold. None: why not.
    enum class NoSlot { None, NoCureRoom, AllFull };
    struct SlotPick {
        std::shared_ptr<RoomManager::RoomFloorData> floor;
        const RoomManager::RoomSlotData* slot = nullptr;
        NoSlot why = NoSlot::None;
    };
    static SlotPick FirstFreeCureSlot();
    // "CURE_SHELTER_UNLOCK" or "CURE_SHELTER_SLOT_LACK".
    static std::string NoSlotKey(NoSlot why);

    // LobbyScene_MutationListPanel::SortType and SortRank.
    enum class SortType { PollutionLevel = 1, Name = 2, Job = 3 };
    enum class SortRank { Up = 0, Down = 1 };
    // Up lists the largest key first (names in reverse text order), Down the smallest; a key
    // outside 1 to 3 leaves the list as it is. Equal keys keep their order.
    static void Sort(std::vector<std::shared_ptr<CharacterManager::CharacterOwn>>& list, SortType type, SortRank rank);
    // The menu label key of a sort key, or "" for another.
    static std::string SortLabelKey(SortType type);

    // The waiting mutants (grade 1) in the order of the waiting-outside list.
    static std::vector<std::shared_ptr<CharacterManager::CharacterOwn>> WaitingMutants();
};
