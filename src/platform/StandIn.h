#pragma once
// Base of every service stand-in: the shared pump its callbacks go through, and a log of every call
// made on it and every callback it delivered, in order, for tests to assert on. Callback entries start
// with "on ". The call log stays in memory; it is never written to the engine log.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ServicePump.h"

namespace platform {

class StandIn {
public:
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    const std::vector<std::string>& Calls() const { return m_lCalls; }
    // Whether an entry equals text exactly.
    bool Called(std::string_view text) const;
    // Number of entries that start with prefix.
    int CountCalls(std::string_view prefix) const;
    void ClearCalls() { m_lCalls.clear(); }

    ServicePump& Pump() const { return m_pPump; }

protected:
    explicit StandIn(ServicePump& pump) : m_pPump(pump) {}
    ~StandIn();  // drops this service's callbacks that are still queued

    void Record(std::string entry) { m_lCalls.push_back(std::move(entry)); }
    // Queues a callback; when it runs, "on " + name is recorded first.
    ServicePump::Id Later(std::string name, std::function<void()> fn, float seconds = 0.0f, int frames = 1);
    void CancelAllLater() { m_pPump.CancelOwner(this); }
    // Calls a copy of a callback when it is set, so that it may replace the callbacks it came from.
    template <typename Fn, typename... Args>
    static void Notify(const Fn& fn, Args&&... args) {
        if (!fn) return;
        Fn copy = fn;
        copy(std::forward<Args>(args)...);
    }

private:
    ServicePump& m_pPump;
    std::vector<std::string> m_lCalls;
};

}  // namespace platform
