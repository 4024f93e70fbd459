#pragma once
// Runs the game's frames on a render back end. This is the seam the frame loop plugs into:
//
//   each frame Run
//     1. polls the back end's input events and feeds them to Input; Events() holds them until the
//        next frame. A Quit event, Quit() or SIGINT/SIGTERM (after InstallSignalHandlers) ends the
//        loop here, before the tick;
//     2. calls the tick callback with the frame's unscaled delta time in seconds (real time: measured,
//        not clamped; fixed step: exactly 1 / Screen::TargetFrameRate());
//     3. calls the draw callback between the renderer's BeginFrame and EndFrame;
//     4. hands the stored settings to a background write if they changed (Settings::SaveInBackground;
//        Settings::Save on exit);
//     5. in real time, waits for the next frame at Screen::TargetFrameRate(); with a fixed step, waits
//        out the rest of the step only while Options::paceWhile holds.
//
// With a frame limit the last frame is kept; when the loop ends another way (window closed) one more
// frame is drawn and kept. That kept frame is written to the screenshot file when one is given.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/render/Renderer.h"

namespace engine {

class Application {
public:
    struct Options {
        int64_t frames = 0;      // stop after this many frames; 0 runs until quit
        std::string screenshot;  // write the last frame here as PNG; empty for none
        bool realTime = true;    // false: fixed time step and no waiting (headless runs)
        // Fixed step only: a frame after which this holds lasts at least its step in real time, so
        // that the game's clock does not outrun what it waits for outside (a server's answer).
        std::function<bool()> paceWhile{};
        // How such a frame waits for the end of its step: by default it sleeps until then; this may
        // return sooner, once what it waits for has come (an answer there to read), so that the
        // next frame takes it at once.
        std::function<void(std::chrono::steady_clock::time_point end)> paceWait{};
    };
    using TickFn = std::function<void(float unscaledDelta)>;
    using DrawFn = std::function<void(Renderer& renderer)>;

    Application(Renderer& renderer, Options options);

    void SetTick(TickFn tick) { m_tick = std::move(tick); }
    void SetDraw(DrawFn draw) { m_draw = std::move(draw); }

    // Runs until the frame limit or a quit. 0, or 1 when the screenshot could not be written.
    int Run();
    // Ends the loop after the current frame.
    void Quit() { m_quit = true; }

    const std::vector<InputEvent>& Events() const { return m_events; }
    // Frames finished so far.
    int64_t FrameCount() const { return m_frame; }
    Renderer& GetRenderer() { return m_renderer; }

    // Safe to call from a signal handler.
    static void RequestQuit();
    // SIGINT and SIGTERM call RequestQuit.
    static void InstallSignalHandlers();

private:
    void Frame(float delta, bool keep);
    void Draw(bool keep);

    Renderer& m_renderer;
    Options m_options;
    TickFn m_tick;
    DrawFn m_draw;
    std::vector<InputEvent> m_events;
    int64_t m_frame = 0;
    bool m_quit = false;
};

}  // namespace engine
