#pragma once
// Base fixture for tests that use the engine's objects, scenes, loop or tasks: every test starts
// and ends with a fresh game state (ResetGame), log echo off, and can collect what reaches the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "support/GameReset.h"

namespace enginetest {

struct LoggedLine {
    std::string message;
    std::string stack;
    engine::LogType type;
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ResetGame(SettingsFile());
        m_hook = engine::Log::AddHook([this](const std::string& m, const std::string& s, engine::LogType t) {
            logged.push_back({m, s, t});
        });
    }
    void TearDown() override {
        ResetGame();
        engine::Log::RemoveHook(m_hook);
    }

    // The stored settings' file of the test (in its temp folder); none by default.
    virtual std::filesystem::path SettingsFile() const { return {}; }

    // Runs frames of dt seconds each.
    static void Frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) engine::FrameLoop::Tick(dt);
    }
    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& l : logged) n += l.type == type;
        return n;
    }

    std::vector<LoggedLine> logged;

private:
    int m_hook = 0;
};

}  // namespace enginetest
