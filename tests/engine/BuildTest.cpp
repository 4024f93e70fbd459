#include <gtest/gtest.h>

#include <filesystem>

// The fixture folder the tests read from must be where the build says it is.
TEST(Build, FixturesFolderExists) { EXPECT_TRUE(std::filesystem::is_directory(DH_FIXTURES_DIR)); }
