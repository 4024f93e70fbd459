/*
 * Feeds argument lists to CommandLine::Parse and checks the fields of the result, or that a
 * refused list gives no result and fills in the error text. An empty list is valid and leaves
 * headless off and frames at 0.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

using engine::CommandLine;

TEST(CommandLine, GoodArgumentsAreRead) {
    std::string error;
    const auto cl = CommandLine::Parse(
        {"--headless", "--frames", "120", "--screenshot", "/tmp/out.png", "--config", "my.conf"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 120);
    EXPECT_EQ(cl->screenshot, "/tmp/out.png");
    EXPECT_EQ(cl->config, "my.conf");

    const auto window = CommandLine::Parse({}, error);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->headless);
    EXPECT_EQ(window->frames, 0);
    EXPECT_TRUE(CommandLine::Parse({"--help"}, error)->help);
}

TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
    // Covers missing values, counts that are zero, negative, partly numeric, empty or too large
    // for an integer, unknown words, and --headless without --frames, which is refused on its own.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},          {"--frames", "0"},       {"--frames", "-3"},   {"--frames", "12x"},
        {"--frames", ""},      {"--screenshot"},        {"--config"},         {"--fullscreen"},
        {"play"},              {"--headless"},          {"--frames", "99999999999999999999"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
