#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

// Unbiased integer in [0, s) for s >= 1, the same on every standard library.
uint32_t Below(uint32_t s) {
    auto& gen = Generator();
    const uint32_t limit = static_cast<uint32_t>(0x100000000ull - 0x100000000ull % s);  // 0 means no rejection
    for (;;) {
        const uint32_t r = static_cast<uint32_t>(gen());
        if (limit == 0 || r < limit) return r % s;
    }
}

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

float Random::Range(float min, float max) {
    constexpr uint32_t kSteps = (1u << 24) - 1;  // float's mantissa: every step is distinct in [0, 1]
    const float t = static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
    const float v = min + (max - min) * t;
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

void Random::Reseed() { Generator().seed(std::random_device{}()); }

}  // namespace engine
