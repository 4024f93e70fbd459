/*
 * Owns the frame loop: Run feeds input, ticks, draws and paces, and settles the screenshot and
 * settings on the way out. Two flags can end it: m_quit belongs to one Application, while
 * g_quitRequested is shared by the process because a signal handler can reach no object.
 */
#include "engine/Application.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/detail/WorldTemplates.h"
#include "engine/io/Settings.h"

namespace engine {
namespace {

// volatile sig_atomic_t is the type a signal handler may portably write, so the handler only sets
// it and Run polls it.
volatile std::sig_atomic_t g_quitRequested = 0;

void OnSignal(int) { g_quitRequested = 1; }

}  // namespace

void Application::RequestQuit() { g_quitRequested = 1; }

void Application::InstallSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

Application::Application(Renderer& renderer, Options options) : m_renderer(renderer), m_options(std::move(options)) {
    UiTemplates::SetWorldTypes(&detail::AddWorldFactories);
}

void Application::Frame(float delta, bool keep) {
    if (m_tick) m_tick(delta);
    Draw(keep);
}

void Application::Draw(bool keep) {
    m_renderer.BeginFrame(keep);
    if (m_draw) m_draw(m_renderer);
    m_renderer.EndFrame();
    Settings::SaveInBackground();
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    const bool wantShot = !m_options.screenshot.empty();
    bool keptLast = false;
    auto last = Clock::now();
    auto deadline = last;
    // A Quit made before Run is forgotten here, whereas an earlier RequestQuit still counts and
    // ends the loop before its first frame.
    m_quit = false;
    while (m_options.frames <= 0 || m_frame < m_options.frames) {
        m_events = m_renderer.PollEvents();
        Input::Feed(m_events);
        for (const InputEvent& e : m_events) {
            if (e.type == InputEvent::Type::Quit) m_quit = true;
        }
        if (m_quit || g_quitRequested) break;

        const double step = 1.0 / Screen::TargetFrameRate();
        float delta = static_cast<float>(step);
        if (m_options.realTime) {
            const auto now = Clock::now();
            // The first frame has no earlier one to measure from, so it keeps the nominal step.
            if (m_frame > 0) delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        // With frames = 10 this holds when m_frame is 9, the last pass of the loop.
        const bool keep = wantShot && m_options.frames > 0 && m_frame == m_options.frames - 1;
        const auto frameStart = Clock::now();
        Frame(delta, keep);
        keptLast = keep;
        ++m_frame;

        if (m_options.realTime) {
            const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
            deadline += period;
            const auto now = Clock::now();
            // At 60 frames a second the period is about 16.7 ms: a deadline of 100 ms met at 110
            // stays and sleeps none, but at 120 it moves to 120.
            if (deadline + period < now) deadline = now;  // fell behind: do not rush to catch up
            std::this_thread::sleep_until(deadline);
        } else if (m_options.paceWhile && m_options.paceWhile()) {
            const auto end = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
            if (m_options.paceWait) {
                m_options.paceWait(end);
            } else {
                std::this_thread::sleep_until(end);
            }
        }
    }
    // Cleared so that a later Run in this process does not stop at once.
    g_quitRequested = 0;
    if (wantShot && !keptLast) Draw(true);  // ended early: draw the last frame once more, kept
    Settings::Save();
    if (wantShot && !m_renderer.SaveFramePng(m_options.screenshot)) return 1;
    return 0;
}

}  // namespace engine
