/*
 * Fixes the scheduling rules of ServicePump: Post only queues a task, and a later Pump advances
 * frame and time, then runs what is due. A task can wait for seconds, for frames or for both, and
 * can be withdrawn by id or by owner until it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ServicePump.h"

using platform::ServicePump;

TEST(ServicePump, TasksRunOnALaterPumpNeverInsideTheCall) {
    ServicePump pump;
    std::vector<std::string> seen;
    pump.Post([&] {
        seen.push_back("a");
        // A task posted from inside a pump waits for the next one, so a task that keeps reposting
        // itself cannot trap Pump in a loop.
        pump.Post([&] { seen.push_back("posted during pump"); });
    });
    pump.Post([&] { seen.push_back("b"); });
    EXPECT_TRUE(seen.empty());
    pump.Pump(0.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    pump.Pump(0.0f);
    EXPECT_EQ(seen.back(), "posted during pump");
    EXPECT_EQ(pump.PendingCount(), 0u);
}

TEST(ServicePump, DelaysCountPumpedTimeAndFramesAndDueTasksRunByDueTime) {
    ServicePump pump;
    std::vector<std::string> seen;
    pump.Post([&] { seen.push_back("2s"); }, 2.0f);
    pump.Post([&] { seen.push_back("1s"); }, 1.0f);
    pump.Post([&] { seen.push_back("3 frames"); }, 0.0f, 3);
    pump.Post([&] { seen.push_back("now"); });

    pump.Pump(0.5f);  // frame 1, 0.5 s
    EXPECT_EQ(seen, (std::vector<std::string>{"now"}));
    pump.Pump(0.0f);  // frame 2
    EXPECT_EQ(seen.size(), 1u);
    // The frame task has a delay of 0 seconds, so it sorts ahead of the 1 s and 2 s tasks although
    // it was posted after them.
    pump.Pump(5.0f);  // frame 3, 5.5 s: both timed tasks and the frame task are due
    EXPECT_EQ(seen, (std::vector<std::string>{"now", "3 frames", "1s", "2s"}));
}

TEST(ServicePump, OneSecondInSixtiethsIsReachedOnTheSixtiethFrame) {
    ServicePump pump;
    int ranAt = 0;
    pump.Post([&] { ranAt = static_cast<int>(pump.Frame()); }, 1.0f);
    // A rounded 1/60 added sixty times need not give exactly 1, so this guards against running a
    // frame early or late. The bound of 120 ends the loop if the task never runs.
    for (int i = 0; i < 120 && ranAt == 0; ++i) pump.Pump(1.0f / 60.0f);
    EXPECT_EQ(ranAt, 60);
}

TEST(ServicePump, CancelByIdOrOwnerAlsoFromAnEarlierTaskOfTheSamePump) {
    ServicePump pump;
    int owner = 0;
    std::vector<std::string> seen;
    // Captured by reference, because the id exists only once the second task is posted, after the
    // first.
    ServicePump::Id second = 0;
    pump.Post([&] {
        seen.push_back("first");
        pump.Cancel(second);
    });
    second = pump.Post([&] { seen.push_back("second"); });
    pump.Post([&] { seen.push_back("owned"); }, 0.0f, 1, &owner);
    const auto dropped = pump.Post([&] { seen.push_back("dropped"); });
    pump.Post([&] { seen.push_back("last"); });
    EXPECT_TRUE(pump.Cancel(dropped));
    // Cancel reports whether it removed something, so repeating it gives false.
    EXPECT_FALSE(pump.Cancel(dropped));
    pump.CancelOwner(&owner);

    pump.Pump(-1.0f);  // negative dt counts as 0
    EXPECT_EQ(pump.Now(), 0.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "last"}));
}
