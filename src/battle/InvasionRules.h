#pragma once
// The rules of an invasion battle that stand without the scene: how many defenders have fallen for
// a team's pool, the timing grade of a touch on the buff bar and which citizens a lost battle
// exhausts. Draws go through InvasionDraws.
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/IntGrid.h"
#include "model/CharacterManager.h"

class InvasionRules {
public:
    using Citizens = CharacterManager::CharacterList;

    // The units of a team of count units (fallen ones included) that must have fallen while its
    // pool holds nowDp of maxDp: count - trunc(nowDp / maxDp x count) - 1, so that
    // trunc(ratio x count) + 1 stand while the pool is not empty; all of them at 0.
    static int FallenTarget(std::int64_t nowDp, std::int64_t maxDp, int count);

    // The timing grade of a touch d = |icon x - marker x| / the bar's touch scale; each bound
    // holds its value: <= 0.1, 0.3, 0.5, 0.8, and greater.
    enum class Grade { Duskhollow, Great, Nice, Good, Bad };
    static Grade GradeOf(float d);
    static std::string_view GradeSprite(Grade grade);

    // The buff kinds of the bar (1 attack, 2 evasion, 3 awaken, 4 stun).
    static constexpr int kBuffAttack = 1, kBuffEvasion = 2, kBuffAwaken = 3, kBuffStun = 4;
    // A kind's icon sprite; empty outside 1 to 4.
    static std::string_view BuffSprite(int kind);

    // ---- The penalty of a lost battle ----
    // The serials, in list order, of the citizens (grade 2) that do not rest in an HP-recovery
    // room (type 1): working in another room or in none. A citizen's floor is the one whose slots
    // hold it among the floors the lobby was entered with.
    static std::vector<std::int32_t> PenaltyCandidates(const Citizens& characters);
    // The citizens a lost battle exhausts: none unless the characters (mutants too) are more than
    // maxCount; else n is a weighted pick of the [count, weight] rows of rates, and n distinct
    // candidates are drawn one at a time over those left, or all of them when n reaches their count.
    static std::vector<std::int32_t> DrawPenalty(const Citizens& characters, std::int32_t maxCount, const IntGrid& rates);
    // The value of a weighted [value, weight] row, drawn from 1 to the sum of the weights.
    static std::int32_t WeightedPick(const IntGrid& rows);
};
