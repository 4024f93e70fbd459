#pragma once
// Base fixture for tests that use the engine's objects, scenes, loop or tasks: every test starts
// and ends with a clean engine, log echo off, and can collect what reaches the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"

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
        engine::Engine::Reset();
        m_hook = engine::Log::AddHook([this](const std::string& m, const std::string& s, engine::LogType t) {
            logged.push_back({m, s, t});
        });
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::RemoveHook(m_hook);
    }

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
