#pragma once
// Starts and stops frame-stepped tasks (see Task and Wait). Every task runs on an owner object
// and ends with it: when the object is destroyed, and also when it becomes inactive in the
// hierarchy (After and Repeat calls excepted: they keep running on inactive objects).
// Exceptions that escape a task are reported to the log (LogType::Exception) and end that task only.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class Component;
class GameObject;
namespace detail {
struct World;
}

struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

class Tasks {
public:
    // Runs the task's first step now and returns its handle (IsRunning is false at once when it
    // ended in that step). An empty handle when the owner is null, a template, destroyed or
    // inactive; the task is then dropped unrun, with an error.
    static TaskHandle Start(GameObject* owner, Task task);
    // Ends the task: its coroutine frames are destroyed (at its next suspension when it is the one
    // running). Unknown or ended handles are ignored.
    static void Stop(TaskHandle handle);
    static void StopAll(GameObject* owner);
    // Started and not yet ended.
    static bool IsRunning(TaskHandle handle);

    // Calls fn once, after delay scaled seconds (on the next frame at the earliest). The owner may
    // be inactive.
    static TaskHandle After(GameObject* owner, float delay, std::function<void()> fn);
    // Calls fn after delay scaled seconds, then every interval seconds (on the schedule, at most
    // once a frame; every frame when interval <= 0) until stopped. An exception in fn is reported
    // and the repetition goes on.
    static TaskHandle Repeat(GameObject* owner, float delay, float interval, std::function<void()> fn);

private:
    friend class Component;
    friend class GameObject;
    friend class FrameLoop;
    friend class Engine;
    friend class Wait;
    friend struct detail::World;
    enum class Stage { Frame, EndOfFrame };
    static TaskHandle Start(GameObject* owner, Task task, bool whileInactive, const Component* starter = nullptr);
    // Stops the tasks a component started (it is being removed from its object).
    static void StopStartedBy(const Component* starter);
    // Stops the tasks of these objects (all of them, or those that end with deactivation).
    static void StopAllOf(const std::vector<GameObject*>& owners, bool deactivatedOnly);
    static void RunStage(Stage stage);
    static void Compact();
    static void Reset();
    static std::uint64_t EndSerial();
    static Task AfterLoop(float delay, std::function<void()> fn);
    static Task RepeatLoop(float delay, float interval, std::function<void()> fn);
};

}  // namespace engine
