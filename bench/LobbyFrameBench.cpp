// The lobby as a new guest of the sample first sees it (the program's loop from the login, against
// the stand-in server), then frames of it: LobbyFrame_Ratios times in turns a whole frame drawn
// in full on the 1080 x 1920 canvas (tick and draw, as a screenshot's frame is drawn), the tick
// alone not drawn, and one fill of the whole canvas (a clear: the floor of any frame the software
// renderer draws). x_fill is the drawn frame's time over the fill's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "LobbyRun.h"
#include "Turns.h"

namespace {

namespace fs = std::filesystem;

void LobbyFrame_Ratios(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("dh_lobbyframe_" + std::to_string(::getpid()));
    fs::remove_all(root);
    {
        LobbyServer server(root / "server");
        if (!server.error.empty()) {
            state.SkipWithError(server.error.c_str());
            return;
        }
        LobbyRun run(server.BaseUrl(), root / "guest");
        if (run.ToTheLobby() == 0) {
            state.SkipWithError("the lobby was not reached");
            return;
        }
        for (int i = 0; i < 120; ++i) LobbyRun::Tick();  // the figures out of their slots, panels settled
        enum { kDrawn, kTick, kFill };
        Turns turns(3, 5);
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
            turns.Run(kFill, [&] {
                run.renderer.BeginFrame(true);
                run.renderer.Clear({40, 44, 52, 255});
                run.renderer.EndFrame();
            });
        }
        if (!turns.Empty()) {
            const double drawn = turns.Median(kDrawn), fill = turns.Median(kFill);
            state.counters["frame_ms"] = drawn * 1e3;
            state.counters["tick_ms"] = turns.Median(kTick) * 1e3;
            state.counters["fill_ms"] = fill * 1e3;
            state.counters["x_fill"] = drawn / fill;
        }
    }
    fs::remove_all(root);
}
BENCHMARK(LobbyFrame_Ratios)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
