#pragma once
// The program's loop as main runs it headless (fixed step; a frame with a request in flight lasts
// its step in real time), from the login scene to the lobby, with its data folder and bundle cache
// in a folder of the caller's. Afterwards frames can be ticked and drawn one by one.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "LobbyServer.h"
#include "data/GameState.h"
#include "engine/Application.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiRoot.h"
#include "platform/Services.h"
#include "shell/LoginScene_Controller.h"
#include "shell/WebServer.h"
#include "support/GameReset.h"

class LobbyRun {
public:
    static constexpr float kStep = 1.0f / 60;

    LobbyRun(const std::string& base, const std::filesystem::path& folder) {
        ::setenv("DUSKHOLLOW_DATA_DIR", (folder / "data").c_str(), 1);
        ::setenv("DUSKHOLLOW_CACHE_DIR", (folder / "cache").c_str(), 1);
        ResetGame();
        engine::Log::SetEcho(false);
        engine::Config::Set("server.base", base);
        engine::Config::Set("content.base", base);
        engine::Config::Set("assets.root", DH_FIXTURES_DIR "/../../assets");
        engine::Config::Set("login.guest_name", "Nova");
        engine::UiRoot::SetRenderer(&renderer);
    }
    ~LobbyRun() {
        engine::UiRoot::SetRenderer(nullptr);
        GameState::Reset();
    }
    LobbyRun(const LobbyRun&) = delete;
    LobbyRun& operator=(const LobbyRun&) = delete;

    // Runs the loop until the lobby is loaded: the frames it took, 0 when it was not reached.
    long ToTheLobby() {
        engine::Application::Options options;
        options.frames = 3000;
        options.realTime = false;
        options.paceWhile = [] {
            const WebServer* web = WebServer::Existing();
            return web && web->GetIsRequesting();
        };
        options.paceWait = WebServer::PaceUntil;
        engine::Application app(renderer, options);
        long frames = 0;
        app.SetTick([&](float dt) {
            Tick(dt);
            ++frames;
            if (engine::SceneManager::CurrentName() == "LobbyScene") engine::Application::RequestQuit();
        });
        app.SetDraw(Draw);
        engine::SceneManager::LoadScene(LoginScene_Controller::kSceneName);
        app.Run();
        return engine::SceneManager::CurrentName() == "LobbyScene" ? frames : 0;
    }
    static long Once(const std::string& base, const std::filesystem::path& folder) {
        LobbyRun run(base, folder);
        return run.ToTheLobby();
    }

    static void Tick(float dt = kStep) {
        engine::FrameLoop::Tick(dt);
        platform::Services::Pump(dt);
    }
    // What main draws in a frame.
    static void Draw(engine::Renderer& r) {
        r.Clear({16, 18, 26, 255});
        engine::Camera::DrawWorld(r);
        engine::UiRoot::DrawAll(r);
    }
    // One frame drawn in full (kept, as a screenshot's).
    void DrawnFrame() {
        renderer.BeginFrame(true);
        Draw(renderer);
        renderer.EndFrame();
    }

    engine::HeadlessRenderer renderer{1080, 1920};
};

// Brings a new guest of a stand-in server to the lobby, both under a temporary folder named after
// name, and runs body(run) there; the folder is removed afterwards. What fails on the way is the
// benchmark's error.
template <class State, class Body>
void InTheLobby(State& state, const std::string& name, Body body) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    {
        LobbyServer server(root / "server");
        if (!server.error.empty()) {
            state.SkipWithError(server.error.c_str());
        } else {
            LobbyRun run(server.BaseUrl(), root / "guest");
            if (run.ToTheLobby() == 0)
                state.SkipWithError("the lobby was not reached");
            else
                body(run);
        }
    }
    std::filesystem::remove_all(root);
}
