#pragma once
// Something that finishes on a later frame (a scene load, an HTTP request). Tasks wait for it
// with `co_await operation;` (see Wait). Shared: the producer completes it, waiters read it.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AsyncOperation {
public:
    static std::shared_ptr<AsyncOperation> Create() { return std::make_shared<AsyncOperation>(); }

    bool IsDone() const { return m_done; }
    // 0..1; 1 once completed without error.
    float Progress() const { return m_progress; }
    // Empty unless the operation failed; a failed operation is also done.
    const std::string& Error() const { return m_error; }
    bool Failed() const { return m_done && !m_error.empty(); }

    // Ignored once done; clamped to 0..1.
    void SetProgress(float progress);
    // Marks the operation done (failed when error is not empty); later calls are ignored.
    void Complete(std::string_view error = {});

private:
    bool m_done = false;
    float m_progress = 0;
    std::string m_error;
};

}  // namespace engine
