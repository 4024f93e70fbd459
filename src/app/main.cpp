// Duskhollow entry point: reads the command line and the config, opens the back end and runs frames.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameModules.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/CommandLine.h"
#include "engine/Config.h"
#include "engine/FrameLoop.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Log.h"
#include "engine/SdlAudio.h"
#include "engine/UiRoot.h"
#include "engine/WindowRenderer.h"
#include "platform/Services.h"

namespace {

// Shown until the first scene exists.
void DrawPlaceholder(engine::Renderer& r) {
    const float cx = static_cast<float>(r.Width()) / 2;
    const float h = static_cast<float>(r.Height());
    r.Clear({16, 18, 26, 255});
    r.FillRect({0, h * 0.36f, static_cast<float>(r.Width()), h * 0.22f}, {34, 30, 40, 255});
    engine::TextStyle title;
    title.size = 150;
    title.color = {236, 224, 196, 255};
    title.outline = 4;
    title.outlineColor = {8, 8, 12, 255};
    title.align = engine::TextAlign::Center;
    r.DrawText("Duskhollow", cx, h * 0.38f, title);
    engine::TextStyle sub;
    sub.size = 96;
    sub.color = {214, 168, 96, 255};
    sub.align = engine::TextAlign::Center;
    r.DrawText("피난처", cx, h * 0.38f + r.MeasureText("Duskhollow", title).h + 30, sub);
}

}  // namespace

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
    std::unique_ptr<engine::Renderer> renderer;
    if (cl->headless) {
        renderer = std::make_unique<engine::HeadlessRenderer>();
    } else {
        renderer = engine::WindowRenderer::Create({}, &error);
        if (!renderer) {
            engine::Log::Error("cannot open the game window (" + error + "); try --headless --frames N");
            return 1;
        }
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
    engine::Application app(*renderer, options);
    app.SetTick([](float dt) {
        engine::FrameLoop::Tick(dt);
        platform::Services::Pump(dt);
    });
    engine::UiRoot::SetRenderer(renderer.get());
    app.SetDraw([](engine::Renderer& r) {
        DrawPlaceholder(r);
        engine::Camera::DrawWorld(r);
        engine::UiRoot::DrawAll(r);
    });
    const int status = app.Run();
    engine::Audio::SetOutput(nullptr);  // closes the device before the window goes
    return status;
}
