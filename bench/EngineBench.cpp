// Cost of one engine frame with many live components and waiting tasks.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace {

// Its update is a single float addition, so a measured frame is mostly the engine's own work per
// component.
class Spinner : public engine::Cloneable<Spinner> {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1; }
};

// Never finishes: at 1/60 s a tick, the half-second wait spans about 30 ticks, so most frames find
// the task still waiting.
engine::Task Idle() {
    for (;;) co_await engine::Wait::Seconds(0.5f);
}

void BM_FrameWithObjectsAndTasks(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Figure");
        o->AddComponent<Spinner>();
        // One object in ten gets a task: 10 for Arg(100), 100 for Arg(1000).
        if (i % 10 == 0) o->StartTask(Idle());
    }
    for (auto _ : state) engine::FrameLoop::Tick(1.0f / 60);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithObjectsAndTasks)->Arg(100)->Arg(1000);

void BM_InstantiateTemplate(benchmark::State& state) {
    engine::Engine::Reset();
    auto panel = engine::GameObject::CreateTemplate("Panel");
    for (int i = 0; i < 20; ++i) engine::GameObject::Create("Row", panel.get())->AddComponent<Spinner>();
    // Times the copy and its destruction together; destroying each copy at once keeps them from
    // piling up across iterations.
    for (auto _ : state) engine::GameObject::DestroyImmediate(engine::GameObject::Instantiate(panel.get()));
    engine::Engine::Reset();
}
BENCHMARK(BM_InstantiateTemplate);

}  // namespace
