// The stage map generator on the largest stage of the sample data (40 x 30 blocks of 6 cells,
// the Ruins pieces 1 to 3), the whole Generate with its final rebuild, beside a plain fill of the
// same tilemaps with the same cells and the same rebuild (x_fill).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "Turns.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapGroup.h"
#include "engine/ui/UiTemplates.h"
#include "explore/MapCreator.h"
#include "support/GameReset.h"

namespace {

enum Way { kGenerate, kFill };

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_StageMap_Ratios(benchmark::State& state) {
    engine::Log::SetEcho(false);
    ResetGame();
    engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
    StageManager::StageData stage;
    stage.m_iId = 11;
    stage.m_iSizeX = 40;
    stage.m_iSizeY = 30;
    stage.m_aMapPieces = {1, 2, 3};
    MapCreator::Setup setup;
    setup.theme = "Ruins";
    setup.entry = MapCreator::Direction::Left;
    setup.exit = MapCreator::Direction::Top;
    engine::Random::Seed(11);
    // Each call works on a fresh copy of the theme's map, as a run's start does.
    const auto fresh = [] { return engine::UiTemplates::Instantiate("Map/Ruins"); };
    engine::GameObject* first = fresh();
    MapCreator* maker = first ? first->GetComponent<MapCreator>() : nullptr;
    if (!maker || !maker->Generate(stage, setup).made) {
        state.SkipWithError("no stage made from Map/Ruins under the asset folder");
        return;
    }
    // The plain fill writes what one generation left, cell by cell, into a fresh map's layers.
    std::vector<std::vector<std::uint32_t>> cells;
    const std::vector<engine::Tilemap*> made = maker->Map()->Tilemaps();
    const int w = made[0]->Width(), h = made[0]->Height();
    for (engine::Tilemap* t : made) {
        std::vector<std::uint32_t>& c = cells.emplace_back();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) c.push_back(t->Get(x, y));
        }
    }
    engine::GameObject::DestroyImmediate(first);

    Turns turns(2, 1);
    std::vector<double> cpu;  // the generation's own processor time, which the machine's load moves less
    for (auto _ : state) {
        engine::GameObject* a = fresh();
        engine::GameObject* b = fresh();
        MapCreator* m = a->GetComponent<MapCreator>();
        state.SetIterationTime(turns.Run(kGenerate, [&] {
            const double start = ThreadCpuSeconds();
            benchmark::DoNotOptimize(m->Generate(stage, setup));
            cpu.push_back(ThreadCpuSeconds() - start);
        }));
        turns.Run(kFill, [&] {
            auto* group = b->GetComponent<engine::TilemapGroup>();
            const std::vector<engine::Tilemap*> to = group->Tilemaps();
            for (std::size_t k = 0; k < to.size() && k < cells.size(); ++k) {
                to[k]->SetGridSize(w, h);
                for (int y = 0, i = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x, ++i) to[k]->Set(x, y, cells[k][static_cast<std::size_t>(i)]);
                }
            }
            group->Rebuild();
        });
        engine::FrameLoop::Tick(1.0f / 60);  // Box2D drops proxies fast only after a step
        engine::GameObject::DestroyImmediate(a);
        engine::GameObject::DestroyImmediate(b);
    }
    if (turns.Empty()) return;
    const double ours = turns.Median(kGenerate), plain = turns.Median(kFill);
    state.counters["generate_ms"] = ours * 1e3;
    state.counters["fill_ms"] = plain * 1e3;
    state.counters["x_fill"] = ours / plain;
    std::nth_element(cpu.begin(), cpu.begin() + static_cast<std::ptrdiff_t>(cpu.size() / 2), cpu.end());
    state.counters["generate_cpu_ms"] = cpu[cpu.size() / 2] * 1e3;
    ResetGame();
}
BENCHMARK(BM_StageMap_Ratios)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
