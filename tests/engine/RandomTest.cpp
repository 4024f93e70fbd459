/*
 * Seeds the generator shared through static calls, then draws from it and checks the results.
 * Tests seed it before drawing, so their outcomes do not depend on which test ran earlier. Integer
 * ranges are half open, while float ranges may return either bound and accept them swapped.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

using engine::Random;

TEST(Random, SeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Range(0.0f, 1.0f));
        }
        return out;
    };
    Random::Seed(42);
    const auto a = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), a);
    Random::Seed(43);
    EXPECT_NE(draw(), a);
    Random::Reseed();
}

TEST(Random, IntegerRangeExcludesTheMaximumAndCoversTheRest) {
    Random::Seed(7);
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i) ++seen[Random::Range(-2, 4)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 3);
    // Six values share 6000 draws, so 1000 are expected for each; the spread is about 29, which
    // makes 150 a wide margin.
    for (const auto& [v, n] : seen) EXPECT_NEAR(n, 1000, 150) << v;

    struct Case {
        int min, max;
    };
    // Case{5, 6} can only give 5, and an empty or reversed range gives min. INT_MIN to INT_MAX
    // spans more than an int can hold.
    for (const Case c : {Case{5, 6}, Case{5, 5}, Case{9, 3}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX}}) {
        for (int i = 0; i < 200; ++i) {
            const int v = Random::Range(c.min, c.max);
            if (c.max <= c.min) {
                EXPECT_EQ(v, c.min);
            } else {
                EXPECT_GE(v, c.min);
                EXPECT_LT(v, c.max);
            }
        }
    }
}

TEST(Random, FloatRangeStaysWithinBothBoundsInEitherOrder) {
    Random::Seed(11);
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = Random::Range(3.0f, -3.0f);
        ASSERT_GE(r, -3.0f);
        ASSERT_LE(r, 3.0f);
    }
    EXPECT_LT(lo, 0.26f);
    EXPECT_GT(hi, 0.74f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}
