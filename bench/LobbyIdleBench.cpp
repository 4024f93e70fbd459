// The lobby left alone in a window (SDL_VIDEODRIVER=dummy: a WindowRenderer on SDL's software
// renderer, no display): LobbyIdle_Ratios runs a few seconds of its frames at 60 a second (tick,
// draw, present) and takes the process's CPU time for them. cores is that time over the seconds
// of game time: the share of a core the idle lobby takes (goal: under 0.25). The baseline is the
// same frames with the renderer's draw list off (cores_direct): every frame drawn whole, handed to
// the window whole and presented, as a window did before frames that change nothing were left
// alone. presented is the share of frames that were presented. The argument is the number of
// citizens' figures in the lobby (the guest's own, and copies of them).
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "LobbyRun.h"
#include "data/SceneController.h"
#include "engine/core/Config.h"
#include "engine/render/WindowRenderer.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/SceneTransManager.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Copies(int count) {
    auto* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return;
    const auto citizens = SceneTransManager::GetInst().GetCharacterOwnList();
    for (int i = 0, figures = static_cast<int>(citizens.size()); figures < count && !citizens.empty(); ++i, ++figures) {
        auto copy = std::make_shared<CharacterManager::CharacterOwn>(*citizens[i % citizens.size()]);
        copy->m_iId = 910000 + i;
        lobby->AddCharacterUnit(copy);
    }
}

void LobbyIdle_Ratios(benchmark::State& state) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") {
        state.SkipWithError("run with SDL_VIDEODRIVER=dummy");
        return;
    }
    InTheLobby(state, "dh_lobbyidle", [&](LobbyRun&) {
        Copies(static_cast<int>(state.range(0)));
        for (int i = 0; i < 120; ++i) LobbyRun::Tick();  // the figures out of their slots, panels settled
        std::unique_ptr<engine::WindowRenderer> window = engine::WindowRenderer::Create({"idle", 540, 960});
        engine::Config::Set("render.draw_list", "0");
        std::unique_ptr<engine::WindowRenderer> direct = engine::WindowRenderer::Create({"idle", 540, 960});
        engine::Config::Set("render.draw_list", "1");
        if (!window || !direct) {
            state.SkipWithError("no window on the dummy driver");
            return;
        }
        constexpr int kFrames = 180;  // three seconds of the game
        // The CPU seconds of kFrames frames in w, and the frames it presented.
        const auto seconds = [&](engine::WindowRenderer& w, std::uint64_t& presented) {
            w.PollEvents();
            const std::uint64_t before = w.Presents();
            const double start = CpuSeconds();
            for (int i = 0; i < kFrames; ++i) {
                w.BeginFrame(false);
                LobbyRun::Tick();
                LobbyRun::Draw(w);
                w.EndFrame();
            }
            presented = w.Presents() - before;
            return CpuSeconds() - start;
        };
        double idle = 0, baseline = 0;
        std::uint64_t presented = 0, presentedDirect = 0;
        for (auto _ : state) {
            const double a = seconds(*window, presented);
            idle += a;
            baseline += seconds(*direct, presentedDirect);
            state.SetIterationTime(a);
        }
        const double gameSeconds = static_cast<double>(kFrames) / 60 * static_cast<double>(state.iterations());
        state.counters["cores"] = idle / gameSeconds;
        state.counters["cores_direct"] = baseline / gameSeconds;
        state.counters["x_direct"] = idle / baseline;
        state.counters["presented"] = static_cast<double>(presented) / kFrames;
    });
}
BENCHMARK(LobbyIdle_Ratios)->Arg(1)->Arg(12)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
