#pragma once
// The rules of banishment and banish points: the draws the points pay for and the gauge's fill
// (a constant of 0 gives 0), the waiting characters banished all at once and when banishing them
// asks a second time.
#include <cstdint>
#include <vector>

class BanishRules {
public:
    // Points divided by "GACHA_BANISH_POINT", truncated.
    static std::int64_t Draws(std::int64_t points, std::int64_t drawCost);
    // Points divided by "MAX_BANISH_POINT".
    static float Fill(std::int64_t points, std::int64_t max);
    // The serials of the waiting characters of that grade, in waiting-list order.
    static std::vector<std::int32_t> WaitingSerials(std::int32_t grade);
    // Banishing every waiting citizen asks again when any waiting character (mutants too) is
    // rarer than normal; every waiting mutant, when any waiting character's start pollution level
    // is above 2.
    static bool AllCitizensNeedWarning();
    static bool AllMutantsNeedWarning();
};
