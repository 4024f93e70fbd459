/*
 * Checks that a hook hears messages only while its ScopedLogHook lives, and that a hook that
 * throws or logs does not disturb logging.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogType;

TEST(Log, HooksSeeMessageStackAndTypeUntilRemoved) {
    Log::SetEcho(false);
    std::vector<std::string> seen;
    {
        engine::ScopedLogHook hook([&](const std::string& m, const std::string& s, LogType t) {
            seen.push_back(m + "|" + s + "|" + engine::LogTypeName(t));
        });
        Log::Write(LogType::Exception, "boom", "at frame");
        Log::Warning("careful");
    }
    Log::Error("after");
    EXPECT_EQ(seen, (std::vector<std::string>{"boom|at frame|exception", "careful||warning"}));
}

TEST(Log, ThrowingOrReentrantHookDoesNotBreakLogging) {
    Log::SetEcho(false);
    int calls = 0;
    // Registered beside the counting hook: a count of one shows that this exception neither
    // reaches the caller of Info nor keeps the other hook from running.
    engine::ScopedLogHook bad([](const std::string&, const std::string&, LogType) { throw 1; });
    engine::ScopedLogHook again([&](const std::string&, const std::string&, LogType) {
        ++calls;
        Log::Info("inner");  // must not recurse
    });
    Log::Info("outer");
    EXPECT_EQ(calls, 1);
}
