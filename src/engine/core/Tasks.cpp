/*
 * Drives coroutines by keeping a TaskEntry for each started task. Start steps the coroutine once;
 * when it awaits a Wait, await_suspend writes the handle to resume and the wake-up condition into
 * the entry, and RunStage later steps the entries whose condition holds. Finish destroys the
 * coroutine frames but leaves the entry listed until Compact, so index loops and raw TaskEntry
 * pointers survive tasks that start or stop others while they run.
 */
#include "engine/core/Tasks.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/detail/TaskEntry.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {

using detail::TaskEntry;
using detail::WaitKind;

constexpr double kTimeSlack = 1e-6;  // float frame times summed against a target

struct TaskState {
    std::vector<std::unique_ptr<TaskEntry>> entries;
    std::unordered_map<std::uint64_t, TaskEntry*> byId;
    std::uint64_t nextId = 1;
    std::uint64_t endSerial = 0;  // end-of-frame stages begun
};

TaskState& S() {
    static TaskState* state = new TaskState;  // frames of tasks alive at exit stay reachable
    return *state;
}

TaskEntry* Lookup(TaskHandle handle) {
    const auto it = S().byId.find(handle.id);
    return it == S().byId.end() ? nullptr : it->second;
}

// The finished mark is set first because destroying the frames runs destructors of task locals,
// which may call back into Stop; a second Finish then returns at once.
void Finish(TaskEntry* e) {
    if (e->finished) return;
    e->finished = true;
    e->wait = WaitKind::None;
    e->condition = {};
    e->operation.reset();
    detail::BusyScope busy;
    Task frames = std::move(e->root);  // destroyed here, locals of every frame with it
}

// Resumes the innermost suspended coroutine (at), while the end of the task is judged by root: a
// sub-task that finishes resumes its parent within the same resume call. The wait is cleared
// beforehand, so if it is still None afterwards the task suspended on something other than a Wait
// and nothing could ever wake it.
void Step(TaskEntry* e, std::coroutine_handle<> at, Task::Handle root) {
    e->running = true;
    e->wait = WaitKind::None;
    e->resume = {};
    {
        detail::BusyScope busy;
        at.resume();
    }
    e->running = false;
    // A stop asked for during the step takes effect now that the coroutine is suspended; it comes
    // before the error check, so an exception that escapes after the stop is not reported.
    if (e->stopRequested) {
        Finish(e);
    } else if (root.done()) {
        if (root.promise().error) ExceptionReport::Report(root.promise().error, "task on \"" + e->where + "\"");
        Finish(e);
    } else if (e->wait == WaitKind::None) {
        Log::Error("task on \"" + e->where + "\" awaited something the engine does not resume; it was stopped");
        Finish(e);
    }
}

bool FrameReady(TaskEntry* e) {
    // A wait made in frame 10 is ready in frame 11 at the earliest, even Wait::Seconds(0).
    if (Time::FrameCount() <= e->frame) return false;
    switch (e->wait) {
        case WaitKind::NextFrame: return true;
        // With a target of 0.5, a clock at 0.4999995 counts as reached; without the slack the task
        // would wake a frame late.
        case WaitKind::Scaled: return Time::Elapsed() + kTimeSlack >= e->until;
        case WaitKind::Unscaled: return Time::UnscaledElapsed() + kTimeSlack >= e->until;
        case WaitKind::Operation: return !e->operation || e->operation->IsDone();
        case WaitKind::Until: {
            bool ready = false;
            detail::BusyScope busy;
            if (!ExceptionReport::Guard("Wait::Until condition of task on \"" + e->where + "\"",
                                        [&] { ready = e->condition(); })) {
                // A condition that throws ends the task; its frames are gone, so false keeps
                // RunStage from resuming it.
                Finish(e);
                return false;
            }
            return ready;
        }
        default: return false;
    }
}

}  // namespace

TaskHandle Tasks::Start(GameObject* owner, Task task) { return Start(owner, std::move(task), false); }

TaskHandle Tasks::Start(GameObject* owner, Task task, bool whileInactive, const Component* starter) {
    if (!task.Valid()) return {};
    if (!owner || owner->m_destroyed || owner->IsTemplate() || (!whileInactive && !owner->ActiveInHierarchy())) {
        Log::Error(std::string("a task was started on ") +
                   (owner ? "\"" + owner->Path() + "\", which is inactive, destroyed or a template" : "no object"));
        return {};
    }
    TaskState& s = S();
    // Entries live on the heap so that the pointers in byId and in the promises stay valid when
    // the vector grows.
    auto entry = std::make_unique<TaskEntry>();
    TaskEntry* e = entry.get();
    e->id = s.nextId++;
    e->owner = owner;
    e->starter = starter;
    e->whileInactive = whileInactive;
    e->where = owner->Path();
    e->root = std::move(task);
    const Task::Handle root = e->root.m_handle;
    // Must be set before the first step: await_suspend finds the entry through the promise, and a
    // sub-task copies it from its parent.
    root.promise().entry = e;
    // Listed in both places before the first step, so a StopAll on the owner made inside that step
    // can find and mark this task.
    s.entries.push_back(std::move(entry));
    s.byId[e->id] = e;
    Step(e, root, root);
    return TaskHandle{e->id};
}

void Tasks::Stop(TaskHandle handle) {
    TaskEntry* e = Lookup(handle);
    if (!e || e->finished) return;
    // A running coroutine's frames cannot be destroyed under it, so Step finishes the task once
    // control comes back.
    if (e->running) {
        e->stopRequested = true;
    } else {
        Finish(e);
    }
}

void Tasks::StopAll(GameObject* owner) {
    auto& entries = S().entries;
    // Goes by index and reads the size anew each time, since Stop can run destructors that start
    // tasks and grow the vector, which would invalidate iterators. The two methods below do the
    // same.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TaskEntry* e = entries[i].get();
        if (e->owner == owner && !e->finished) Stop(TaskHandle{e->id});
    }
}

void Tasks::StopStartedBy(const Component* starter) {
    auto& entries = S().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TaskEntry* e = entries[i].get();
        if (e->starter == starter && !e->finished) Stop(TaskHandle{e->id});
    }
}

void Tasks::StopAllOf(const std::vector<GameObject*>& owners, bool deactivatedOnly) {
    if (owners.empty()) return;
    const std::unordered_set<const GameObject*> set(owners.begin(), owners.end());
    auto& entries = S().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TaskEntry* e = entries[i].get();
        // With deactivatedOnly, tasks started with whileInactive, such as those of After and
        // Repeat, are spared.
        if (!e->finished && set.contains(e->owner) && !(deactivatedOnly && e->whileInactive)) Stop(TaskHandle{e->id});
    }
}

bool Tasks::IsRunning(TaskHandle handle) {
    const TaskEntry* e = Lookup(handle);
    return e && !e->finished && !e->stopRequested;
}

void Tasks::RunStage(Stage stage) {
    TaskState& s = S();
    // Raised before the scan so that a wait made during this stage is left for the next one: in
    // stage 5 it stores 5 and 5 > 5 fails, while a wait made earlier stored 4 and runs now.
    if (stage == Stage::EndOfFrame) ++s.endSerial;
    // Fixed up front: tasks started during the scan have had their first step already and are not
    // visited in this stage.
    const std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskEntry* e = s.entries[i].get();
        if (e->finished || e->running || e->wait == WaitKind::None) continue;
        const bool ready = stage == Stage::EndOfFrame
                               ? e->wait == WaitKind::EndOfFrame && s.endSerial > e->endSerial
                               : e->wait != WaitKind::EndOfFrame && FrameReady(e);
        if (ready) Step(e, e->resume, e->root.m_handle);
    }
}

// Frees entries, so it must not run while a step or one of the loops above still holds a TaskEntry
// pointer. Afterwards the old handle is simply unknown to Stop and IsRunning.
void Tasks::Compact() {
    TaskState& s = S();
    std::erase_if(s.entries, [&](const std::unique_ptr<TaskEntry>& e) {
        if (!e->finished || e->running) return false;
        s.byId.erase(e->id);
        return true;
    });
}

// nextId is kept, so a handle from before the reset cannot match a task started later.
void Tasks::Reset() {
    TaskState& s = S();
    for (std::size_t i = 0; i < s.entries.size(); ++i) Finish(s.entries[i].get());
    s.entries.clear();
    s.byId.clear();
    s.endSerial = 0;
}

std::uint64_t Tasks::EndSerial() { return S().endSerial; }

Task Tasks::AfterLoop(float delay, std::function<void()> fn) {
    co_await Wait::Seconds(delay);
    ExceptionReport::Guard("Tasks::After call", fn);
}

Task Tasks::RepeatLoop(float delay, float interval, std::function<void()> fn) {
    // The schedule is kept apart from the actual call times so lateness does not add up. Started
    // at 10 with delay 1 and interval 0.5, a first call at 11.03 sets next to 11.5 and waits 0.47.
    // After a long frame the wait is negative, and missed calls follow one per frame until caught
    // up.
    double next = Time::S().frameTime + delay;
    co_await Wait::Seconds(delay);
    for (;;) {
        ExceptionReport::Guard("Tasks::Repeat call", fn);
        if (interval > 0) {
            next += interval;
            co_await Wait::Seconds(static_cast<float>(next - Time::S().frameTime));
        } else {
            co_await Wait::NextFrame();
        }
    }
}

TaskHandle Tasks::After(GameObject* owner, float delay, std::function<void()> fn) {
    if (!fn) return {};
    return Start(owner, AfterLoop(delay, std::move(fn)), true);
}

TaskHandle Tasks::Repeat(GameObject* owner, float delay, float interval, std::function<void()> fn) {
    if (!fn) return {};
    return Start(owner, RepeatLoop(delay, interval, std::move(fn)), true);
}

// Wait lives here: it registers with the task that awaits it.

Wait Wait::Seconds(float seconds) {
    Wait w(Kind::Seconds);
    // NaN is the only value unequal to itself; it becomes 0, because a NaN target would never
    // compare as reached and the task would hang.
    w.m_seconds = seconds == seconds ? seconds : 0;
    return w;
}

Wait Wait::UnscaledSeconds(float seconds) {
    Wait w(Kind::UnscaledSeconds);
    w.m_seconds = seconds == seconds ? seconds : 0;
    return w;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait w(Kind::Until);
    w.m_condition = std::move(condition);
    return w;
}

Wait Wait::For(std::shared_ptr<AsyncOperation> operation) {
    Wait w(Kind::Operation);
    w.m_operation = std::move(operation);
    return w;
}

// A condition that already holds, or an operation already done, lets the task go on in the same
// step without suspending. An exception from the condition here is thrown into the awaiting
// coroutine, which may catch it; in later checks it ends the task.
bool Wait::await_ready() {
    switch (m_kind) {
        case Kind::Until: return !m_condition || m_condition();
        case Kind::Operation: return !m_operation || m_operation->IsDone();
        default: return false;
    }
}

bool Wait::await_suspend(std::coroutine_handle<Task::promise_type> waiting) {
    TaskEntry* e = waiting.promise().entry;
    if (!e) {
        Log::Error("a Wait was awaited outside a started task; it went on at once");
        return false;
    }
    // This may be a sub-task's handle, so the next step continues the innermost coroutine and not
    // the root.
    e->resume = waiting;
    e->frame = Time::FrameCount();
    e->endSerial = Tasks::EndSerial();
    switch (m_kind) {
        case Kind::NextFrame: e->wait = WaitKind::NextFrame; break;
        case Kind::EndOfFrame: e->wait = WaitKind::EndOfFrame; break;
        case Kind::Seconds:
            e->wait = WaitKind::Scaled;
            // Uses the frame clock even when asked for inside a fixed step, where Elapsed would
            // give the fixed time.
            e->until = Time::S().frameTime + m_seconds;
            break;
        case Kind::UnscaledSeconds:
            e->wait = WaitKind::Unscaled;
            e->until = Time::S().unscaledTime + m_seconds;
            break;
        case Kind::Until:
            e->wait = WaitKind::Until;
            e->condition = std::move(m_condition);
            break;
        case Kind::Operation:
            e->wait = WaitKind::Operation;
            e->operation = std::move(m_operation);
            break;
        case Kind::None: return false;
    }
    return true;
}

}  // namespace engine
