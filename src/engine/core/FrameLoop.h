#pragma once
// The frame loop. Tick runs exactly one frame; the app calls it once per displayed frame with the
// real time since the last one, tests call it with chosen steps.
//
// One frame, in order:
//   1. clocks advance (see Time); Start of components due for it;
//   2. fixed steps: for each 0.02 s of accumulated scaled time (at most Time::kMaxFixedSteps; the
//      time beyond them is dropped from the fixed clock, not from DeltaTime),
//      FixedUpdate hooks, then FixedUpdate callbacks, then the physics step (Rigidbody2D) and its
//      contact reports (PhysicsListener);
//   3. Update hooks, then Update callbacks;
//   4. task steps waiting on frames, seconds, conditions or operations;
//   5. LateUpdate hooks, then LateUpdate callbacks;
//   6. Render callbacks;
//   7. end of frame: task steps waiting for the end of the frame, EndOfFrame callbacks (a present
//      or overlay goes here), objects given to Destroy are destroyed, a queued scene load is applied.
// Callbacks added during a stage first run in the next frame's stage.
#include <functional>

namespace engine {

class GameObject;

class FrameLoop {
public:
    enum class Stage { FixedUpdate, Update, LateUpdate, Render, EndOfFrame };
    using Callback = std::function<void()>;

    // Returns an id for Remove. With an owner, the callback is dropped once the owner is destroyed.
    static int Add(Stage stage, Callback callback, GameObject* owner = nullptr);
    static void Remove(int id);

    // Runs one frame. A negative or not-a-number step counts as 0. Refused inside a frame.
    static void Tick(float unscaledDeltaTime);
    static bool InFrame();

    // The frame rate the app paces its frames to (60 unless set; values <= 0 give 60); the same
    // setting as Screen::TargetFrameRate.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // The physics step run at the end of each fixed step (stage 2 above); the physics world sets it
    // when it is first used. Kept by Reset.
    static void SetPhysicsStep(void (*step)());

private:
    friend class Engine;
    static void Reset();
};

}  // namespace engine
