#pragma once
// What a Task can wait for: `co_await Wait::NextFrame();` and so on. Steps resume inside
// FrameLoop::Tick: frame waits after the frame's Update (before LateUpdate), end-of-frame waits in
// the end-of-frame stage. A wait begun in frame N resumes in frame N+1 at the earliest, except
// EndOfFrame, which resumes at the end of the frame it was begun in when begun before that stage.
// `co_await operation;` on a std::shared_ptr<AsyncOperation> is the same as Wait::For(operation).
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Task.h"

namespace engine {

class Wait {
public:
    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    // Scaled seconds: a time scale of 0 holds the wait.
    static Wait Seconds(float seconds);
    static Wait UnscaledSeconds(float seconds);
    // Goes on at once when the condition already holds, else checks it once a frame.
    static Wait Until(std::function<bool()> condition);
    // Goes on at once when the operation is done (or null), else once it is done.
    static Wait For(std::shared_ptr<AsyncOperation> operation);

    bool await_ready();
    bool await_suspend(std::coroutine_handle<Task::promise_type> waiting);
    void await_resume() const noexcept {}

private:
    friend class Tasks;
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, UnscaledSeconds, Until, Operation };
    explicit Wait(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    float m_seconds = 0;
    std::function<bool()> m_condition;
    std::shared_ptr<AsyncOperation> m_operation;
};

inline Wait operator co_await(std::shared_ptr<AsyncOperation> operation) { return Wait::For(std::move(operation)); }

}  // namespace engine
