#pragma once
// One started task and what it waits for. Internal to the engine.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Task.h"

namespace engine {
class Component;
class GameObject;
}

namespace engine::detail {

enum class WaitKind { None, NextFrame, EndOfFrame, Scaled, Unscaled, Until, Operation };

struct TaskEntry {
    std::uint64_t id = 0;
    GameObject* owner = nullptr;  // its tasks end before the object goes
    const Component* starter = nullptr;  // the component that started it, if one did
    std::string where;            // owner's path when started, for reports
    Task root;
    bool whileInactive = false;  // keeps running when the owner is deactivated
    bool running = false;
    bool stopRequested = false;
    bool finished = false;

    // The current wait, set by the awaiting coroutine before it suspends.
    WaitKind wait = WaitKind::None;
    std::coroutine_handle<> resume;
    std::uint64_t frame = 0;       // frame the wait began in
    std::uint64_t endSerial = 0;   // end-of-frame stages run when it began
    double until = 0;              // clock target for timed waits
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
};

}  // namespace engine::detail
