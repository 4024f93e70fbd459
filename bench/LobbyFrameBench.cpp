// The lobby as a new guest of the sample first sees it (the program's loop from the login, against
// the stand-in server), then frames of it: LobbyFrame_Ratios times in turns a whole frame drawn
// in full on the 1080 x 1920 canvas (tick and draw, as a screenshot's frame is drawn), the tick
// alone not drawn, and one fill of the whole canvas (a clear: the floor of any frame the software
// renderer draws). x_fill is the drawn frame's time over the fill's: a frame drawn after the one
// before it, as the game draws them (the canvas kept, drawn again where the frame changed);
// x_fill_scratch a frame drawn after another picture (a fill), all of it. The argument is the number
// of citizens' figures in the lobby: the guest's own, and copies of them up to the number. Under
// SDL's dummy video driver (SDL_VIDEODRIVER=dummy) a window's frame (WindowRenderer, tick and draw
// and present) takes a turn too: window_fps is frames a second at its median. The _direct figures
// are the same frames with each draw sent to SDL at once (the renderer's draw list off, the
// config key "render.draw_list" = 0), the way they were drawn before the list.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "LobbyRun.h"
#include "Turns.h"
#include "data/SceneController.h"
#include "engine/core/Config.h"
#include "engine/render/WindowRenderer.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/SceneTransManager.h"

namespace {

namespace fs = std::filesystem;

// Copies of the guest's citizens, each with a serial of its own, walk the lobby until there are
// count figures; the figures there (or 0 without a lobby).
int FillTheLobby(int count) {
    auto* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return 0;
    const auto citizens = SceneTransManager::GetInst().GetCharacterOwnList();
    int figures = static_cast<int>(citizens.size());
    for (int i = 0; figures < count && !citizens.empty(); ++i, ++figures) {
        auto copy = std::make_shared<CharacterManager::CharacterOwn>(*citizens[i % citizens.size()]);
        copy->m_iId = 900000 + i;
        lobby->AddCharacterUnit(copy);
    }
    return figures;
}

void LobbyFrame_Ratios(benchmark::State& state) {
    InTheLobby(state, "dh_lobbyframe", [&](LobbyRun& run) {
        const int figures = FillTheLobby(static_cast<int>(state.range(0)));
        for (int i = 0; i < 120; ++i) LobbyRun::Tick();  // the figures out of their slots, panels settled
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        std::unique_ptr<engine::WindowRenderer> window, windowDirect;
        if (driver && std::string(driver) == "dummy") {
            window = engine::WindowRenderer::Create({});
            engine::Config::Set("render.draw_list", "0");
            windowDirect = engine::WindowRenderer::Create({});
            engine::Config::Set("render.draw_list", "1");
        }
        enum { kDrawn, kTick, kFill, kScratch, kDirect, kWindow, kWindowDirect };
        Turns turns(7, 5);
        // A clear of the whole canvas, in another colour each time: never the frame before.
        std::uint8_t shade = 0;
        const auto fillFrame = [&] {
            run.renderer.BeginFrame(true);
            run.renderer.Clear({40, 44, static_cast<std::uint8_t>(52 + (++shade & 1)), 255});
            run.renderer.EndFrame();
        };
        for (auto _ : state) {
            state.SetIterationTime(turns.Run(kDrawn, [&] {
                LobbyRun::Tick();
                run.DrawnFrame();
            }));
            turns.Run(kTick, [&] {
                run.renderer.BeginFrame(false);
                LobbyRun::Tick();
                LobbyRun::Draw(run.renderer);
                run.renderer.EndFrame();
            });
            turns.Run(kFill, fillFrame);
            turns.Run(kScratch, [&] {
                fillFrame();
                LobbyRun::Tick();
                run.DrawnFrame();
            });
            turns.Run(kDirect, [&] {
                run.renderer.SetDrawList(false);
                LobbyRun::Tick();
                run.DrawnFrame();
                run.renderer.SetDrawList(true);
            });
            if (window && windowDirect) {
                for (auto [way, w] : {std::pair{kWindow, window.get()}, std::pair{kWindowDirect, windowDirect.get()}}) {
                    turns.Run(way, [&] {
                        w->BeginFrame(false);
                        LobbyRun::Tick();
                        LobbyRun::Draw(*w);
                        w->EndFrame();
                    });
                }
            }
        }
        if (!turns.Empty()) {
            const double drawn = turns.Median(kDrawn), fill = turns.Median(kFill);
            state.counters["frame_ms"] = drawn * 1e3;
            state.counters["tick_ms"] = turns.Median(kTick) * 1e3;
            state.counters["fill_ms"] = fill * 1e3;
            state.counters["x_fill"] = drawn / fill;
            state.counters["figures"] = figures;
            state.counters["x_fill_direct"] = turns.Median(kDirect) / fill;
            state.counters["x_fill_scratch"] = (turns.Median(kScratch) - fill) / fill;
            if (window && windowDirect) {
                state.counters["window_fps"] = 1 / turns.Median(kWindow);
                state.counters["window_fps_direct"] = 1 / turns.Median(kWindowDirect);
            }
        }
    });
}
BENCHMARK(LobbyFrame_Ratios)->Arg(12)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
