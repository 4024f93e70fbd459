/*
 * Loads a small settings file and checks that its values win over the fallbacks given to the
 * getters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Config.h"
#include "engine/core/Log.h"

using engine::Config;

TEST(Config, FileOverridesDefaultsAndSkipsBadLines) {
    engine::Log::SetEcho(false);
    Config::Clear();
    const std::string path = testing::TempDir() + "/dh_config_test.conf";
    {
        std::ofstream out(path);
        // The good pair count=42 comes last, so reading it shows that the unusable lines before it
        // do not stop the load.
        out << "# comment\n\nserver.base = http://127.0.0.1:9000 \nnot a pair\n=novalue\nport=12x\ncount=42\n";
    }
    EXPECT_TRUE(Config::LoadFile(path));
    EXPECT_EQ(Config::Get("server.base", "x"), "http://127.0.0.1:9000");
    EXPECT_EQ(Config::Get("absent", "fallback"), "fallback");
    EXPECT_EQ(Config::GetInt("count", 0), 42);
    EXPECT_EQ(Config::GetInt("port", 7), 7);  // not a whole number
    EXPECT_FALSE(Config::LoadFile(path + ".missing"));
    std::remove(path.c_str());
    Config::Clear();
}
