/*
 * Keeps the clock values in one static State read by the getters. During a fixed step DeltaTime
 * and Elapsed switch to the fixed clock, while the frame and unscaled getters do not.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Time::State& Time::S() {
    static State state;
    return state;
}

float Time::DeltaTime() { return S().inFixed ? kFixedDeltaTime : S().delta; }
float Time::FrameDeltaTime() { return S().delta; }
float Time::UnscaledDeltaTime() { return S().unscaledDelta; }
double Time::Elapsed() { return S().inFixed ? S().fixedTime : S().frameTime; }
double Time::UnscaledElapsed() { return S().unscaledTime; }
float Time::TimeScale() { return S().scale; }
bool Time::InFixedStep() { return S().inFixed; }
std::uint64_t Time::FrameCount() { return S().frame; }

void Time::SetTimeScale(float scale) {
    // Written as a negated >= so that NaN is refused too; 0 is accepted.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Warning("time scale " + std::to_string(scale) + " refused; it must be a finite number >= 0");
        return;
    }
    S().scale = scale;
}

}  // namespace engine
