#pragma once
// One queue for the callbacks of every platform service. A service never calls back inside the call
// that caused it: it posts the callback here, and the app delivers it with Pump(dt) once a frame.
// Time only moves with the dt given to Pump, so delays are deterministic in tests.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace platform {

class ServicePump {
public:
    using Id = std::uint64_t;
    using Task = std::function<void()>;

    ServicePump() = default;
    ServicePump(const ServicePump&) = delete;
    ServicePump& operator=(const ServicePump&) = delete;

    // Runs task at the first pump that comes at least `frames` pumps (at least 1) and `seconds` of pumped
    // time after this call. Tasks due in the same pump run by due time, then in posting order.
    // owner tags the task for CancelOwner.
    Id Post(Task task, float seconds = 0.0f, int frames = 1, const void* owner = nullptr);
    // Returns whether a pending task was dropped.
    bool Cancel(Id id);
    void CancelOwner(const void* owner);

    // Advances the pumped time by dt (negative counts as 0) and runs the tasks that are due. Tasks posted
    // while it runs wait for a later pump.
    void Pump(float dt);

    bool IsPending(Id id) const { return m_dTasks.count(id) != 0; }
    std::size_t PendingCount() const { return m_dTasks.size(); }
    double Now() const { return m_fNow; }
    std::uint64_t Frame() const { return m_iFrame; }

private:
    struct Entry {
        Task task;
        double due = 0.0;
        std::uint64_t minFrame = 0;
        const void* owner = nullptr;
    };

    std::map<Id, Entry> m_dTasks;  // by id, which is also the posting order
    Id m_iNextId = 1;
    double m_fNow = 0.0;
    std::uint64_t m_iFrame = 0;
};

}  // namespace platform
