#pragma once
// Slows password guesses ("user/findAccount", "user/changeAccount") without slowing anyone else:
// failures are counted per login id and per client address, and once either has more than its
// free failures, a guess for it waits: 1 s after the next failure, doubling with each further one
// up to kLongestWait. A guess that must wait is refused without its password being checked. A
// success clears the id's count; counts are forgotten after kForget without a failure. Logins and
// every other request are never held.
//
// The server listens on loopback only, so every player has the same address: the address's free
// failures are several times the id's, so that one player's guesses at other ids wait long before
// another player's first guess would.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace stubserver {

class GuessThrottle {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFreePerId = 5, kFreePerAddress = 20;
    static constexpr std::chrono::seconds kFirstWait{1}, kLongestWait{300}, kForget{900};
    static constexpr std::size_t kMaxCounts = 10000;  // past it, forgotten counts go, then the older half

    explicit GuessThrottle(std::function<Clock::time_point()> now = Clock::now) : m_now(std::move(now)) {}

    // Whether a guess at the id from the address may be checked now.
    bool Allowed(std::string_view id, std::string_view address);
    // A guess checked and wrong: it counts for the id and the address.
    void Failed(std::string_view id, std::string_view address);
    // A guess checked and right: the id's failures are forgotten.
    void Succeeded(std::string_view id);

private:
    struct Count {
        int failures = 0;
        Clock::time_point last{};
        Clock::time_point waitUntil{};
    };
    void Fail(const std::string& key, int free, Clock::time_point now);
    bool Waits(const std::string& key, Clock::time_point now) const;
    void Prune(Clock::time_point now);

    std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    std::map<std::string, Count, std::less<>> m_counts;  // "id:<id>", "address:<address>"
};

}  // namespace stubserver
