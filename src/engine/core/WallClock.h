#pragma once
// The UTC wall clock (time since 1970-01-01 00:00:00 UTC). Tests freeze it at a chosen time.
#include <cstdint>

namespace engine {

class WallClock {
public:
    static int64_t NowMilliseconds();
    // Whole seconds, rounded down.
    static int64_t NowSeconds();

    // Freezes the clock at the given time until UseReal; AdvanceFake moves the frozen time.
    static void SetFake(int64_t milliseconds);
    static void AdvanceFake(int64_t milliseconds);
    static void UseReal();
    static bool IsFake();
};

// Freezes the wall clock for the lifetime of the object.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(int64_t milliseconds) { WallClock::SetFake(milliseconds); }
    ~ScopedFakeClock() { WallClock::UseReal(); }
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
};

}  // namespace engine
