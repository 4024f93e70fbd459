#pragma once
// Starts and stops frame-stepped tasks (see Task and Wait). Every task runs on an owner object
// and ends with it. Exceptions that escape a task are reported to the log (LogType::Exception)
// and end that task only.
#include <cstdint>
#include <functional>

#include "engine/Task.h"

namespace engine {

class GameObject;

struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

class Tasks {
public:
    // Runs the task's first step now and returns its handle (IsRunning is false at once when it
    // ended in that step). An empty handle when the owner is null, a template or destroyed; the
    // task is then dropped unrun.
    static TaskHandle Start(GameObject* owner, Task task);
    // Ends the task: its coroutine frames are destroyed (at its next suspension when it is the one
    // running). Unknown or ended handles are ignored.
    static void Stop(TaskHandle handle);
    static void StopAll(GameObject* owner);
    // Started and not yet ended.
    static bool IsRunning(TaskHandle handle);

    // Calls fn once, after delay scaled seconds (on the next frame at the earliest).
    static TaskHandle After(GameObject* owner, float delay, std::function<void()> fn);
    // Calls fn after delay scaled seconds, then every interval seconds (on the schedule, at most
    // once a frame; every frame when interval <= 0) until stopped. An exception in fn is reported
    // and the repetition goes on.
    static TaskHandle Repeat(GameObject* owner, float delay, float interval, std::function<void()> fn);

private:
    friend class FrameLoop;
    friend class Engine;
    friend class Wait;
    enum class Stage { Frame, EndOfFrame };
    static void RunStage(Stage stage);
    static void Compact();
    static void Reset();
    static std::uint64_t EndSerial();
    static Task AfterLoop(float delay, std::function<void()> fn);
    static Task RepeatLoop(float delay, float interval, std::function<void()> fn);
};

}  // namespace engine
