/*
 * Counts failed guesses per key in one map and works out how long the next guess has to wait.
 * Allowed only reads the counts, and the caller reports the outcome through Failed or Succeeded.
 * These three take the mutex; Waits, Fail and Prune expect it to be held already.
 */
#include "stubserver/GuessThrottle.h"

#include <algorithm>
#include <vector>

namespace stubserver {
namespace {

// The prefixes keep an id and an address with the same text from sharing a count.
std::string IdKey(std::string_view id) { return "id:" + std::string(id); }
std::string AddressKey(std::string_view address) { return "address:" + std::string(address); }

}  // namespace

bool GuessThrottle::Waits(const std::string& key, Clock::time_point now) const {
    const auto it = m_counts.find(key);
    return it != m_counts.end() && now < it->second.waitUntil;
}

bool GuessThrottle::Allowed(std::string_view id, std::string_view address) {
    std::lock_guard lock(m_mutex);
    const Clock::time_point now = m_now();
    return !Waits(IdKey(id), now) && !Waits(AddressKey(address), now);
}

void GuessThrottle::Fail(const std::string& key, int free, Clock::time_point now) {
    Count& count = m_counts[key];
    if (now - count.last > kForget) count.failures = 0;
    ++count.failures;
    count.last = now;
    // With 5 free failures, the 6th waits 1 s, the 8th 4 s, the 14th 256 s, and from the 15th on
    // it is 300 s. Beyond 16 the shift is skipped, as it would in time outgrow an int.
    const int over = count.failures - free;
    if (over <= 0) return;
    // 1 s, 2 s, 4 s, ... within kLongestWait.
    const auto wait = over > 16 ? kLongestWait : std::min<Clock::duration>(kFirstWait * (1 << (over - 1)), kLongestWait);
    count.waitUntil = now + wait;
}

void GuessThrottle::Failed(std::string_view id, std::string_view address) {
    std::lock_guard lock(m_mutex);
    const Clock::time_point now = m_now();
    Prune(now);
    Fail(IdKey(id), kFreePerId, now);
    Fail(AddressKey(address), kFreePerAddress, now);
}

void GuessThrottle::Succeeded(std::string_view id) {
    std::lock_guard lock(m_mutex);
    m_counts.erase(IdKey(id));
}

void GuessThrottle::Prune(Clock::time_point now) {
    if (m_counts.size() < kMaxCounts) return;
    std::erase_if(m_counts, [&](const auto& entry) { return now - entry.second.last > kForget && now >= entry.second.waitUntil; });
    if (m_counts.size() < kMaxCounts) return;
    // Still too many: the older half goes.
    std::vector<Clock::time_point> lasts;
    lasts.reserve(m_counts.size());
    for (const auto& [key, count] : m_counts) lasts.push_back(count.last);
    const auto middle = lasts.begin() + static_cast<std::ptrdiff_t>(lasts.size() / 2);
    std::nth_element(lasts.begin(), middle, lasts.end());
    // For last failures at 1, 2, 3 and 4 the middle is 3, so 1 and 2 go.
    std::erase_if(m_counts, [&](const auto& entry) { return entry.second.last < *middle; });
}

}  // namespace stubserver
