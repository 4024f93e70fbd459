/*
 * Keeps requested notices in a vector; Schedule and Cancel both go through Remove, which holds
 * each id to one entry, so the first match in Find is the sole one.
 */
#include "platform/LocalNotices.h"

#include <algorithm>

namespace platform {

void LocalNotices::Initialise() { Record("Initialise"); }

void LocalNotices::Schedule(int id, const std::string& title, const std::string& text, std::int64_t delaySeconds) {
    Record("Schedule " + std::to_string(id) + " " + std::to_string(delaySeconds));
    Remove(id);
    // Appending moves a rescheduled notice to the end; a delay of -5 is stored as 0.
    m_lNotices.push_back(Notice{id, title, text, std::max<std::int64_t>(0, delaySeconds)});
}

void LocalNotices::Cancel(int id) {
    Record("Cancel " + std::to_string(id));
    Remove(id);
}

void LocalNotices::Remove(int id) {
    std::erase_if(m_lNotices, [id](const Notice& n) { return n.id == id; });
}

std::optional<LocalNotices::Notice> LocalNotices::Find(int id) const {
    const auto it = std::find_if(m_lNotices.begin(), m_lNotices.end(), [id](const Notice& n) { return n.id == id; });
    if (it == m_lNotices.end()) return std::nullopt;
    return *it;
}

}  // namespace platform
