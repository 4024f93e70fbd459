/*
 * Reads UTC time from the system clock unless a frozen value is set, in which case every read, in
 * seconds too, comes from that value.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <optional>

namespace engine {
namespace {

std::optional<int64_t>& Fake() {
    static std::optional<int64_t> fake;
    return fake;
}

}  // namespace

int64_t WallClock::NowMilliseconds() {
    if (Fake()) return *Fake();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::NowSeconds() {
    const int64_t ms = NowMilliseconds();
    // Plain division would round toward zero: -1500 ms gives -(2499 / 1000) = -2, not -1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void WallClock::SetFake(int64_t milliseconds) { Fake() = milliseconds; }

void WallClock::AdvanceFake(int64_t milliseconds) {
    if (Fake()) *Fake() += milliseconds;
}

void WallClock::UseReal() { Fake().reset(); }

bool WallClock::IsFake() { return Fake().has_value(); }

}  // namespace engine
