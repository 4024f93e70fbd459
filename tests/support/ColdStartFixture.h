#pragma once
// Starts of the program from a data folder of its own, against a stand-in server on loopback:
// the server's answers come from InstallAnswers, each Launch is a start of the program (what the
// last one stored kept, a fresh game state, the login scene), and frames are driven by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/EngineFixture.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiRoot.h"
#include "platform/Services.h"
#include "shell/LoginScene_Controller.h"
#include "shell/WebServer.h"
#include "stubserver/StubGameServer.h"
#include "support/GameReset.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

class ColdStartFixture : public enginetest::EngineFixture {
protected:
    static inline const std::string kAnswers = DH_FIXTURES_DIR "/../../tools/stubserver/answers";
    static constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";

    // Puts the server's answers in place before it starts; false fails the set-up.
    virtual bool InstallAnswers() = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        m_renderer = std::make_unique<engine::HeadlessRenderer>(1080, 1920);
        engine::UiRoot::SetRenderer(m_renderer.get());
        ASSERT_TRUE(InstallAnswers());
        m_server.ServeBundle(DH_SAMPLE_BUNDLE);
        ASSERT_TRUE(m_server.Start());
    }
    void TearDown() override {
        m_server.Stop();
        EngineFixture::TearDown();
        engine::UiRoot::SetRenderer(nullptr);
    }
    std::filesystem::path SettingsFile() const override { return m_dir / "settings.json"; }

    // A start of the program: what the last one stored kept, a fresh game state, this machine,
    // config, the login scene.
    void Launch(const std::string& guestName = "") {
        ASSERT_TRUE(engine::Settings::Save());
        ResetGame(SettingsFile());
        engine::UiRoot::SetRenderer(m_renderer.get());
        engine::Device::SetSystemLanguage("English");
        engine::Device::SetUniqueId(kDeviceId);
        engine::Config::Set(WebServer::kServerBaseSetting, m_server.BaseUrl());
        engine::Config::Set(WebServer::kContentBaseSetting, m_server.BaseUrl());
        engine::Config::Set("video.seconds", "0.2");
        if (!guestName.empty()) engine::Config::Set(LoginScene_Controller::kGuestNameSetting, guestName);
        engine::Resources::SetRoot(std::filesystem::path(DH_FIXTURES_DIR).parent_path().parent_path() / "assets");
        engine::SceneManager::LoadScene(LoginScene_Controller::kSceneName);
        m_server.ClearRequests();
    }

    // One frame of 20 ms with the service pump; while a request is in flight it lasts 20 ms of
    // real time too, as the program's headless frames do, so the request watch counts real time.
    static void Frame() {
        engine::FrameLoop::Tick(0.02f);
        platform::Services::Pump(0.02f);
        const WebServer* web = WebServer::Existing();
        std::this_thread::sleep_for(web && web->GetIsRequesting() ? std::chrono::microseconds(20000)
                                                                  : std::chrono::microseconds(100));
    }
    // Frames until done holds or that many seconds of real time pass.
    static bool RunUntil(const std::function<bool()>& done, int seconds = 20) {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done() && std::chrono::steady_clock::now() < bound) Frame();
        return done();
    }
    // Frames for that many seconds of game time.
    static void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) Frame();
    }

    TempFolder m_dir;
    ScopedEnv m_cache{"DUSKHOLLOW_CACHE_DIR", (m_dir / "cache").c_str()};
    stubserver::StubGameServer m_server;
    std::unique_ptr<engine::HeadlessRenderer> m_renderer;
};
