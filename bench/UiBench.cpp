// Cost of a frame of tweens, and of the UI's hit test and draw over a screenful of widgets. The hit
// test prints its time as a ratio of a plain loop over the same touchable rectangles
// (vs_rect_loop); the frame that is not drawn prints its cost per widget (ns_per_widget).
#include <benchmark/benchmark.h>

#include <vector>

#include "HeadlessScreen.h"
#include "Stopwatch.h"
#include "engine/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"

namespace {

void BM_FrameOfTweens(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* o = engine::GameObject::Create("Figure");
        engine::Tweens::ScaleTo(engine::Transform::Of(o), 0.97f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) engine::FrameLoop::Tick(1.0f / 60);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameOfTweens)->Arg(100)->Arg(1000);

// A list panel: rows of a backdrop sprite, an icon and two labels, under a clipping panel.
engine::GameObject* ListPanel(int rows) {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    engine::GameObject* panel = engine::GameObject::Create("List", root);
    auto* p = panel->AddComponent<engine::UiPanel>();
    p->SetClipping(true);
    p->SetClipSize({1000, 1800});
    for (int i = 0; i < rows; ++i) {
        engine::GameObject* row = engine::GameObject::Create("Row", panel);
        engine::Transform::Of(row)->SetLocalPosition({0, 850.0f - i * 120});
        auto* back = row->AddComponent<engine::UiSprite>();
        back->SetSpriteName("row_back");
        back->SetSize({1000, 110});
        back->SetTouchable(true);
        auto* name = engine::GameObject::Create("Name", row)->AddComponent<engine::UiLabel>();
        name->SetText("Citizen [FFED00]" + std::to_string(i) + "[-]");
        auto* level = engine::GameObject::Create("Level", row)->AddComponent<engine::UiLabel>();
        level->SetText("Lv." + std::to_string(i % 40));
    }
    return root;
}

// The least a hit test can do: the touchable rectangles, topmost first, until one holds the point.
double RectLoopNanos(const engine::GameObject* root, engine::Vector2 at) {
    std::vector<engine::Rect> rects;
    for (const auto* w : root->GetComponentsInChildren<engine::UiWidget>()) {
        if (w->Touchable()) rects.push_back(w->ScreenRect());
    }
    constexpr int kRounds = 20000;
    std::size_t found = 0;
    const Stopwatch watch;
    for (int i = 0; i < kRounds; ++i) {
        for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
            if (at.x >= it->x && at.y >= it->y && at.x <= it->x + it->w && at.y <= it->y + it->h) {
                found += static_cast<std::size_t>(it - rects.rbegin());
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    return watch.NanosPer(kRounds);
}

void BM_RaycastOverAList(benchmark::State& state) {
    HeadlessScreen screen;
    const engine::GameObject* root = ListPanel(static_cast<int>(state.range(0)));
    const double baseline = RectLoopNanos(root, {540, 1500});
    const Stopwatch watch;
    for (auto _ : state) benchmark::DoNotOptimize(engine::UiRoot::Raycast({540, 1500}));
    const double nanos = watch.NanosPer(static_cast<double>(state.iterations()));
    state.counters["vs_rect_loop"] = nanos / baseline;
}
BENCHMARK(BM_RaycastOverAList)->Arg(15)->Arg(100);

void BM_DrawAList(benchmark::State& state) {
    HeadlessScreen screen;
    engine::HeadlessRenderer& renderer = screen.renderer;
    ListPanel(15);
    const bool keep = state.range(0) != 0;
    for (auto _ : state) {
        renderer.BeginFrame(keep);
        engine::UiRoot::DrawAll(renderer);
        renderer.EndFrame();
    }
}
BENCHMARK(BM_DrawAList)->Arg(0)->Arg(1);

// A whole frame of the list that is not drawn: the frame loop's tick and a headless draw not kept.
void BM_UndrawnFrame(benchmark::State& state) {
    HeadlessScreen screen;
    engine::HeadlessRenderer& renderer = screen.renderer;
    const engine::GameObject* root = ListPanel(static_cast<int>(state.range(0)));
    const auto widgets = static_cast<double>(root->GetComponentsInChildren<engine::UiWidget>().size());
    engine::FrameLoop::Tick(1.0f / 60);
    const Stopwatch watch;
    for (auto _ : state) {
        engine::FrameLoop::Tick(1.0f / 60);
        renderer.BeginFrame(false);
        engine::UiRoot::DrawAll(renderer);
        renderer.EndFrame();
    }
    const double nanos = watch.NanosPer(static_cast<double>(state.iterations()));
    state.counters["ns_per_widget"] = nanos / widgets;
}
BENCHMARK(BM_UndrawnFrame)->Arg(15)->Arg(100);

}  // namespace
