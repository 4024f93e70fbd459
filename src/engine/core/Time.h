#pragma once
// Read access to the frame clock that FrameLoop::Tick advances.
// Scaled time runs at TimeScale (0 stops it, and with it fixed steps and scaled waits);
// unscaled time is the real frame time. Inside a fixed step DeltaTime is FixedDeltaTime and
// Elapsed is the fixed-step clock.
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // At most this many fixed steps run in one frame; the rest of a slow frame's time is dropped
    // from the fixed clock, so a slow frame slows physics instead of piling up steps. DeltaTime
    // outside the fixed steps is the frame's whole scaled time.
    static constexpr int kMaxFixedSteps = 4;

    static float DeltaTime();
    // The frame's scaled time, also inside a fixed step (where DeltaTime is the step's).
    static float FrameDeltaTime();
    static float UnscaledDeltaTime();
    static double Elapsed();          // scaled seconds since the start (or the fixed clock in a step)
    static double UnscaledElapsed();  // real seconds since the start
    static float TimeScale();
    // Negative or not-a-number scales are refused with a warning.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static bool InFixedStep();
    // Frames begun so far; 1 during the first Tick.
    static std::uint64_t FrameCount();

private:
    friend class FrameLoop;
    friend class Tasks;
    friend class Wait;
    friend class Engine;
    struct State {
        float delta = 0, unscaledDelta = 0, scale = 1;
        double frameTime = 0, unscaledTime = 0, fixedTime = 0, accumulator = 0;
        bool inFixed = false;
        std::uint64_t frame = 0;
    };
    static State& S();
};

}  // namespace engine
