/*
 * Holds posted callbacks in a map by id and runs the due ones when Pump moves the frame count and
 * the clock. A task needs both its minimum frame and its due time reached. Pump first lists the
 * due ids, then looks each one up again, so a running task may post or cancel others.
 */
#include "platform/ServicePump.h"

#include <algorithm>
#include <vector>

namespace platform {

ServicePump::Id ServicePump::Post(Task task, float seconds, int frames, const void* owner) {
    const Id id = m_iNextId++;
    Entry e;
    e.task = std::move(task);
    e.due = m_fNow + std::max(0.0f, seconds);
    // Posted at frame 5 with frames 0 or 1, a task gets minFrame 6, even with no delay.
    e.minFrame = m_iFrame + static_cast<std::uint64_t>(std::max(1, frames));
    e.owner = owner;
    m_dTasks.emplace(id, std::move(e));
    return id;
}

bool ServicePump::Cancel(Id id) { return m_dTasks.erase(id) != 0; }

void ServicePump::CancelOwner(const void* owner) {
    if (!owner) return;
    std::erase_if(m_dTasks, [owner](const auto& kv) { return kv.second.owner == owner; });
}

void ServicePump::Pump(float dt) {
    ++m_iFrame;
    m_fNow += std::max(0.0f, dt);
    constexpr double kSlack = 1e-6;  // float delays summed over many frames

    const Id postedBefore = m_iNextId;
    std::vector<std::pair<double, Id>> due;
    for (const auto& [id, e] : m_dTasks) {
        if (id < postedBefore && e.minFrame <= m_iFrame && e.due <= m_fNow + kSlack) due.emplace_back(e.due, id);
    }
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        // An earlier task of this pump may have cancelled this one.
        auto it = m_dTasks.find(id);
        if (it == m_dTasks.end()) continue;
        // Moved out and erased before the call, so a task is no longer pending while it runs.
        Task task = std::move(it->second.task);
        m_dTasks.erase(it);
        if (task) task();
    }
}

}  // namespace platform
