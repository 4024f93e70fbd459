#pragma once
// The citizen sort of the citizen pickers: one key, no second key, a direction. Keys: Level 1
// (total experience), Name 2, Job 3, State 4 (state rank, the other way round), Happiness 5,
// Ability 6 (Con + Dex + Str + Luck with worn items), Grade 7 (rarity). Up lists the largest key
// first (names from Z to A, the smallest state rank first); Down the reverse. A key outside
// 1 to lastKey leaves the list in its collected order.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/CharacterManager.h"

class CitizenSort {
public:
    using Citizen = CharacterManager::CharacterOwn;
    using List = std::vector<std::shared_ptr<Citizen>>;

    static constexpr int kLevel = 1, kName = 2, kJob = 3, kState = 4, kHappiness = 5, kAbility = 6, kGrade = 7;
    static constexpr int kUp = 0, kDown = 1;

    static void Sort(List& list, int key, int rank, int lastKey);
    // The text key of the key's label ("LEVEL" ...), or "" outside 1 to lastKey.
    static std::string_view LabelKey(int key, int lastKey);
    // The direction button's sprite and text key.
    static std::string_view RankSprite(int rank) { return rank == kDown ? "invasion_button_down" : "invasion_button_up"; }
    static std::string_view RankLabelKey(int rank) {
        return rank == kDown ? "INVASION_CITIZEN_SORT_RANK_DOWN" : "INVASION_CITIZEN_SORT_RANK_UP";
    }
};
