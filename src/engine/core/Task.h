#pragma once
// Frame-stepped tasks: C++20 coroutines run by the engine on the main thread.
//
//   engine::Task Blink(GameObject* light) {
//       for (int i = 0; i < 3; ++i) {
//           light->SetActive(!light->ActiveSelf());
//           co_await engine::Wait::Seconds(0.5f);
//       }
//   }
//   TaskHandle h = Tasks::Start(owner, Blink(light));   // or owner->StartTask(...)
//
// A Task is lazy: nothing runs until it is started with Tasks::Start (its first step then runs
// inside that call) or awaited by another task (`co_await SubTask();` runs the sub-task to its
// end, frame by frame, then goes on; an exception in the sub-task reaches the awaiting task).
// A task ends with its owner object: destroying the object destroys its tasks' coroutine frames.
//
// g++ 12 double-frees a lambda whose captures own memory (strings, containers, shared pointers,
// functions captured by value) when it is written inside a co_await expression, also as an
// argument of a sub-task. Name it first: `auto ready = [s] { ... }; co_await Wait::Until(ready);`.
// Plain temporaries (a std::string argument) are fine.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

namespace detail {
struct TaskEntry;
}

class [[nodiscard]] Task {
public:
    struct promise_type {
        detail::TaskEntry* entry = nullptr;  // the started task this coroutine runs in
        std::coroutine_handle<> continuation;  // the awaiting task, for a sub-task
        std::exception_ptr error;

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                const auto next = self.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return m_handle && m_handle.done(); }

    // Awaiting a sub-task.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().entry = parent.promise().entry;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{m_handle}; }

private:
    friend class Tasks;
    explicit Task(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle) std::exchange(m_handle, {}).destroy();
    }

    Handle m_handle;
};

}  // namespace engine
