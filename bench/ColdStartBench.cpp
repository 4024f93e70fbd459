// From the login scene's load to the lobby's, as the program runs headless (fixed step, each frame
// with a request in flight lasting its step in real time), against the stand-in server on
// loopback with the sample bundle. ColdStart_Ratios times a new guest (a fresh data folder and
// bundle cache: client sync, the bundle, login, registration, the country code) and the same
// guest returning (its settings and cached bundle kept) in turns, and prints both medians with
// `x_returning`, the new guest's time over the returning one's, and the frames each took.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Turns.h"
#include "shell/AssetBundleLoader.h"

#include "LobbyRun.h"

namespace {

namespace fs = std::filesystem;

void ColdStart_Ratios(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("dh_coldstart_" + std::to_string(::getpid()));
    LobbyServer server(root / "server");
    if (!server.error.empty()) {
        state.SkipWithError(server.error.c_str());
        return;
    }
    const std::string base = server.BaseUrl();

    enum { kNew, kReturning };
    Turns turns(2, 1);
    long newFrames = 0, returningFrames = 0;
    int guest = 0;
    for (auto _ : state) {
        const fs::path folder = root / std::to_string(guest++);
        state.SetIterationTime(turns.Run(kNew, [&] { newFrames = LobbyRun::Once(base, folder); }));
        // What the new guest's start left to its writers (the cached bundle) ends before the return,
        // as it would before a later start.
        AssetBundleLoader::WaitForCache();
        turns.Run(kReturning, [&] { returningFrames = LobbyRun::Once(base, folder); });
        if (newFrames == 0 || returningFrames == 0) {
            state.SkipWithError("the lobby was not reached");
            break;
        }
    }
    fs::remove_all(root);
    if (turns.Empty()) return;
    const double fresh = turns.Median(kNew), returning = turns.Median(kReturning);
    state.counters["new_ms"] = fresh * 1e3;
    state.counters["returning_ms"] = returning * 1e3;
    state.counters["x_returning"] = fresh / returning;
    state.counters["new_frames"] = static_cast<double>(newFrames);
    state.counters["returning_frames"] = static_cast<double>(returningFrames);
}
BENCHMARK(ColdStart_Ratios)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace
