#pragma once
// A random generator that every client replays identically from the same seed: Knuth's subtractive
// generator over 55 state values, with 32-bit signed arithmetic that wraps. Each Range call takes
// one draw (a whole range wider than 2^31 - 1 takes two).
#include <array>
#include <cstdint>

class SeededRandom {
public:
    static constexpr std::int32_t kMBig = 2147483647;

    explicit SeededRandom(std::int32_t seed);

    // The next draw, in [0, kMBig).
    std::int32_t Next();
    // The next draw times the double nearest to 1 / kMBig: in [0, 1).
    double Sample();
    // An integer from min to max, both included; min (after one draw, with an error line) when
    // max < min - 1.
    std::int32_t Range(std::int32_t min, std::int32_t max);
    // A float from min to max: the sample times the single-precision width, rounded to single
    // precision, plus min.
    float Range(float min, float max);

private:
    std::array<std::int32_t, 56> m_aSeedArray{};  // index 0 unused
    int m_iNext = 0;
    int m_iNextP = 21;
};
