// Duskhollow entry point: reads the command line and the config, opens the back end, loads the login
// scene and runs frames.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameModules.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Config.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/UiRoot.h"
#include "model/DeviceManager.h"
#include "platform/Services.h"
#include "shell/LoginScene_Controller.h"
#include "shell/WebServer.h"

int main(int argc, char** argv) {
    std::string error;
    const auto cl = engine::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::fprintf(stderr, "duskhollow: %s\n%s", error.c_str(), engine::CommandLine::Usage());
        return 2;
    }
    if (cl->help) {
        std::fputs(engine::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!cl->config.empty()) {
        if (!engine::Config::LoadFile(cl->config)) {
            std::fprintf(stderr, "duskhollow: cannot read config file %s\n%s", cl->config.c_str(),
                         engine::CommandLine::Usage());
            return 2;
        }
    } else {
        engine::Config::LoadFile(engine::Config::DefaultPath());
    }

    GameModules::RegisterAll();
    engine::Application::InstallSignalHandlers();
    DeviceManager::RemoveStaleTemps();  // before any save, as the stored settings do on reading
    std::unique_ptr<engine::Renderer> renderer;
    if (cl->headless) {
        renderer = std::make_unique<engine::HeadlessRenderer>();
    } else {
        renderer = engine::WindowRenderer::Create({}, &error);
        if (!renderer) {
            engine::Log::Error("cannot open the game window (" + error + "); try --headless --frames N");
            return 1;
        }
        platform::Services::Web().SetSystemBrowser(true);  // web pages open on the desktop
        if (auto audio = engine::SdlAudio::Open(&error)) {
            engine::Audio::SetOutput(std::move(audio));
        } else {
            engine::Log::Warning("the game runs without sound (" + error + ")");
        }
    }

    engine::Application::Options options;
    options.frames = cl->frames;
    options.screenshot = cl->screenshot;
    options.realTime = !cl->headless;
    // A headless run waits for the server in real time, as the request watch counts.
    options.paceWhile = [] {
        const WebServer* web = WebServer::Existing();
        return web && web->GetIsRequesting();
    };
    // ...and goes on as soon as the answer is there.
    options.paceWait = WebServer::PaceUntil;
    engine::Application app(*renderer, options);
    app.SetTick([](float dt) {
        engine::FrameLoop::Tick(dt);
        platform::Services::Pump(dt);
    });
    engine::UiRoot::SetRenderer(renderer.get());
    engine::SceneManager::LoadScene(LoginScene_Controller::kSceneName);
    app.SetDraw([](engine::Renderer& r) {
        r.Clear({16, 18, 26, 255});
        engine::Camera::DrawWorld(r);
        engine::UiRoot::DrawAll(r);
    });
    const int status = app.Run();
    engine::Audio::SetOutput(nullptr);  // closes the device before the window goes
    return status;
}
