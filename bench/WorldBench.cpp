// One physics-and-draw frame of a run-sized world: 40 moving bodies with skeletons bouncing in an
// arena of 200 wall colliders, headless. The baseline steps a bare Box2D world of the same shapes
// and velocities; the engine frame prints its time as a ratio of it (vs_box2d).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "HeadlessScreen.h"
#include "Stopwatch.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/skeleton/Skeleton.h"

namespace {

// Both worlds are built from these constants and from WallCenters, Dir and Start, so a change here
// alters the baseline and the engine frame alike and the ratio keeps comparing equal work.
constexpr int kBodies = 40;
constexpr int kWallsPerSide = 50;  // 4 sides: 200 walls
constexpr float kWall = 0.4f;      // an arena of 20 x 20 units
constexpr float kSpeed = 3;

// Stays 0 until the baseline has run, as when a filter leaves it out. The library calls a
// benchmark again with more iterations until its time suffices, and each call overwrites this, so
// the longest run's figure remains.
double g_box2dNanos = 0;  // per step, from the baseline

// A unit vector, 2.4 radians further round for each body: the headings spread out without a random
// generator, and both worlds get the same ones.
engine::Vector2 Dir(int i) {
    return {std::cos(i * 2.4f), std::sin(i * 2.4f)};
}

// Wall centres around the arena.
std::vector<engine::Vector2> WallCenters() {
    std::vector<engine::Vector2> out;
    const float half = kWallsPerSide * kWall / 2;
    for (int i = 0; i < kWallsPerSide; ++i) {
        // Centres lie half a wall in from each end: with half = 10, t runs from -9.8 to 9.8. The
        // rows stand at -10.2 and 10.2, which puts their inner faces at exactly -10 and 10.
        const float t = -half + (i + 0.5f) * kWall;
        out.push_back({t, -half - kWall / 2});
        out.push_back({t, half + kWall / 2});
        out.push_back({-half - kWall / 2, t});
        out.push_back({half + kWall / 2, t});
    }
    return out;
}

// A grid eight to a row: body 0 starts at (-8, -8), body 39 at (6, 6). Neighbours are at least 2
// units apart and the radius is 0.2, so nothing touches at the start.
engine::Vector2 Start(int i) { return {-8 + (i % 8) * 2.0f, -8 + (i / 8) * 3.5f}; }

// Moves its body at a constant speed, turning off what it hits.
class Mover : public engine::Cloneable<Mover>, public engine::PhysicsListener {
public:
    engine::Vector2 dir;
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        const engine::Vector2 n = c.contacts[0].normal;
        const float d = dir.x * n.x + dir.y * n.y;
        // Mirrors the heading about the contact normal, keeping its length. Heading (1, 0) against
        // normal (-1, 0) gives d = -1 and a new heading of (-1, 0). Without the test, a second
        // contact in the same step, from the next wall along, would turn the body back into the
        // wall.
        if (d < 0) dir = dir - n * (2 * d);
    }

protected:
    // Set afresh each fixed step, so speed that the solver takes away in a collision is restored.
    void FixedUpdate() override { GetComponent<engine::Rigidbody2D>()->SetVelocity(dir * kSpeed); }
};

// The same turning off what a body hits, straight from Box2D's contact callback.
class Turner final : public b2ContactListener {
public:
    std::vector<engine::Vector2> dirs;
    void BeginContact(b2Contact* contact) override {
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        // Box2D's manifold normal points from fixture A to fixture B. Each body needs the normal
        // pointing towards itself, hence the minus for A.
        Turn(contact->GetFixtureA(), -m.normal);
        Turn(contact->GetFixtureB(), m.normal);
    }

private:
    void Turn(b2Fixture* f, b2Vec2 n) {
        // Walls keep the default user data of 0 and are skipped; body i carries i + 1, so its
        // heading is at index i - 1 here.
        const auto i = f->GetBody()->GetUserData().pointer;
        if (i == 0) return;
        engine::Vector2& dir = dirs[i - 1];
        const float d = dir.x * n.x + dir.y * n.y;
        if (d < 0) dir = dir - engine::Vector2{n.x, n.y} * (2 * d);
    }
};

void BM_Box2dStepBaseline(benchmark::State& state) {
    const float s = engine::Physics2D::kScale;
    b2World world(b2Vec2(0, 0));
    Turner turner;
    world.SetContactListener(&turner);
    // A sleeping body would drop out of the step and make the baseline cheaper.
    world.SetAllowSleeping(false);
    for (const engine::Vector2 c : WallCenters()) {
        b2BodyDef def;
        def.position = {c.x * s, c.y * s};
        b2PolygonShape box;
        box.SetAsBox(kWall / 2 * s, kWall / 2 * s);
        world.CreateBody(&def)->CreateFixture(&box, 0);
    }
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position = {Start(i).x * s, Start(i).y * s};
        def.userData.pointer = static_cast<uintptr_t>(i + 1);
        turner.dirs.push_back(Dir(i));
        b2CircleShape circle;
        circle.m_radius = 0.2f * s;
        b2Body* b = world.CreateBody(&def);
        b->CreateFixture(&circle, 1);
        bodies.push_back(b);
    }
    const Stopwatch watch;
    for (auto _ : state) {
        for (int i = 0; i < kBodies; ++i) {
            // BeginContact runs inside Step and changes only dirs, so a turn reaches the body's
            // velocity on the next round.
            const engine::Vector2 d = turner.dirs[i];
            bodies[i]->SetLinearVelocity({d.x * kSpeed * s, d.y * kSpeed * s});
        }
        world.Step(engine::Time::kFixedDeltaTime, 8, 3);
    }
    g_box2dNanos = watch.NanosPer(static_cast<double>(state.iterations()));
}
// Registered ahead of the engine frame because benchmarks run in registration order by default,
// and that one reads the figure stored here.
BENCHMARK(BM_Box2dStepBaseline);

// Arg 0: a headless frame that is not kept (what a headless run pays); 1: a kept frame, drawn.
void BM_PhysicsAndDrawFrame(benchmark::State& state) {
    HeadlessScreen screen;
    engine::HeadlessRenderer& renderer = screen.renderer;
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    engine::Transform::Of(eye);
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(11);

    engine::GameObject* walls = engine::GameObject::Create("Walls");
    walls->SetTag("Untagged");
    for (const engine::Vector2 c : WallCenters()) {
        engine::GameObject* w = engine::GameObject::Create("Wall", walls);
        engine::Transform::Of(w)->SetLocalPosition(c);
        w->AddComponent<engine::BoxCollider2D>()->SetSize({kWall, kWall});
    }
    // One skeleton description, shared by all the bodies.
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "monster";
    data->size = {0.4f, 0.6f};
    data->animations = {{"run", 0.6f, {{0.3f, "step"}}}};
    data->skins = {"green"};
    for (int i = 0; i < kBodies; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Monster");
        o->SetTag("Monster");
        engine::Transform::Of(o)->SetLocalPosition(Start(i));
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        o->AddComponent<Mover>()->dir = Dir(i);
        auto* skeleton = o->AddComponent<engine::Skeleton>();
        skeleton->SetData(data);
        skeleton->SetAnimation(0, "run", true);
    }
    const bool keep = state.range(0) != 0;
    // A first tick before the watch starts keeps one-time work out of the average.
    engine::FrameLoop::Tick(engine::Time::kFixedDeltaTime);
    const Stopwatch watch;
    for (auto _ : state) {
        engine::FrameLoop::Tick(engine::Time::kFixedDeltaTime);  // one fixed step
        renderer.BeginFrame(keep);
        engine::Camera::DrawWorld(renderer);
        renderer.EndFrame();
    }
    const double nanos = watch.NanosPer(static_cast<double>(state.iterations()));
    if (g_box2dNanos > 0) state.counters["vs_box2d"] = nanos / g_box2dNanos;
}
BENCHMARK(BM_PhysicsAndDrawFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
