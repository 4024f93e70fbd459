// The password-guess throttle on a clock of the test's: the free failures per id and per address,
// the doubling wait and its cap, a success that clears the id, and counts that are forgotten.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "stubserver/GuessThrottle.h"

using stubserver::GuessThrottle;
using namespace std::chrono_literals;

namespace {

// Joins a throttle to a time that the test moves by hand, so waits are checked to the millisecond
// without sleeping. The clock function reads now through this, so the object must stay where it
// was made: in a copy the throttle would go on reading the first object's time. now comes before
// throttle so that it is set when the throttle is built.
struct Clocked {
    GuessThrottle::Clock::time_point now{std::chrono::hours(1)};
    GuessThrottle throttle{[this] { return now; }};

    // Wrong guesses at the id from the address, each checked.
    void Fail(const std::string& id, int times, const std::string& address = "127.0.0.1") {
        // A failed assertion ends only this function, and the calling test goes on. The state
        // after the last guess isn't checked here; the caller does that.
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(throttle.Allowed(id, address)) << id << " guess " << i;
            throttle.Failed(id, address);
        }
    }
};

}  // namespace

TEST(GuessThrottleTest, AnIdWaitsAfterItsFreeFailuresLongerWithEachOne) {
    Clocked c;
    c.Fail("ann", GuessThrottle::kFreePerId);
    EXPECT_TRUE(c.throttle.Allowed("ann", "127.0.0.1")) << "the free ones cost nothing";
    // One failure past the free ones starts the first wait, of 1 s; the next one makes it 2 s.
    c.throttle.Failed("ann", "127.0.0.1");
    EXPECT_FALSE(c.throttle.Allowed("ann", "127.0.0.1"));
    EXPECT_TRUE(c.throttle.Allowed("cy", "127.0.0.1")) << "another id from the same address";
    c.now += 999ms;
    EXPECT_FALSE(c.throttle.Allowed("ann", "127.0.0.1"));
    c.now += 1ms;
    EXPECT_TRUE(c.throttle.Allowed("ann", "127.0.0.1")) << "1 s after the first failure over";
    c.throttle.Failed("ann", "127.0.0.1");
    c.now += 1999ms;
    EXPECT_FALSE(c.throttle.Allowed("ann", "127.0.0.1"));
    c.now += 1ms;
    EXPECT_TRUE(c.throttle.Allowed("ann", "127.0.0.1")) << "then 2 s";
    // Calls Failed directly because the id is waiting by then and Fail would stop at its check.
    // Doubling without a cap would bring the 22nd counted failure to 2^21 s, about 24 days.
    for (int i = 0; i < 20; ++i) c.throttle.Failed("ann", "10.0.0.9");
    c.now += GuessThrottle::kLongestWait - 1ms;
    EXPECT_FALSE(c.throttle.Allowed("ann", "10.0.0.9"));
    c.now += 1ms;
    EXPECT_TRUE(c.throttle.Allowed("ann", "10.0.0.9")) << "never longer than the cap";

    c.throttle.Succeeded("ann");
    // Comes from an address not used before, so that only the id's count can matter.
    c.throttle.Failed("ann", "10.0.0.8");
    EXPECT_TRUE(c.throttle.Allowed("ann", "10.0.0.8")) << "a success starts the id's count again";
}

TEST(GuessThrottleTest, AnAddressWaitsAfterManyIdsAndCountsAreForgotten) {
    Clocked c;
    // Each id fails just once and stays within its own free failures, so the address count alone
    // causes the wait below.
    for (int id = 0; id < GuessThrottle::kFreePerAddress; ++id) c.Fail("id" + std::to_string(id), 1, "10.0.0.5");
    EXPECT_TRUE(c.throttle.Allowed("fresh", "10.0.0.5"));
    c.throttle.Failed("fresh", "10.0.0.5");
    EXPECT_FALSE(c.throttle.Allowed("other", "10.0.0.5")) << "every id from that address waits";
    EXPECT_TRUE(c.throttle.Allowed("other", "10.0.0.6")) << "another address does not";

    c.Fail("bo", GuessThrottle::kFreePerId + 1, "10.0.0.7");
    EXPECT_FALSE(c.throttle.Allowed("bo", "10.0.0.7"));
    c.now += GuessThrottle::kForget + 1s;
    // Fail checks before each guess, so an old count that had survived would show up as a refusal
    // on the way.
    c.Fail("bo", GuessThrottle::kFreePerId, "10.0.0.7");
    EXPECT_TRUE(c.throttle.Allowed("bo", "10.0.0.7")) << "a quiet quarter hour forgets the count";
}

TEST(GuessThrottleTest, ItsCountsStayWithinTheirBound) {
    Clocked c;
    // Each failure brings a new id and a new address, so the counts grow until the bound is
    // passed. The 1 ms step gives each pair its own age.
    for (std::size_t i = 0; i < GuessThrottle::kMaxCounts + 10; ++i) {
        c.throttle.Failed("id" + std::to_string(i), "a" + std::to_string(i));
        c.now += 1ms;
    }
    c.Fail("last", GuessThrottle::kFreePerId + 1, "b");
    EXPECT_FALSE(c.throttle.Allowed("last", "b")) << "the newest counts are kept";
}
