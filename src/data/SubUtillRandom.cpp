// SubUtill's random picks: weighted tables and move directions.
#include "data/SubUtill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Random.h"

namespace {

// A row is {value, weight}; one without a second element weighs 0 and leaves the roll as it was.
std::int64_t Weight(std::span<const std::int32_t> row) { return row.size() > 1 ? row[1] : 0; }

}  // namespace

std::int32_t SubUtill::GetTwoArrayRandomValue(const IntTwoArray& array) {
    std::int64_t sum = 0;
    for (const auto& row : array) sum += Weight(row);
    // r in [1, sum]; 1 when the sum is 0 or less.
    const int top = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max() - 1));
    // The cap of max - 1 on top keeps top + 1 from overflowing int.
    return GetTwoArrayValueByRoll(array, engine::Random::Range(1, top + 1));
}

std::int32_t SubUtill::GetTwoArrayValueByRoll(const IntTwoArray& array, std::int64_t roll) {
    for (const auto& row : array) {
        // With rows {10, 30} and {20, 70}, roll 30 falls to 0 at the first row and gives 10; roll
        // 31 leaves 1, then -69, and gives 20.
        roll -= Weight(row);
        if (roll <= 0) return row.empty() ? 0 : row[0];
    }
    // Reached when the table is empty or the roll is larger than the weights together.
    return 0;
}

engine::Vector2 SubUtill::GetRandomMoveDir() {
    const double radians = engine::Random::Range(0, 361) * std::numbers::pi / 180.0;
    // A unit vector turned from +y: 0 degrees gives (0, 1) and 90 degrees gives (-1, 0).
    return {static_cast<float>(-std::sin(radians)), static_cast<float>(std::cos(radians))};
}
