/*
 * Checks the clock both frozen at a set time, which moves only when told to and ends with its
 * scope, and running on the system's time.
 */
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>

using engine::WallClock;

TEST(WallClock, FakeTimeFreezesAdvancesAndRoundsSecondsDown) {
    {
        engine::ScopedFakeClock fake(1'600'000'000'999);
        EXPECT_TRUE(WallClock::IsFake());
        EXPECT_EQ(WallClock::NowSeconds(), 1'600'000'000);
        WallClock::AdvanceFake(1);
        EXPECT_EQ(WallClock::NowMilliseconds(), 1'600'000'001'000);
        EXPECT_EQ(WallClock::NowSeconds(), 1'600'000'001);
        WallClock::SetFake(-1);  // just before 1970
        // Rounding is towards the past: -1 ms is second -1, where plain integer division would
        // give 0.
        EXPECT_EQ(WallClock::NowSeconds(), -1);
    }
    EXPECT_FALSE(WallClock::IsFake());
}

TEST(WallClock, RealTimeIsTheSystemsUtcTime) {
    using namespace std::chrono;
    // Two readings of the system clock enclose the tested one, so no tolerance is needed.
    const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const int64_t now = WallClock::NowMilliseconds();
    const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}
