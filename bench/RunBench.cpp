// One frame of a run, headless and undrawn: 40 tracing monsters chasing the explorer through a
// generated Ruins stage (the driver's physics step with the monsters' moves, detection rays and
// state steps, the physics and its contacts, the frame's buff steps), beside a bare Box2D world
// stepping the same bodies among the stage's colliders with the same chase velocities (x_bare).
// Goal: under 1 ms a frame. BM_RunFrameDrawn_Ratios: the same frame drawn in full on the 1080 x
// 1920 canvas (as a screenshot's frame), beside one clear of the canvas (x_fill; goal: at most 6);
// x_fill_direct: the same with the renderer's draw list off (each draw sent to SDL at once).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "HeadlessScreen.h"
#include "Turns.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTemplates.h"
#include "explore/MapCreator.h"
#include "data/GameState.h"
#include "explore/Monster.h"
#include "explore/PlayScene_Controller.h"
#include "model/MapManager.h"
#include "model/MonsterManager.h"
#include "model/StageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "support/GameReset.h"

namespace {

constexpr int kMonsters = 40;  // the drawn frame's; the tick's is its argument
constexpr int kSpeed = 100;
enum Way { kFrame, kBare };

// The run's tables: one map of one Ruins stage of 10 x 8 blocks without monsters of its own, and
// a tracing monster that sees the whole stage.
void Tables(int sizeX = 10, int sizeY = 8) {
    MapManager& maps = MapManager::GetInst();
    auto theme = std::make_shared<MapManager::ThemaData>();
    theme->m_iId = 1;
    theme->m_strName = "Ruins";
    maps.m_lThemaDataList.push_back(theme);
    auto map = std::make_shared<MapManager::MapData>();
    map->m_iId = 1;
    map->m_iThemaId = 1;
    map->m_aStageData = {11};
    maps.m_lMapDataList.push_back(map);
    maps.SetNowSelectMap(1);
    StageManager::StageData stage;
    stage.m_iId = 11;
    stage.m_iSizeX = sizeX;
    stage.m_iSizeY = sizeY;
    stage.m_aMapPieces = {1, 2, 3};
    stage.m_aMonsterSetRate = {{-1, 1}};
    StageManager::GetInst().m_lStageDataList.push_back(stage);
    MonsterManager& monsters = MonsterManager::GetInst();
    MonsterManager::MonsterMoveData move;
    move.id = 1;
    move.standByMove = static_cast<int>(Monster::StandByMove::FreeMove);
    move.detectionRange = 400;
    move.detectionStopRange = 800;
    move.detectionAfterMove = static_cast<int>(Monster::DetectionAfterMove::Trace);
    move.isDetection = true;
    monsters.m_lMonsterMoveDataList.push_back(move);
    MonsterManager::MonsterData row;
    row.m_iId = 1;
    row.m_strResName = "rat";
    row.m_iHp = 30;
    row.m_iSpeed = kSpeed;
    row.m_iMoveId = 1;
    monsters.m_lMonsterDataList.push_back(row);
}

b2Vec2 B2(engine::Vector2 v) { return {v.x * engine::Physics2D::kScale, v.y * engine::Physics2D::kScale}; }

engine::Vector2 At(const engine::GameObject* o) {
    const engine::Vector3 p = engine::Transform::Of(const_cast<engine::GameObject*>(o))->Position();
    return {p.x, p.y};
}

// The run started on the stage with its monsters; null (and the state skipped) when it did not.
PlayScene_Controller::Stage* StartTheRun(benchmark::State& state, PlayScene_Controller*& run, int monsters = kMonsters) {
    ResetGame();
    engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
    Tables();
    engine::Random::Seed(3);
    engine::SceneManager::LoadScene(PlayScene_Controller::kSceneName);
    engine::FrameLoop::Tick(0.001f);
    engine::FrameLoop::Tick(0.001f);
    run = SceneController::Find<PlayScene_Controller>();
    PlayScene_Controller::Stage* stage = run ? run->GetNowStage() : nullptr;
    if (!stage || !run->m_pChar) {
        state.SkipWithError("no run stage or explorer");
        return nullptr;
    }
    // No citizen is selected, so the explorer would have no HP and fall at the first touch; and it
    // starts on the entrance, which ends the run when stepped on again. On an open spot, with HP to
    // outlast the chase, the frames are those of a run under way.
    engine::Vector3 spot;
    if (!run->FindSpot(*stage, *run->m_pChar->Owner(), PlayScene_Controller::Footprint::Capsule, spot)) {
        state.SkipWithError("no open spot for the explorer");
        return nullptr;
    }
    engine::Transform::Of(run->m_pChar->Owner())->SetPosition({spot.x, spot.y, spot.y * 0.1f});
    run->m_pChar->SetMaxHp(1e6f);
    run->m_pChar->SetHp(1e6f);
    engine::FrameLoop::Tick(0.001f);
    for (int i = 0; i < monsters; ++i) run->SituateMonster(*stage, 1, false);
    engine::FrameLoop::Tick(0);  // the monsters start
    run->SetStart(true);
    return stage;
}

void BM_RunFrame_Ratios(benchmark::State& state) {
    HeadlessScreen screen;
    PlayScene_Controller* run = nullptr;
    PlayScene_Controller::Stage* stage = StartTheRun(state, run, static_cast<int>(state.range(0)));
    if (!stage) return;

    // The bare world: the stage's standing colliders, each monster's lying capsule (a box and two
    // circles) and the explorer's body.
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    b2BodyDef ground;
    b2Body* walls = world.CreateBody(&ground);
    for (const auto* box : stage->m_pMap->GetComponentsInChildren<engine::BoxCollider2D>()) {
        if (!box->Enabled()) continue;
        b2PolygonShape shape;
        const engine::Vector2 c = At(box->Owner()) + box->Offset();
        shape.SetAsBox(box->Size().x / 2 * engine::Physics2D::kScale, box->Size().y / 2 * engine::Physics2D::kScale, B2(c), 0);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = box->IsTrigger();
        walls->CreateFixture(&fixture);
    }
    std::vector<b2Body*> bodies;
    for (const auto& object : stage->m_pMonsters) {
        const auto* capsule = object->GetComponent<engine::CapsuleCollider2D>();
        const float w = capsule->Size().x, h = capsule->Size().y, s = engine::Physics2D::kScale;
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position = B2(At(object.Get()));
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape middle;
        middle.SetAsBox((w - h) / 2 * s, h / 2 * s);
        body->CreateFixture(&middle, 1);
        for (const float side : {-1.0f, 1.0f}) {
            b2CircleShape end;
            end.m_radius = h / 2 * s;
            end.m_p = {side * (w - h) / 2 * s, 0};
            body->CreateFixture(&end, 1);
        }
        bodies.push_back(body);
    }
    b2BodyDef explorerDef;
    explorerDef.type = b2_dynamicBody;
    explorerDef.fixedRotation = true;
    explorerDef.position = B2(At(run->m_pChar->Owner()));
    b2CircleShape explorerShape;
    explorerShape.m_radius = 0.2f * engine::Physics2D::kScale;
    b2Body* explorer = world.CreateBody(&explorerDef);
    explorer->CreateFixture(&explorerShape, 1);

    Turns turns(2, 4);
    for (auto _ : state) {
        state.SetIterationTime(turns.Run(kFrame, [] { engine::FrameLoop::Tick(engine::Time::kFixedDeltaTime); }));
        turns.Run(kBare, [&] {
            const b2Vec2 target = explorer->GetPosition();
            for (b2Body* b : bodies) {
                b2Vec2 d = target - b->GetPosition();
                const float length = d.Length();
                if (length > 0) d *= kSpeed * engine::Time::kFixedDeltaTime * engine::Physics2D::kScale / length;
                b->SetLinearVelocity(d);
            }
            world.Step(engine::Time::kFixedDeltaTime, 8, 3);
        });
    }
    if (turns.Empty()) return;
    int chasing = 0;
    for (const auto& object : stage->m_pMonsters) {
        const Monster* m = PlayScene_Controller::MonsterOf(object);
        chasing += m && m->GetMonsterState() == Monster::MonsterState::Detect ? 1 : 0;
    }
    const double frame = turns.Median(kFrame), bare = turns.Median(kBare);
    state.counters["frame_us"] = frame * 1e6;
    state.counters["bare_us"] = bare * 1e6;
    state.counters["x_bare"] = frame / bare;
    state.counters["monsters"] = static_cast<double>(stage->m_pMonsters.size());
    state.counters["chasing"] = chasing;
    state.counters["under_way"] = run->IsStart() ? 1 : 0;
    ResetGame();
}
// A set number of frames: the chase (and the bare world's crowding with it) goes on as long as
// the benchmark runs, so that a time-bound count would compare different moments of the chase.
BENCHMARK(BM_RunFrame_Ratios)->Arg(40)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(900);
BENCHMARK(BM_RunFrame_Ratios)->Arg(160)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_RunFrameDrawn_Ratios(benchmark::State& state) {
    HeadlessScreen screen;
    PlayScene_Controller* run = nullptr;
    if (!StartTheRun(state, run)) return;
    for (int i = 0; i < 30; ++i) engine::FrameLoop::Tick(engine::Time::kFixedDeltaTime);  // the chase under way
    engine::Renderer& r = screen.renderer;
    enum { kDrawn, kFill, kDirect };
    std::uint8_t shade = 0;
    Turns turns(3, 4);
    const auto frame = [&] {
        engine::FrameLoop::Tick(engine::Time::kFixedDeltaTime);
        r.BeginFrame(true);
        r.Clear({16, 18, 26, 255});
        engine::Camera::DrawWorld(r);
        engine::UiRoot::DrawAll(r);
        r.EndFrame();
    };
    for (auto _ : state) {
        state.SetIterationTime(turns.Run(kDrawn, frame));
        turns.Run(kDirect, [&] {
            screen.renderer.SetDrawList(false);
            frame();
            screen.renderer.SetDrawList(true);
        });
        turns.Run(kFill, [&] {
            r.BeginFrame(true);
            r.Clear({40, 44, static_cast<std::uint8_t>(52 + (++shade & 1)), 255});  // never the frame before
            r.EndFrame();
        });
    }
    if (!turns.Empty()) {
        const double drawn = turns.Median(kDrawn), fill = turns.Median(kFill);
        state.counters["frame_ms"] = drawn * 1e3;
        state.counters["fill_ms"] = fill * 1e3;
        state.counters["x_fill"] = drawn / fill;
        state.counters["x_fill_direct"] = turns.Median(kDirect) / fill;
        state.counters["under_way"] = run->IsStart() ? 1 : 0;
    }
    ResetGame();
}
BENCHMARK(BM_RunFrameDrawn_Ratios)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

namespace {

// The run's set-up (the scene loaded until its stage stands, generation included) and the
// teardown right after it (GameState::Reset), beside the stage's generation alone on a fresh copy
// of the theme's map, at 20 x 15 and at 40 x 30 blocks, in turns. x_generation: the 40 x 30
// set-up over its generation (goal: at most 1.5); setup_growth and teardown_growth: the time per
// collider at 40 x 30 over that at 20 x 15 (goal: about 1, linear in the colliders). Each set-up
// starts from a fresh game, as a session's first run does; later_setup_ms: the set-up of a later
// run of the same session, after the run scene was left and the caches emptied as the lobby's
// entry empties them (templates, skeletons and tile sets nobody holds are dropped there).
void BM_RunSetup_Ratios(benchmark::State& state) {
    HeadlessScreen screen;
    const int sizes[2][2] = {{20, 15}, {40, 30}};
    enum { kSetup, kTeardown, kGenerate, kLater, kWays };
    Turns turns(2 * kWays, 1);
    std::size_t colliders[2] = {};
    for (auto _ : state) {
        double seconds = 0;
        for (int k = 0; k < 2; ++k) {
            const int x = sizes[k][0], y = sizes[k][1];
            ResetGame();
            engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
            Tables(x, y);
            engine::Random::Seed(3);
            PlayScene_Controller* run = nullptr;
            seconds += turns.Run(k * kWays + kSetup, [&] {
                engine::SceneManager::LoadScene(PlayScene_Controller::kSceneName);
                engine::FrameLoop::Tick(0.001f);
                engine::FrameLoop::Tick(0.001f);
                run = SceneController::Find<PlayScene_Controller>();
            });
            if (!run || !run->GetNowStage()) {
                state.SkipWithError("no run stage");
                return;
            }
            colliders[k] = run->GetNowStage()->m_pMap->GetComponentsInChildren<engine::BoxCollider2D>().size();
            turns.Run(k * kWays + kTeardown, [] { GameState::Reset(); });
            ResetGame();
            engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
            Tables(x, y);
            const StageManager::StageData* stage = StageManager::GetInst().GetStageById(11);
            MapCreator::Setup setup;
            setup.theme = "Ruins";
            setup.entry = MapCreator::Direction::Left;
            setup.exit = MapCreator::Direction::Top;
            engine::Random::Seed(3);
            engine::GameObject* map = engine::UiTemplates::Instantiate("Map/Ruins");
            MapCreator* maker = map ? map->GetComponent<MapCreator>() : nullptr;
            if (!maker || !stage) {
                state.SkipWithError("no Map/Ruins under the asset folder");
                return;
            }
            turns.Run(k * kWays + kGenerate, [&] { benchmark::DoNotOptimize(maker->Generate(*stage, setup)); });
            engine::FrameLoop::Tick(1.0f / 60);
            engine::GameObject::DestroyImmediate(map);

            ResetGame();
            engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
            Tables(x, y);
            engine::SceneManager::Register("Elsewhere", [] {});
            const auto runScene = [] {
                engine::SceneManager::LoadScene(PlayScene_Controller::kSceneName);
                engine::FrameLoop::Tick(0.001f);
                engine::FrameLoop::Tick(0.001f);
            };
            engine::Random::Seed(3);
            runScene();
            engine::SceneManager::LoadScene("Elsewhere");
            engine::FrameLoop::Tick(0.001f);
            ResourcesManager::GetInst().ClearResourcesMap();
            engine::Resources::UnloadUnused();
            engine::Random::Seed(3);
            turns.Run(k * kWays + kLater, runScene);
        }
        state.SetIterationTime(seconds);
    }
    ResetGame();
    if (turns.Empty()) return;
    const auto ms = [&](int k, int way) { return turns.Median(static_cast<std::size_t>(k * kWays + way)) * 1e3; };
    const auto perCollider = [&](int k, int way) { return ms(k, way) / static_cast<double>(colliders[k]); };
    state.counters["colliders_20x15"] = static_cast<double>(colliders[0]);
    state.counters["colliders_40x30"] = static_cast<double>(colliders[1]);
    state.counters["setup_ms"] = ms(1, kSetup);
    state.counters["generate_ms"] = ms(1, kGenerate);
    state.counters["teardown_ms"] = ms(1, kTeardown);
    state.counters["later_setup_ms"] = ms(1, kLater);
    state.counters["x_generation"] = ms(1, kSetup) / ms(1, kGenerate);
    state.counters["setup_growth"] = perCollider(1, kSetup) / perCollider(0, kSetup);
    state.counters["teardown_growth"] = perCollider(1, kTeardown) / perCollider(0, kTeardown);
}
BENCHMARK(BM_RunSetup_Ratios)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
