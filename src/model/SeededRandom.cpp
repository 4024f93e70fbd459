/*
 * Spreads the seed over the state array, then makes each draw by subtracting one state value from
 * another and storing the result over the first. Sample and both Range overloads take their
 * numbers from Next. They therefore share one state, and the order of calls decides what each call
 * returns.
 */
#include "model/SeededRandom.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace {

constexpr std::int32_t kMSeed = 161803398;
constexpr double kScale = 1.0 / 2147483647.0;

// a - b, wrapping as 32-bit signed arithmetic does.
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrapNegative(std::int32_t value) { return value < 0 ? value + SeededRandom::kMBig : value; }

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The absolute value of INT32_MIN does not fit in 32 bits, so kMBig takes its place. A seed
    // and its negative give the same sequence.
    const std::int32_t sub = seed == INT32_MIN ? kMBig : std::abs(seed);
    std::int32_t mj = kMSeed - sub;
    m_aSeedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 exactly
        // once: 21, 42, 8 and so on.
        const int ii = (21 * i) % 55;
        m_aSeedArray[ii] = mk;
        mk = WrapNegative(Minus(mj, mk));
        mj = m_aSeedArray[ii];
    }
    for (int k = 0; k < 4; ++k)
        for (int i = 1; i < 56; ++i) m_aSeedArray[i] = WrapNegative(Minus(m_aSeedArray[i], m_aSeedArray[1 + (i + 30) % 55]));
}

std::int32_t SeededRandom::Next() {
    // Both indices run from 1 to 55 and round again, keeping their distance in the ring.
    if (++m_iNext >= 56) m_iNext = 1;
    if (++m_iNextP >= 56) m_iNextP = 1;
    std::int32_t r = Minus(m_aSeedArray[m_iNext], m_aSeedArray[m_iNextP]);
    // Without this step Sample could reach 1.
    if (r == kMBig) --r;
    r = WrapNegative(r);
    m_aSeedArray[m_iNext] = r;
    return r;
}

double SeededRandom::Sample() { return Next() * kScale; }

std::int32_t SeededRandom::Range(std::int32_t min, std::int32_t max) {
    // Taken in 64 bits because max + 1 can overflow 32. For 1 to 6, n is 6 and a sample of 0.5
    // gives 3 + 1 = 4.
    const std::int64_t n = std::int64_t{max} + 1 - min;
    if (n < 0) {
        Next();
        engine::Log::Error("a seeded range whose maximum is below its minimum gives the minimum");
        return min;
    }
    if (n <= kMBig) return static_cast<std::int32_t>(Sample() * static_cast<double>(n)) + min;
    std::int32_t r1 = Next();
    if (Next() % 2 == 0) r1 = -r1;
    // r1 lies between -2147483646 and 2147483646, so the quotient starts at 0 and stays below 1.
    const double large = (r1 + 2147483646.0) / 4294967293.0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(large * static_cast<double>(n)) + min);
}

float SeededRandom::Range(float min, float max) {
    const float width = max - min;
    return static_cast<float>(Sample() * static_cast<double>(width)) + min;
}
