// The main camera's projection, object pools and particles.
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ObjectPools.h"
#include "engine/ui/UiTemplates.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Adds nothing to EngineFixture; it only gives the camera, light, template and particle tests a
// suite of their own.
class WorldTest : public enginetest::EngineFixture {};

TEST_F(WorldTest, CameraProjectionRoundTrips) {
    GameObject* eye = GameObject::Create("Main Camera");
    Transform::Of(eye)->SetLocalPosition({3, -2, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(4);
    ASSERT_EQ(Camera::Main(), camera);

    // The canvas is Screen's 1080 x 1920: 8 world units high, 4.5 wide.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 240);
    // The camera's own position is the middle of the viewport. Its z of -10 plays no part in the
    // two-dimensional mapping.
    EXPECT_EQ(camera->WorldToViewport({3, -2}), (Vector2{0.5f, 0.5f}));
    // Size 4 is half the view height, so the half width is 4 * 1080 / 1920 = 2.25. Viewport y
    // grows upward: the top edge, at -2 + 4 = 2, maps to 1.
    EXPECT_EQ(camera->WorldToViewport({3 - 2.25f, 2}), (Vector2{0, 1})) << "upper left corner";
    // Screen y runs the other way: the same upper left corner is the origin in pixels.
    EXPECT_EQ(camera->WorldToScreen({3 - 2.25f, 2}), (Vector2{0, 0}));
    // The last point lies outside the view. It must survive the round trip as well, so the
    // conversions may not clamp to 0..1.
    for (const Vector2 v : {Vector2{0.25f, 0.75f}, Vector2{0, 0}, Vector2{1.5f, -0.5f}}) {
        const Vector3 world = camera->ViewportToWorld(v);
        const Vector2 back = camera->WorldToViewport(world);
        EXPECT_NEAR(back.x, v.x, 1e-5);
        EXPECT_NEAR(back.y, v.y, 1e-5);
        const Vector3 again = camera->ScreenToWorld(camera->WorldToScreen(world));
        EXPECT_NEAR(again.x, world.x, 1e-4);
        EXPECT_NEAR(again.y, world.y, 1e-4);
    }
    // The left edge is 3 - 2.25 = 0.75, and the height is twice the orthographic size.
    const Rect view = camera->ViewRect();
    EXPECT_FLOAT_EQ(view.x, 0.75f);
    EXPECT_FLOAT_EQ(view.h, 8);

    // Tweened: the size, and the position through its transform.
    Tweens::OrthoSizeTo(camera, 2, 0.5f);
    // The target keeps z at -10, so the camera slides in the plane without changing depth.
    Tweens::Move(Transform::Of(eye), {0, 0, -10}, 0.5f);
    // At 60 frames a second the 0.5 s tweens need 30 frames; the other ten make sure both have
    // ended.
    Frames(40);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2);
    // With the camera at the origin and size 2, y = 2 is exactly the top edge, in the middle of
    // the width. This holds only if both tweens reached their targets.
    EXPECT_EQ(camera->WorldToViewport({0, 2}), (Vector2{0.5f, 1}));
    // A view of zero height would leave no finite pixels per unit, so the setter keeps the earlier
    // value instead of clamping.
    camera->SetOrthographicSize(0);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2) << "refused";

    // The first enabled camera is the main one.
    auto* second = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // Deactivating the object takes its camera out of the choice although the component itself was
    // not disabled, and the later one takes over.
    eye->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
}

TEST_F(WorldTest, LightRadiusTweens) {
    auto* light = GameObject::Create("Sight")->AddComponent<Light2D>();
    light->SetRadius(3);
    // The linear ease makes the halfway value easy to work out: 0.75 s of 1.5 s gives 3 + (6 - 3)
    // * 0.5 = 4.5. The radius grows by about 0.033 a frame, so the tolerance of 0.05 allows one
    // frame of offset.
    Tweens::RadiusTo(light, 6, 1.5f).SetEase(Ease::Linear);
    Frames(45);  // 0.75 s
    EXPECT_NEAR(light->Radius(), 4.5f, 0.05f);
    // 105 frames in all are 1.75 s, past the end of the tween, so the final value has to be exact.
    Frames(60);
    EXPECT_FLOAT_EQ(light->Radius(), 6);
    // A negative radius becomes 0, unlike the camera's size, where a bad value leaves the old one.
    // The light stays the active one even with no radius.
    light->SetRadius(-1);
    EXPECT_EQ(light->Radius(), 0);
    EXPECT_EQ(Light2D::Active(), light);
}

// Counts its hooks; the pooled template carries it.
class Lifecycle : public Cloneable<Lifecycle> {
public:
    // The counts belong to one copy, so reading them from a popped object shows whether it was
    // reused or freshly made.
    int awakes = 0, enables = 0, disables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class PoolTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The template file below names "Lifecycle" as a component type. The name has to be
        // registered before the first Pop builds a copy from that file.
        UiTemplates::Register("Lifecycle", [](GameObject& o, const UiTemplateFields&) { o.AddComponent<Lifecycle>(); });
        // The pool's path is the file's path below the resource root without ".json", so the
        // folders must match "Obj/Missile".
        std::filesystem::create_directories(assets / "Obj/Missile");
        TempFolder::WriteAll(assets / "Obj/Missile/Bolt.json",
                             R"({"name": "Bolt", "components": [{"type": "Lifecycle"},
                                 {"type": "CircleCollider", "radius": 0.1, "trigger": true}]})");
        Resources::SetRoot(assets.Path());
    }
    // A member rather than a local of SetUp, because the tests read the template through this
    // folder after SetUp has returned.
    TempFolder assets;
};

TEST_F(PoolTest, PushedCopiesAreReused) {
    GameObject* field = GameObject::Create("Field");
    GameObject* a = ObjectPools::Pop("Obj/Missile/Bolt", field);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "Bolt(Clone)");
    EXPECT_EQ(a->Parent(), field);
    EXPECT_TRUE(a->ActiveInHierarchy());
    // The first copy is still out, so the pool has to make another one. No parent is given here.
    GameObject* b = ObjectPools::Pop("Obj/Missile/Bolt");
    EXPECT_NE(a, b) << "none idle: a new copy";

    // Push deactivates the copy and counts it as idle instead of destroying it. Its pointer
    // therefore stays valid for the checks that follow.
    EXPECT_TRUE(ObjectPools::Push(a));
    EXPECT_FALSE(a->ActiveInHierarchy());
    EXPECT_EQ(ObjectPools::IdleCount("Obj/Missile/Bolt"), 1);
    // Refusing a second Push keeps one object from being idle twice, which would let two callers
    // pop the same copy.
    EXPECT_FALSE(ObjectPools::Push(a)) << "already back";
    EXPECT_FALSE(ObjectPools::Push(field)) << "not from a pool";

    GameObject* again = ObjectPools::Pop("Obj/Missile/Bolt", field);
    EXPECT_EQ(again, a) << "the idle copy comes back";
    EXPECT_TRUE(again->ActiveInHierarchy());
    const auto* hooks = again->GetComponent<Lifecycle>();
    // The copy was built once, so Awake ran once. Both Pops enabled it and the one Push disabled
    // it, which makes two enables and one disable. State that must be reset on reuse therefore
    // belongs in OnEnable, not in Awake.
    EXPECT_EQ(hooks->awakes, 1);
    EXPECT_EQ(hooks->enables, 2);
    EXPECT_EQ(hooks->disables, 1);

    // Both copies are out at this point, so the idle count goes from 0 to 3.
    ObjectPools::Prewarm("Obj/Missile/Bolt", 3);
    EXPECT_EQ(ObjectPools::IdleCount("Obj/Missile/Bolt"), 3);
    // A path without a template gives null, so callers have to check the result.
    EXPECT_EQ(ObjectPools::Pop("Obj/Missile/None"), nullptr);

    // A scene load destroys every copy; the pool forgets them.
    SceneManager::Register("Next", [] {});
    SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_EQ(ObjectPools::IdleCount("Obj/Missile/Bolt"), 0);
    // Forgetting the copies does not retire the path: the next Pop builds a new one instead of
    // returning a destroyed object.
    EXPECT_NE(ObjectPools::Pop("Obj/Missile/Bolt"), nullptr);
}

TEST_F(WorldTest, TemplatesGiveTagsLayersCollisionBitsAndBodyTypes) {
    std::string error;
    const auto missile = UiTemplates::Parse(
        R"({"name": "Missile", "layer": 8, "components": [{"type": "Rigidbody", "bodyType": "Kinematic"},
            {"type": "CapsuleCollider", "category": 8, "mask": 5}], "children": [{"name": "IsBomb"}]})",
        "inline", &error);
    ASSERT_TRUE(missile) << error;
    // Parse yields a template; the checks run on a copy of its root, so they also show that the
    // settings survive cloning.
    GameObject* copy = GameObject::Instantiate(missile->Root());
    EXPECT_EQ(copy->Tag(), "Untagged") << "no tag in the file";
    EXPECT_EQ(copy->Layer(), 8);
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->GetBodyType(), Rigidbody2D::BodyType::Kinematic);
    EXPECT_EQ(copy->GetComponent<Collider2D>()->Category(), 8);
    EXPECT_EQ(copy->GetComponent<Collider2D>()->Mask(), 5);
    EXPECT_EQ(copy->FindChild("IsBomb")->Tag(), "Untagged");

    // The bad values sit just past a limit or outside the known names: layer 32, a mask of 65536,
    // which is 2^16 and needs a seventeenth bit, and an unknown body type. Each one fails the
    // whole parse.
    for (const char* bad : {R"({"name": "A", "layer": 32})",
                            R"({"name": "A", "components": [{"type": "BoxCollider", "mask": 65536}]})",
                            R"({"name": "A", "components": [{"type": "Rigidbody", "bodyType": "Floating"}]})"}) {
        EXPECT_FALSE(UiTemplates::Parse(bad, "bad", &error)) << bad;
    }
}

TEST_F(WorldTest, ParticlesPlayForTheirDurationAndStop) {
    GameObject* o = GameObject::Create("Dust");
    Transform::Of(o)->SetLocalPosition({1, 1});
    auto* dust = o->AddComponent<ParticleSystem>();
    dust->SetDuration(0.5f);
    dust->SetRate(20);
    dust->SetLifetime(0.25f);
    EXPECT_FALSE(dust->IsPlaying());
    dust->Play();
    // A rate of 20 over 0.25 s emits about five particles, so "more than 2" leaves room for how
    // the first and last frames are counted.
    Frames(15);  // 0.25 s
    EXPECT_TRUE(dust->IsPlaying());
    EXPECT_GT(dust->ParticleCount(), 2);
    Frames(30);  // emission ended at 0.5 s, the last particles faded by 0.75 s
    EXPECT_FALSE(dust->IsPlaying());
    EXPECT_EQ(dust->ParticleCount(), 0);

    dust->SetLoop(true);
    dust->Play();
    // Ten frames at normal speed would last 0.17 s and emit about three particles, so a count of 0
    // shows that emission follows scaled time.
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(dust->ParticleCount(), 0) << "stopped time emits nothing";
    Time::SetTimeScale(1);
    // Two seconds are four times the duration, so without the loop the system would have ended
    // long before.
    Frames(120);
    EXPECT_TRUE(dust->IsPlaying()) << "a loop goes on";
    dust->Stop();
    EXPECT_FALSE(dust->IsPlaying());
}

}  // namespace
