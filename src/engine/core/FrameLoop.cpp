/*
 * Runs a frame by stepping the clocks and then calling component hooks, registered callbacks and
 * task steps in a fixed order. Callbacks live in one list for all stages, and each stage picks its
 * own from a copy of it. Removal only marks an entry, and Tick sweeps marked entries out at the
 * end of the frame. Each callback runs inside ExceptionReport::Guard, so one that throws does not
 * stop the rest.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {

constexpr double kStepSlack = 1e-6;  // so that 0.02 s of float frame steps makes one fixed step
constexpr int kDefaultFrameRate = 60;

// Shared between the list and the copies that RunCallbacks walks, so a mark set through one is
// seen through the other.
struct CallbackEntry {
    int id;
    FrameLoop::Stage stage;
    FrameLoop::Callback callback;
    // Tells a callback that never had an owner from one whose owner is gone; the weak reference is
    // empty in both cases.
    bool owned;
    WeakRef<GameObject> owner;
    bool removed = false;
};

struct LoopState {
    std::vector<std::shared_ptr<CallbackEntry>> callbacks;
    int nextId = 1;
    bool inFrame = false;
};

// Allocated once and never freed, so it stays usable while other statics are being destroyed.
LoopState& S() {
    static LoopState* state = new LoopState;
    return *state;
}

void (*g_physicsStep)() = nullptr;  // kept by Reset

const char* StageName(FrameLoop::Stage stage) {
    switch (stage) {
        case FrameLoop::Stage::FixedUpdate: return "FixedUpdate";
        case FrameLoop::Stage::Update: return "Update";
        case FrameLoop::Stage::LateUpdate: return "LateUpdate";
        case FrameLoop::Stage::Render: return "Render";
        case FrameLoop::Stage::EndOfFrame: return "EndOfFrame";
    }
    return "frame";
}

void RunCallbacks(FrameLoop::Stage stage) {
    // A callback added during a stage waits for that stage's next run, which for FixedUpdate can
    // be the next step of the same frame. One removed during the stage is skipped if its turn has
    // not come.
    const auto due = S().callbacks;  // callbacks may add or remove callbacks
    for (const auto& entry : due) {
        if (entry->removed || entry->stage != stage) continue;
        if (entry->owned && !entry->owner) {
            entry->removed = true;
            continue;
        }
        detail::BusyScope busy;
        ExceptionReport::Guard(std::string(StageName(stage)) + " callback", entry->callback);
    }
}

}  // namespace

int FrameLoop::Add(Stage stage, Callback callback, GameObject* owner) {
    LoopState& s = S();
    // Ids start at 1, so 0 tells the caller that nothing was added.
    if (!callback) return 0;
    const int id = s.nextId++;
    s.callbacks.push_back(std::make_shared<CallbackEntry>(
        CallbackEntry{id, stage, std::move(callback), owner != nullptr, WeakRef<GameObject>(owner)}));
    return id;
}

void FrameLoop::Remove(int id) {
    for (const auto& entry : S().callbacks) {
        if (entry->id == id) entry->removed = true;
    }
}

bool FrameLoop::InFrame() { return S().inFrame; }

void FrameLoop::SetTargetFrameRate(int framesPerSecond) { Screen::SetTargetFrameRate(framesPerSecond); }

int FrameLoop::TargetFrameRate() { return Screen::TargetFrameRate(); }

void FrameLoop::Tick(float unscaledDeltaTime) {
    LoopState& s = S();
    if (s.inFrame) {
        Log::Error("FrameLoop::Tick called inside a frame; ignored");
        return;
    }
    s.inFrame = true;
    Time::State& t = Time::S();
    detail::World& world = detail::World::Get();

    // A bad step still runs a full frame, only with no time passing.
    const float dt = unscaledDeltaTime >= 0 && std::isfinite(unscaledDeltaTime) ? unscaledDeltaTime : 0.0f;
    ++t.frame;
    t.unscaledDelta = dt;
    t.unscaledTime += dt;
    t.delta = dt * t.scale;
    t.frameTime += t.delta;

    world.RunHook(detail::Hook::Start);

    t.accumulator += t.delta;
    int steps = 0;
    // With 0.05 s gathered and a step of 0.02 s, two steps run and 0.01 s stays for later frames.
    // The step limit keeps one long frame from causing a long run of fixed steps.
    while (t.accumulator + kStepSlack >= Time::kFixedDeltaTime && steps < Time::kMaxFixedSteps) {
        t.accumulator -= Time::kFixedDeltaTime;
        ++steps;
        t.fixedTime += Time::kFixedDeltaTime;
        t.inFixed = true;
        world.RunHook(detail::Hook::FixedUpdate);
        RunCallbacks(Stage::FixedUpdate);
        if (g_physicsStep) g_physicsStep();
        t.inFixed = false;
    }
    // The slack can let a step start slightly early and leave a tiny negative rest; hitting the
    // step limit can leave a full step or more. Both are set to zero.
    if (t.accumulator < 0 || t.accumulator >= Time::kFixedDeltaTime) t.accumulator = 0;  // dropped, not caught up

    world.RunHook(detail::Hook::Update);
    RunCallbacks(Stage::Update);
    Tasks::RunStage(Tasks::Stage::Frame);
    world.RunHook(detail::Hook::LateUpdate);
    RunCallbacks(Stage::LateUpdate);
    RunCallbacks(Stage::Render);

    Tasks::RunStage(Tasks::Stage::EndOfFrame);
    RunCallbacks(Stage::EndOfFrame);
    world.FlushDestroys();
    SceneManager::ApplyPending();

    world.FreeGraveyard();
    Tasks::Compact();
    // Entries go only now, when no stage of this frame is left to run.
    std::erase_if(s.callbacks, [](const auto& entry) { return entry->removed; });
    s.inFrame = false;
}

void FrameLoop::SetPhysicsStep(void (*step)()) { g_physicsStep = step; }

// nextId is left as it is, so an id from before the reset cannot remove a callback added after it.
void FrameLoop::Reset() {
    LoopState& s = S();
    s.callbacks.clear();
    s.inFrame = false;
    Screen::SetTargetFrameRate(kDefaultFrameRate);
}

}  // namespace engine
