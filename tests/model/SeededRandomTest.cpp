// The raid's seeded generator: the exact draws of known seeds, the replay of a seed through the PvP
// state, and the integer range's edges (maximum included, one draw per call, wide ranges).
#include "model/SeededRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "model/PvPManager.h"
#include "support/GameReset.h"

TEST(SeededRandom, KnownSeedsGiveTheirExactDraws) {
    SeededRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);

    SeededRandom ints(100000);
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(ints.Range(1, 100));
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{26, 68, 57, 86, 79}));

    SeededRandom floats(100000);
    EXPECT_NEAR(floats.Range(-0.4f, 0.4f), -0.19387f, 1e-5);
    EXPECT_NEAR(floats.Range(-0.4f, 0.4f), 0.14327f, 1e-5);
    EXPECT_NEAR(floats.Range(-0.4f, 0.4f), 0.05366f, 1e-5);

    // A negative seed counts as its absolute value; the lowest int as the highest.
    for (const auto& [seed, same] : {std::pair{-100000, 100000}, std::pair{INT_MIN, INT_MAX}}) {
        SeededRandom a(seed), b(same);
        for (int i = 0; i < 60; ++i) ASSERT_EQ(a.Next(), b.Next()) << seed;
    }
}

TEST(SeededRandom, TheSameSeedReplaysEveryDrawThroughThePvPState) {
    ResetGame();
    PvPManager& pvp = PvPManager::GetInst();
    auto raid = [&] {
        std::vector<double> out;
        for (int i = 0; i < 200; ++i) {
            out.push_back(pvp.RandomRange(0, 99));
            out.push_back(pvp.RandomRange(-1.5f, 2.5f));
        }
        return out;
    };
    pvp.SetSeed(654321);
    EXPECT_EQ(pvp.GetSeed(), 654321);
    const auto first = raid();
    pvp.SetSeed(654321);  // a new generator: the old one's position is gone
    EXPECT_EQ(raid(), first);
    pvp.SetSeed(654322);
    EXPECT_NE(raid(), first);
    ResetGame();
}

TEST(SeededRandom, IntegerRangeIncludesItsMaximumAndTakesOneDrawEachCall) {
    SeededRandom random(7);
    std::map<std::int32_t, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[random.Range(0, 2)];
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 2);
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, 1000, 120) << value;

    // A range of one value (or, max = min - 1, of none) still takes its draw.
    SeededRandom a(99), b(99);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 4), 5);
    b.Next();
    b.Next();
    EXPECT_EQ(a.Next(), b.Next());

    struct Case {
        std::int32_t min, max;
    };
    for (const Case c : {Case{INT_MIN, INT_MAX - 1}, Case{-1, INT_MAX}, Case{INT_MAX - 1, INT_MAX}, Case{INT_MIN, INT_MIN}}) {
        for (int i = 0; i < 200; ++i) {
            const std::int32_t v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LE(v, c.max) << c.min << ".." << c.max;
        }
    }
}
