/*
 * Logs each queued callback just before it runs, and tags it with this object so that destruction
 * drops those still queued.
 */
#include "platform/StandIn.h"

#include <algorithm>

namespace platform {

StandIn::~StandIn() { m_pPump.CancelOwner(this); }

bool StandIn::Called(std::string_view text) const {
    return std::find(m_lCalls.begin(), m_lCalls.end(), text) != m_lCalls.end();
}

int StandIn::CountCalls(std::string_view prefix) const {
    return static_cast<int>(std::count_if(m_lCalls.begin(), m_lCalls.end(),
                                          [prefix](const std::string& c) { return c.starts_with(prefix); }));
}

ServicePump::Id StandIn::Later(std::string name, std::function<void()> fn, float seconds, int frames) {
    // The lambda holds a bare this; the owner tag passed last is what lets the destructor cancel
    // it in time.
    return m_pPump.Post(
        [this, name = std::move(name), fn = std::move(fn)] {
            Record("on " + name);
            if (fn) fn();
        },
        seconds, frames, this);
}

}  // namespace platform
