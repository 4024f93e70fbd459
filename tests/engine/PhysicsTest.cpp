// 2D physics: bodies stepped at the fixed step, trigger and contact reports, queries.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Where each Recorder writes, so that the component needs no link to the fixture. It points at the
// running test's events from SetUp to TearDown; while it is null, reports are dropped.
std::vector<std::string>* g_log = nullptr;

// Writes "<object> <event> <other object>" for every report it hears.
class Recorder : public Cloneable<Recorder>, public PhysicsListener {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    // Reads contacts[0] without a check, so it relies on a reported contact having at least one
    // point.
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("hit", *c.otherCollider);
        lastNormal = c.contacts[0].normal;
        contacts = c.contactCount;
    }
    // Refreshes the normal but leaves contacts at the count the enter reported.
    void OnCollisionStay2D(const Collision2D& c) override {
        Note("stay", *c.otherCollider);
        lastNormal = c.contacts[0].normal;
    }
    Vector2 lastNormal;
    int contacts = 0;

private:
    // The first name is that of the object holding the Recorder, not of the collider touched. A
    // body's object that hears of a child's contact therefore writes its own name, as in "Hero
    // enter Gem" when it was the child that met the gem.
    void Note(const char* what, Collider2D& other) {
        if (g_log) g_log->push_back(Owner()->Name() + " " + what + " " + other.Owner()->Name());
    }
};

class PhysicsTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_log = &events;
    }
    // The pointer is cleared after the base teardown, so a report made during that teardown still
    // finds a live vector: events lasts until the fixture object itself is destroyed.
    void TearDown() override {
        EngineFixture::TearDown();
        g_log = nullptr;
    }

    static GameObject* At(const char* name, Vector2 at) {
        GameObject* o = GameObject::Create(name);
        Transform::Of(o)->SetLocalPosition(at);
        return o;
    }
    // Size is the full width and height, centred on the object: a box 0.5 wide at x = 4 has its
    // near side at 3.75. The distances expected in the tests are worked out from this.
    static BoxCollider2D* Box(GameObject* o, Vector2 size, bool trigger = false) {
        auto* c = o->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        return c;
    }
    // One fixed step per frame.
    static void Steps(int n) { Frames(n, Time::kFixedDeltaTime); }
    // Keeps the order of the query's result, so a comparison with a list checks the order as well
    // as the names.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (const Collider2D* c : found) out.push_back(c->Owner()->Name());
        return out;
    }

    // Reports in the order they were heard. Tests clear it between stages so that each comparison
    // covers only what is new.
    std::vector<std::string> events;
};

TEST_F(PhysicsTest, BodyPassesTwoTriggersInOrder) {
    GameObject* hero = At("Hero", {0, 0});
    auto* body = hero->AddComponent<Rigidbody2D>();
    hero->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    hero->AddComponent<Recorder>();
    Box(At("A", {1, 0}), {0.5f, 2}, true)->Owner()->AddComponent<Recorder>();
    Box(At("B", {2, 0}), {0.5f, 2}, true)->Owner()->AddComponent<Recorder>();

    // The expected end at x = 6 is 150 steps at speed 2, which makes a step 0.02 long. The
    // distances in the other tests follow from the same step.
    for (int i = 0; i < 150; ++i) {
        body->SetVelocity({2, 0});  // as game code does every step
        Steps(1);
    }
    EXPECT_NEAR(Transform::Of(hero)->Position().x, 6, 0.05f) << "the body carried its object";
    // Each overlap is told to both sides, Hero's line first. A is left before B is entered because
    // the circle of radius 0.2 clears A at x = 1.45 and reaches B at 1.55; a wider circle or
    // closer triggers would mix the two pairs.
    const std::vector<std::string> expected{"Hero enter A", "A enter Hero", "Hero exit A", "A exit Hero",
                                            "Hero enter B", "B enter Hero", "Hero exit B", "B exit Hero"};
    EXPECT_EQ(events, expected);
}

TEST_F(PhysicsTest, SolidContactEntersOnceThenStaysEveryStep) {
    GameObject* hero = At("Hero", {0, 0});
    auto* body = hero->AddComponent<Rigidbody2D>();
    Box(hero, {0.4f, 0.4f});
    auto* seen = hero->AddComponent<Recorder>();
    Box(At("Wall", {1, 0}), {0.5f, 3});

    // The body moves 0.06 a step and meets the wall when its centre is at 0.55 (near side 0.75
    // less half the box, 0.2), so about ten of the 40 steps go by before contact. The rest give
    // the stays counted below.
    for (int i = 0; i < 40; ++i) {
        // Set again before each step so that the body keeps pressing on the wall, which would
        // otherwise have taken its speed away.
        body->SetVelocity({3, 0});
        Steps(1);
    }
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "Hero hit Wall");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Hero hit Wall"), 1);
    const auto firstStay = std::find(events.begin(), events.end(), "Hero stay Wall");
    ASSERT_NE(firstStay, events.end());
    // Everything from the first stay to the end must be a stay, so a second enter or another
    // report among them would make the two numbers differ.
    EXPECT_EQ(events.end() - firstStay, std::count(events.begin(), events.end(), "Hero stay Wall"))
        << "a stay at every step once touching";
    EXPECT_GT(std::count(events.begin(), events.end(), "Hero stay Wall"), 20);
    EXPECT_NEAR(seen->lastNormal.x, -1, 1e-3) << "the normal points away from the wall";
    EXPECT_NEAR(seen->lastNormal.y, 0, 1e-3);
    EXPECT_EQ(seen->contacts, 2) << "a box flat against a wall touches at two points";
    EXPECT_LT(Transform::Of(hero)->Position().x, 0.56f) << "the wall stops the body";
}

TEST_F(PhysicsTest, AMissileTurnedSolidBouncesOffWallsButNotOffUnits) {
    // A category is one bit and a mask a set of such bits. A pair meets only when each side's
    // category is in the other's mask, so leaving kUnits out of the missile's mask is enough, with
    // the unit's own mask left as it was.
    constexpr std::uint16_t kWalls = Collider2D::kDefaultCategory, kUnits = 0x0002, kTargets = 0x0004, kShots = 0x0008;
    // A unit: its solid body on the unit layer, its target trigger on the target layer.
    GameObject* unit = At("Unit", {1, 0});
    unit->AddComponent<Rigidbody2D>();
    Box(unit, {0.4f, 0.4f})->SetCategory(kUnits);
    // The child stands at the unit's own place, so body and target cover the same area and only
    // the layers decide which of them the missile notices.
    GameObject* target = Transform::Of(GameObject::Create("Target", unit))->Owner();
    Box(target, {0.4f, 0.4f}, true)->SetCategory(kTargets);
    Box(At("Wall", {3, 0}), {0.5f, 3});

    GameObject* missile = At("Missile", {0, 0});
    auto* body = missile->AddComponent<Rigidbody2D>();
    auto* shape = missile->AddComponent<CircleCollider2D>();
    shape->SetRadius(0.1f);
    shape->SetCategory(kShots);
    shape->SetMask(kWalls | kTargets);
    missile->AddComponent<Recorder>();
    // At 0.08 a step the flight could cover 6.4, well past the wall. The missile is stopped where
    // its centre is at 2.65: the wall's near side at 2.75 less the radius of 0.1.
    for (int i = 0; i < 80; ++i) {
        body->SetVelocity({4, 0});
        Steps(1);
    }
    EXPECT_NEAR(Transform::Of(unit)->Position().x, 1, 1e-4) << "the unit was not pushed";
    EXPECT_EQ(std::count(events.begin(), events.end(), "Missile hit Unit"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Missile enter Target"), 1) << "its targets are still sensed";
    EXPECT_EQ(std::count(events.begin(), events.end(), "Missile hit Wall"), 1);
    EXPECT_LT(Transform::Of(missile)->Position().x, 2.66f) << "the wall stops it";

    // Without the mask the same flight is stopped by the unit's body.
    Transform::Of(missile)->SetLocalPosition({0, 0, 0});
    // Changes a collider that is already in the world, so the new mask has to hold for its
    // contacts from the next step on.
    shape->SetMask(Collider2D::kAllCategories);
    events.clear();
    // The unit's near side is at 0.8, so the missile touches it at x = 0.7, in the ninth step. At
    // least one hit is asked for rather than exactly one, since the unit can be knocked ahead and
    // caught up with again.
    for (int i = 0; i < 40; ++i) {
        body->SetVelocity({4, 0});
        Steps(1);
    }
    EXPECT_GE(std::count(events.begin(), events.end(), "Missile hit Unit"), 1);
}

TEST_F(PhysicsTest, KinematicBodiesPushAndAreNotPushedStaticOnesStandStill) {
    GameObject* pusher = At("Pusher", {0, 0});
    auto* kinematic = pusher->AddComponent<Rigidbody2D>();
    kinematic->SetBodyType(Rigidbody2D::BodyType::Kinematic);
    Box(pusher, {0.4f, 0.4f});
    GameObject* crate = At("Crate", {0.6f, 0});
    crate->AddComponent<Rigidbody2D>();
    Box(crate, {0.4f, 0.4f});
    GameObject* post = At("Post", {0, 2});
    auto* still = post->AddComponent<Rigidbody2D>();
    still->SetBodyType(Rigidbody2D::BodyType::Static);
    Box(post, {0.4f, 0.4f});
    // The pusher goes from 0 to 1 in 50 steps and ends with its front at 1.2. The crate, 0.2 from
    // its centre to its side, must then be near 1.4 or beyond, and the check at 1.3 leaves some
    // slack.
    for (int i = 0; i < 50; ++i) {
        kinematic->SetVelocity({1, 0});
        still->SetVelocity({0, 1});
        Steps(1);
    }
    EXPECT_NEAR(Transform::Of(pusher)->Position().x, 1, 0.01f) << "nothing slows a kinematic body";
    EXPECT_GT(Transform::Of(crate)->Position().x, 1.3f) << "the crate was pushed ahead";
    // Compared exactly: a static body is not moved at all, so there is no rounding to allow for.
    EXPECT_EQ(Transform::Of(post)->Position().y, 2) << "a static body stands still";
    EXPECT_EQ(still->Velocity(), (Vector2{0, 1})) << "its velocity is kept for when it moves again";
    // No velocity is set after this. The (0, 1) given while the body was static now takes effect,
    // and ten steps lift the post by about 0.2.
    still->SetBodyType(Rigidbody2D::BodyType::Dynamic);
    Steps(10);
    EXPECT_GT(Transform::Of(post)->Position().y, 2.1f);
}

TEST_F(PhysicsTest, RaycastListsEveryHitInOrder) {
    Box(At("Start", {0, 0}), {0.4f, 0.4f});  // the ray begins inside it
    Box(At("Sensor", {2, 0}), {0.5f, 2}, true);
    Box(At("Wall", {4, 0}), {0.5f, 2});
    Box(At("Behind", {6, 0}), {0.5f, 2});
    Box(At("Aside", {3, 3}), {0.5f, 0.5f});

    // The ray is 6 long, distance is measured from its start and fraction is distance over length,
    // hence 5.75 / 6 for the near side of Behind. Triggers are listed along with solid colliders;
    // Aside, whose lowest edge is at y = 2.75, is not on the ray.
    const auto hits = Physics2D::Raycast({0, 0}, {6, 0});
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->Owner()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "Sensor", "Wall", "Behind"}));
    ASSERT_EQ(hits.size(), 4u);
    // A collider around the ray's start is hit at distance zero instead of where the ray leaves
    // it.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 1.75f, 0.02f);
    EXPECT_NEAR(hits[2].point.x, 3.75f, 0.02f);
    EXPECT_NEAR(hits[2].normal.x, -1, 1e-3);
    EXPECT_NEAR(hits[3].fraction, 5.75f / 6, 0.01f);

    // The end at 2.9 is past Sensor, which reaches to 2.25, and short of the wall's near side at
    // 3.75.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {2.9f, 0}).size(), 2u) << "the ray ends before the wall";
    const auto point = Physics2D::Raycast({2, 0.5f}, {2, 0.5f});
    ASSERT_EQ(point.size(), 1u) << "a ray of no length is a point test";
    EXPECT_EQ(point[0].collider->Owner()->Name(), "Sensor");
}

TEST_F(PhysicsTest, OverlapQueriesSeeTriggersAndMovesButNotDisabled) {
    Box(At("Crate", {0, 0}), {1, 1});
    Box(At("Pickup", {2, 0}), {0.4f, 0.4f}, true);
    auto* off = Box(At("Off", {0, 0}), {1, 1});
    off->SetEnabled(false);
    GameObject* ball = At("Ball", {5, 5});
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    // Puts the circle's centre at (5, 6), a whole unit above the object, so a query that forgot
    // the offset would look around (5, 5) and miss the points tested here.
    circle->SetOffset({0, 1});

    // The circle spans x from 0.1 to 1.9, which reaches both Crate's side at 0.5 and Pickup's at
    // 1.8. The small box in the next check fits in the gap between them, and the one 2.9 wide
    // spans it.
    EXPECT_EQ(Names(Physics2D::OverlapCircle({1, 0}, 0.9f)), (std::vector<std::string>{"Crate", "Pickup"}));
    EXPECT_EQ(Names(Physics2D::OverlapBox({1, 0}, {0.2f, 0.2f})), std::vector<std::string>{});
    EXPECT_EQ(Names(Physics2D::OverlapBox({1, 0}, {2.9f, 0.2f})), (std::vector<std::string>{"Crate", "Pickup"}));
    EXPECT_EQ(Names(Physics2D::OverlapPoint({5, 6.2f})), std::vector<std::string>{"Ball"}) << "offset applied";

    // Moved in code, found at once where it now is, with no step between.
    Transform::Of(ball)->SetLocalPosition({0, -1});
    Transform::Of(ball)->SetLocalScale(2);  // the radius grows with the object
    // Scale applies to the offset as well as the radius. The object at y = -1 with offset 1
    // doubled has its centre at (0, 1) and radius 1, so (0.9, 1) is inside; with the offset left
    // unscaled the centre would be (0, 0) and the point outside.
    EXPECT_EQ(Names(Physics2D::OverlapPoint({0.9f, 1})), std::vector<std::string>{"Ball"});
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 6}).empty());

    off->SetEnabled(true);
    // Ball is rightly absent: the point is about 1.1 from its centre at (0, 1), just beyond the
    // radius of 1.
    EXPECT_EQ(Names(Physics2D::OverlapPoint({0.1f, -0.1f})), (std::vector<std::string>{"Crate", "Off"}));
}

TEST_F(PhysicsTest, TriggerTurnedSolidAndColliderSwitchedOff) {
    GameObject* hero = At("Hero", {0, 0});
    auto* body = hero->AddComponent<Rigidbody2D>();
    auto* heroBox = Box(hero, {0.4f, 0.4f});
    hero->AddComponent<Recorder>();
    auto* tile = Box(At("Tile", {0, 0}), {1, 1}, true);

    Steps(1);
    EXPECT_EQ(events, std::vector<std::string>{"Hero enter Tile"});
    events.clear();
    // Thirty steps of 0.04 take the hero to 1.2. It is clear of the tile from x = 0.7 on, where
    // half the tile (0.5) and half its own box (0.2) add up.
    for (int i = 0; i < 30; ++i) {  // walk out of the tile
        body->SetVelocity({2, 0});
        Steps(1);
    }
    EXPECT_EQ(events, std::vector<std::string>{"Hero exit Tile"});
    events.clear();

    tile->SetTrigger(false);  // the way back is closed
    for (int i = 0; i < 30; ++i) {
        body->SetVelocity({-2, 0});
        Steps(1);
    }
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "Hero hit Tile");
    EXPECT_GT(Transform::Of(hero)->Position().x, 0.69f) << "stopped at the tile's edge";
    events.clear();

    // The hero is still standing at the tile's edge, so the enter comes without any move. Recorder
    // writes nothing when a solid contact ends, which is why the enter is the only line expected.
    tile->SetTrigger(true);
    Steps(1);
    EXPECT_EQ(events, std::vector<std::string>{"Hero enter Tile"}) << "overlapping again, as a trigger";
    events.clear();
    // Queries leave out a disabled collider at once, while the report that the overlap ended waits
    // for a step; the checks on both sides of that step hold the two apart.
    heroBox->SetEnabled(false);
    EXPECT_TRUE(events.empty()) << "reported at the next step";
    EXPECT_TRUE(Physics2D::OverlapPoint(Transform::Of(hero)->Position().XY()).empty()) << "out of the queries at once";
    Steps(1);
    EXPECT_EQ(events, std::vector<std::string>{"Hero exit Tile"});
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheBodyAndReportToIt) {
    GameObject* hero = At("Hero", {0, 0});
    hero->SetTag("Hero");
    auto* body = hero->AddComponent<Rigidbody2D>();
    hero->AddComponent<Recorder>();
    GameObject* target = GameObject::Create("Target", hero);
    target->SetTag("HeroTarget");
    auto* capsule = target->AddComponent<CapsuleCollider2D>();
    // Lying along x, the capsule is a straight part with round ends of radius 0.1 centred 0.2 to
    // either side. With the offset its middle is at y = 0.08 and its top at 0.18.
    capsule->SetSize({0.6f, 0.2f});
    capsule->SetDirection(CapsuleCollider2D::Direction::Horizontal);
    capsule->SetTrigger(true);
    capsule->SetOffset({0, 0.08f});
    Box(At("Gem", {1, 0}), {0.2f, 0.2f}, true)->Owner()->AddComponent<Recorder>();

    // Target has no body of its own, so the collider belongs to the one on its parent.
    EXPECT_EQ(capsule->AttachedRigidbody(), body);
    // Stops at the first step that brings a report, so the positions read below are those at the
    // contact. That is near x = 0.6, where the capsule's tip, 0.3 ahead, reaches the gem's side at
    // 0.9; the limit of 60 steps ends the loop if no report comes.
    for (int i = 0; i < 60 && events.empty(); ++i) {
        body->SetVelocity({1, 0});
        Steps(1);
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "Hero enter Gem") << "the body's object hears of its child's contact";
    // The gem is told of the collider that met it, the child, and not of the body's object.
    EXPECT_EQ(events[1], "Gem enter Target");
    EXPECT_NEAR(Transform::Of(target)->Position().x, Transform::Of(hero)->Position().x, 1e-6);
    // The point is 0.05 from the centre of the right round end, so inside its radius of 0.1, and
    // still short of the gem, which is why one collider is found.
    const auto found = Physics2D::OverlapPoint(Transform::Of(hero)->Position().XY() + Vector2{0.25f, 0.08f});
    ASSERT_EQ(found.size(), 1u) << "the capsule's rounded end";
    EXPECT_EQ(found[0]->Tag(), "HeroTarget");
    EXPECT_EQ(found[0]->Owner()->GetComponentInParent<Rigidbody2D>(), body);

    // Moved on its body in code by a little (its top edge by two thousandths): its shape follows.
    const Vector2 edge{0, 0.1815f};
    // The point is 0.1815 above the hero and the capsule's top is at 0.18, so it starts just
    // outside. Raising the child by 0.002 brings the top to 0.182 and the point inside; a
    // tolerance that ignored such small moves would fail the next check.
    EXPECT_TRUE(Physics2D::OverlapPoint(Transform::Of(hero)->Position().XY() + edge).empty());
    Transform::Of(target)->SetLocalPosition(Vector2{0, 0.002f});
    EXPECT_EQ(Names(Physics2D::OverlapPoint(Transform::Of(hero)->Position().XY() + edge)), std::vector<std::string>{"Target"});
    // The hero still has its speed and moves on in this step, so the point is worked out again
    // from its new position. The child's own move must survive the body carrying it along.
    Steps(1);
    EXPECT_EQ(Names(Physics2D::OverlapPoint(Transform::Of(hero)->Position().XY() + edge)), std::vector<std::string>{"Target"});
}

TEST_F(PhysicsTest, TimeScaleZeroStopsTheBodies) {
    GameObject* hero = At("Hero", {0, 0});
    auto* body = hero->AddComponent<Rigidbody2D>();
    Box(hero, {0.2f, 0.2f});
    body->SetVelocity({1, 0});
    // Velocity is set once, before the pause, so the second half also shows that standing still at
    // scale zero does not use it up.
    Time::SetTimeScale(0);
    Frames(30);
    // Exact, because no movement at all is allowed, however small.
    EXPECT_EQ(Transform::Of(hero)->Position().x, 0);
    Time::SetTimeScale(1);
    Frames(30);
    // Thirty frames of the default length make about half a second, so 0.5 at speed 1. The margin
    // of 0.03 is there because the body moves in whole fixed steps of 0.02, which need not line up
    // with the frames.
    EXPECT_NEAR(Transform::Of(hero)->Position().x, 0.5f, 0.03f);
    EXPECT_NEAR(body->Velocity().x, 1, 1e-4);
}

TEST_F(PhysicsTest, DestroyedObjectsLeaveNothingBehind) {
    GameObject* hero = At("Hero", {0, 0});
    hero->AddComponent<Rigidbody2D>();
    Box(hero, {0.4f, 0.4f});
    hero->AddComponent<Recorder>();
    GameObject* tile = At("Tile", {0, 0});
    Box(tile, {1, 1}, true);
    Steps(1);
    GameObject::Destroy(tile);
    Steps(2);
    EXPECT_EQ(events, std::vector<std::string>{"Hero enter Tile"}) << "no report with a destroyed collider";
    // The point is inside the tile's area (0.5 to each side) but outside the hero's box (0.2), so
    // only a tile left behind could answer.
    EXPECT_TRUE(Physics2D::OverlapPoint({0.45f, 0}).empty());

    // A removed body leaves its collider standing where it is; a removed collider is gone.
    auto* body = hero->GetComponent<Rigidbody2D>();
    // A speed given just before the removal would show at once if something of the body went on
    // moving the object.
    body->SetVelocity({5, 0});
    ASSERT_TRUE(hero->RemoveComponent(body));
    Steps(5);
    EXPECT_EQ(Transform::Of(hero)->Position().x, 0);
    ASSERT_EQ(Names(Physics2D::OverlapPoint({0, 0})), std::vector<std::string>{"Hero"});
    // The collider left standing must not keep a link to the body that has been removed.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}).front()->AttachedRigidbody(), nullptr);
    ASSERT_TRUE(hero->RemoveComponent(hero->GetComponent<BoxCollider2D>()));
    Steps(1);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}).empty());
    // A fresh collider is made so that the ray at the end has something to find if
    // DestroyImmediate left it in the world; no step runs in between to tidy up.
    Box(hero, {0.4f, 0.4f});
    GameObject::DestroyImmediate(hero);
    EXPECT_TRUE(Physics2D::Raycast({-1, 0}, {1, 0}).empty());
}

}  // namespace

TEST_F(PhysicsTest, AColliderThatMeetsNothingIsFoundByQueriesAndTouchesNothing) {
    // Figures standing together on one floor, tapped but never touching anything.
    std::vector<BoxCollider2D*> figures;
    for (int i = 0; i < 3; ++i) {
        // The figures are centred at 0, 0.1 and 0.2, each 0.5 wide, so all three cover the point
        // (0.1, 0.2). The last is a trigger, so both kinds are tried.
        auto* box = Box(At(("Figure" + std::to_string(i)).c_str(), {0.1f * static_cast<float>(i), 0}), {0.5f, 0.9f}, i == 2);
        box->SetMask(0);
        figures.push_back(box);
    }
    GameObject* turned = At("Turned", {4, 0});
    // The upright capsule, 0.2 by 1, now lies flat and covers x from 3.5 to 4.5 with only 0.1
    // above and below. That is why (4.45, 0) finds it and (4, 0.45) does not.
    Transform::Of(turned)->SetLocalRotation(90);
    CapsuleCollider2D* capsule = turned->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({0.2f, 1});
    // The other way to meet nothing: with no category bit set, no mask can take it in, whatever
    // its own mask says.
    capsule->SetCategory(0);
    GameObject* hero = At("Hero", {-2, 0});
    auto* body = hero->AddComponent<Rigidbody2D>();
    Box(hero, {0.2f, 0.2f});
    hero->AddComponent<Recorder>();
    // Forty steps of 0.2 take the hero from -2 to 6, through all the figures and the turned
    // capsule. It also ends beyond x = 5, so the ray cast later does not list it.
    for (int i = 0; i < 40; ++i) {
        body->SetVelocity({10, 0});
        Steps(1);
    }
    EXPECT_TRUE(events.empty()) << "the body passed through them all";
    EXPECT_GT(Transform::Of(hero)->Position().x, 4.5f);

    EXPECT_EQ(Names(Physics2D::OverlapPoint({0.1f, 0.2f})), (std::vector<std::string>{"Figure0", "Figure1", "Figure2"}));
    EXPECT_EQ(Names(Physics2D::OverlapPoint({4.45f, 0})), std::vector<std::string>{"Turned"}) << "turned with its object";
    EXPECT_TRUE(Physics2D::OverlapPoint({4, 0.45f}).empty());
    // The circle reaches x = -0.2, past the left side of Figure0 at -0.25 but short of Figure1's
    // at -0.15.
    EXPECT_EQ(Names(Physics2D::OverlapCircle({-0.5f, 0}, 0.3f)), std::vector<std::string>{"Figure0"});
    const auto hits = Physics2D::Raycast({-1, 0.05f}, {5, 0.05f});
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->Owner()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Figure0", "Figure1", "Figure2", "Turned"}));
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits[0].point.x, -0.25f, 0.02f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-3);

    // Moved and grown in code, found where it is now; switched off, gone.
    Transform::Of(figures[0]->Owner())->SetLocalPosition({-3, 5});
    Transform::Of(figures[0]->Owner())->SetLocalScale(2);
    // At scale 2 the figure is 1 by 1.8, so its top left corner is at (-3.5, 5.9). The point is
    // just inside that corner and would be missed at the old size or the old place.
    EXPECT_EQ(Names(Physics2D::OverlapPoint({-3.45f, 5.8f})), std::vector<std::string>{"Figure0"});
    figures[1]->SetEnabled(false);
    EXPECT_EQ(Names(Physics2D::OverlapPoint({0.1f, 0.2f})), std::vector<std::string>{"Figure2"});

    // Given a mask again, it touches from the next step; without one again, the contact ends.
    Transform::Of(hero)->SetLocalPosition({0.2f, 0});
    // The flight's speed is taken away so that the hero stays where it was put for both steps
    // below.
    body->SetVelocity({0, 0});
    figures[2]->SetMask(Collider2D::kAllCategories);
    Steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Hero enter Figure2"}));
    // Neither object moves, so the change of mask alone has to end the overlap and bring the exit.
    figures[2]->SetMask(0);
    Steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Hero enter Figure2", "Hero exit Figure2"}));
}

TEST_F(PhysicsTest, AStillColliderMovedInCodeMeetsWhereItIsAfterCollidersApartBeforeItLeave) {
    // Colliders apart first, then a still trigger: taking out those before it moves it in the
    // world's list.
    std::vector<GameObject*> apart;
    for (int i = 0; i < 2; ++i) {
        BoxCollider2D* box = Box(At(("Figure" + std::to_string(i)).c_str(), {0, 5}), {0.5f, 0.9f});
        box->SetMask(0);
        apart.push_back(box->Owner());
    }
    GameObject* gate = At("Gate", {0, -5});
    Box(gate, {1, 1}, true);
    GameObject* hero = At("Hero", {3, 0});
    hero->AddComponent<Rigidbody2D>();
    Box(hero, {0.2f, 0.2f});
    hero->AddComponent<Recorder>();
    // Gets all the colliders into the world and past a first step, so that what follows changes a
    // list already in use.
    Steps(1);
    // The removals and the gate's move fall between the same two steps. If the move were noted
    // under the gate's old place in the list, the gate would be left behind at y = -5 and the hero
    // would hear nothing.
    for (GameObject* figure : apart) GameObject::DestroyImmediate(figure);
    Transform::Of(gate)->SetLocalPosition({3, 0});
    Steps(1);
    EXPECT_EQ(events, std::vector<std::string>{"Hero enter Gate"});
}

TEST_F(PhysicsTest, TriggersSenseWhatSolidCollidersWouldMeetAndOnlyWhenTheyOverlap) {
    using Type = Rigidbody2D::BodyType;
    enum Shape { kSquare, kCircle, kCapsule };
    struct Case {
        const char* what;
        bool aBody;  // A (a trigger) moves with a body of aType, B with one of bType when bBody
        // Read only when the matching flag is set, so in a row without a body the Static written
        // here is just a filler.
        Type aType;
        bool bBody;
        Type bType;
        bool bTrigger;
        std::uint16_t bMask;
        Shape aShape;
        Vector2 bAt;
        bool senses;  // each hears of the other
    };
    // The rows with a circle or capsule go by the true shape, not the box around it. The circle
    // has radius 0.5 and B's nearest corner (0.4, 0.4) is 0.57 away. The capsule's end is centred
    // at (0, 0.4) with radius 0.4 and B's corner (0.33, 0.65) is 0.41 away, just outside. Along
    // the straight side B begins at x = 0.39, inside the 0.4.
    const std::vector<Case> cases{
        {"moving trigger over a still solid", true, Type::Dynamic, false, Type::Static, false, 0xFFFF, kSquare, {0.2f, 0},
         true},
        {"still trigger under a moving solid", false, Type::Static, true, Type::Dynamic, false, 0xFFFF, kSquare, {0.2f, 0},
         true},
        {"two moving triggers, each hears once", true, Type::Dynamic, true, Type::Dynamic, true, 0xFFFF, kSquare,
         {0.2f, 0}, true},
        {"kinematic trigger over a still trigger", true, Type::Kinematic, false, Type::Static, true, 0xFFFF, kSquare,
         {0.2f, 0}, false},
        {"kinematic trigger over a moving solid", true, Type::Kinematic, true, Type::Dynamic, false, 0xFFFF, kSquare,
         {0.2f, 0}, true},
        {"its layer not in the other's mask", true, Type::Dynamic, false, Type::Static, false, 0x0002, kSquare, {0.2f, 0},
         false},
        {"a circle's box overlaps, the circle does not", true, Type::Dynamic, false, Type::Static, false, 0xFFFF, kCircle,
         {0.45f, 0.45f}, false},
        {"past the capsule's rounded end", true, Type::Dynamic, false, Type::Static, false, 0xFFFF, kCapsule,
         {0.38f, 0.7f}, false},
        {"along the capsule's side", true, Type::Dynamic, false, Type::Static, false, 0xFFFF, kCapsule, {0.44f, 0.3f},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = At("A", {0, 0});
        if (c.aBody) a->AddComponent<Rigidbody2D>()->SetBodyType(c.aType);
        Collider2D* trigger = nullptr;
        if (c.aShape == kCircle) {
            auto* circle = a->AddComponent<CircleCollider2D>();
            circle->SetRadius(0.5f);
            trigger = circle;
        } else if (c.aShape == kCapsule) {
            auto* capsule = a->AddComponent<CapsuleCollider2D>();
            capsule->SetSize({0.8f, 1.6f});  // upright: ends centred at +-0.4, radius 0.4
            trigger = capsule;
        } else {
            trigger = Box(a, {0.4f, 0.4f});
        }
        trigger->SetTrigger(true);
        a->AddComponent<Recorder>();
        GameObject* b = At("B", c.bAt);
        if (c.bBody) b->AddComponent<Rigidbody2D>()->SetBodyType(c.bType);
        // B is 0.1 wide, small enough that its offset in the table decides the result almost
        // alone.
        Box(b, {0.1f, 0.1f}, c.bTrigger)->SetMask(c.bMask);
        b->AddComponent<Recorder>();
        Steps(1);
        const std::vector<std::string> both{"A enter B", "B enter A"};
        EXPECT_EQ(events, c.senses ? both : std::vector<std::string>());
        events.clear();
        if (c.senses) {  // parted again
            // Far from each shape A can have, so the overlap must end for all the rows that sensed
            // it.
            Transform::Of(b)->SetLocalPosition({5, 5});
            Steps(1);
            EXPECT_EQ(events, (std::vector<std::string>{"A exit B", "B exit A"}));
            events.clear();
        }
        GameObject::DestroyImmediate(a);
        GameObject::DestroyImmediate(b);
        // Every case uses the names A and B again, so a late report could pass for one of the next
        // case. This step lets the world run without the old pair, and whatever it reports is
        // thrown away.
        Steps(1);
        events.clear();
    }
}

TEST_F(PhysicsTest, TriggersAndSolidCollidersOfOneBodyDoNotSenseEachOther) {
    GameObject* unit = At("Unit", {0, 0});
    unit->AddComponent<Rigidbody2D>();
    Box(unit, {0.4f, 0.4f});
    unit->AddComponent<Recorder>();
    GameObject* target = GameObject::Create("Target", unit);
    Box(target, {0.6f, 0.6f}, true);
    target->AddComponent<Recorder>();
    GameObject* wall = At("Wall", {0.4f, 0});
    Box(wall, {0.2f, 0.2f});
    Steps(2);
    // The target's edge meets the wall at x = 0.3, while the unit's own box ends at 0.2 and does
    // not reach it. The one contact is heard twice, by the trigger's object and by the object of
    // the body it belongs to. A line naming Unit and Target together would mean the body sensed
    // itself.
    EXPECT_EQ(events, (std::vector<std::string>{"Target enter Wall", "Unit enter Wall"})) << "the wall only";
}

TEST_F(PhysicsTest, RaycastAnyFindsWhatRaycastFinds) {
    Box(At("Start", {0, 0}), {0.4f, 0.4f})->Owner()->SetTag("Start");
    Box(At("Sensor", {2, 0}), {0.5f, 2}, true)->Owner()->SetTag("Sensor");
    GameObject* mover = At("Mover", {3, 0});  // carried by a body: not among the still colliders
    mover->SetTag("Mover");
    mover->AddComponent<Rigidbody2D>();
    Box(mover, {0.5f, 2});
    auto* apart = Box(At("Apart", {6, 0}), {0.5f, 2});
    apart->Owner()->SetTag("Apart");
    apart->SetMask(0);  // kept for the queries only
    GameObject* moved = At("Moved", {8, 5});
    moved->SetTag("Moved");
    Box(moved, {0.5f, 2});
    // Asked while Moved is still at (8, 5), so that a query has already seen the still colliders
    // before one is moved and another added. Whatever was kept for that query must be brought up
    // to date for the table below.
    ASSERT_TRUE(Physics2D::RaycastAny({8, 5}, {8, 5}, [](const Collider2D& c) { return c.Tag() == "Moved"; },
                                      Physics2D::Among::Still));
    Transform::Of(moved)->SetLocalPosition(Vector2{5, 0});  // moved in code, no step since
    Box(At("Wall", {4, 0}), {0.5f, 2})->Owner()->SetTag("Wall");  // made after a query
    // The field found is the answer among all colliders, and it must match what Raycast lists.
    // Mover is the one with a body, so its rows are where found and still differ.
    const struct {
        Vector2 from, to;
        const char* tag;
        bool found;
        bool still;  // among the still colliders only
    } cases[] = {
        {{0, 0}, {6, 0}, "Start", true, true},   // around the ray's start
        {{0, 0}, {6, 0}, "Sensor", true, true},  // a trigger
        {{0, 0}, {6, 0}, "Wall", true, true},
        {{0, 0}, {6, 0}, "Apart", true, true},
        {{0, 0}, {6, 0}, "Mover", true, false},
        {{3, 0.5f}, {3, 0.5f}, "Mover", true, false},
        {{0, 0}, {6, 0}, "Moved", true, true},    // where it now stands
        {{8, 5}, {8, 5}, "Moved", false, false},  // not where it stood
        {{0, 0}, {2.9f, 0}, "Wall", false, false},  // the ray ends before it
        {{0, 1.5f}, {6, 1.5f}, "Wall", false, false},  // passes above it
        {{4, 0.5f}, {4, 0.5f}, "Wall", true, true},    // no length: a point test
        {{1, 0.5f}, {1, 0.5f}, "Wall", false, false},
    };
    for (const auto& c : cases) {
        const std::string tag = c.tag;
        // A collider that does not match must not end the search: on the long ray Apart comes
        // after Start, Sensor, Mover, Wall and Moved.
        const auto match = [&](const Collider2D& hit) { return hit.Tag() == tag; };
        bool listed = false;
        // Builds the reference answer from the full list of hits, so the table is checked against
        // both queries and not only against RaycastAny.
        for (const RaycastHit2D& h : Physics2D::Raycast(c.from, c.to)) listed = listed || h.collider->Tag() == tag;
        EXPECT_EQ(listed, c.found) << tag << " from " << c.from.x << "," << c.from.y;
        EXPECT_EQ(Physics2D::RaycastAny(c.from, c.to, match), c.found) << tag << " from " << c.from.x << "," << c.from.y;
        EXPECT_EQ(Physics2D::RaycastAny(c.from, c.to, match, Physics2D::Among::Still), c.still)
            << tag << " among the still, from " << c.from.x << "," << c.from.y;
    }
}

TEST_F(PhysicsTest, RaycastAnyAnswersTheSameWhicheverColliderItsMemoHolds) {
    // Walls (a row, a corner, one apart, one moved off the rays later), a body's wall and a floor:
    // each ray is asked with no memo and with a memo left on each collider in turn.
    const auto wall = [&](const char* name, Vector2 at, Vector2 size) {
        BoxCollider2D* box = Box(At(name, at), size);
        box->Owner()->SetTag("Wall");
        return box;
    };
    wall("Row", {2, 0}, {0.5f, 2});
    wall("Corner", {4, 2}, {1, 1});
    wall("Apart", {6, 0}, {0.5f, 2})->SetMask(0);
    BoxCollider2D* moved = wall("Moved", {2, -3}, {0.5f, 1});
    BoxCollider2D* carried = wall("Carried", {5, -2}, {0.5f, 0.5f});
    carried->Owner()->AddComponent<Rigidbody2D>();
    // The one collider without the Wall tag. A memo on it names something the later question
    // refuses, so it must not count as an answer.
    Box(At("Floor", {0.5f, -1.5f}), {1, 1})->Owner()->SetTag("Floor");
    GameObject* gone = At("Gone", {9, 9});
    Box(gone, {1, 1})->Owner()->SetTag("Wall");

    // Accepts whatever is at the point, so that a memo can be left on the floor too, which the
    // question about walls would pass over.
    const auto anything = [](const Collider2D&) { return true; };
    const auto walls = [](const Collider2D& c) { return c.Tag() == "Wall"; };
    // A memo left on the collider at a point (found by a ray of no length there).
    const auto memoAt = [&](Vector2 at, Physics2D::Among among) {
        RaycastMemo memo;
        EXPECT_TRUE(Physics2D::RaycastAny(at, at, anything, among, &memo));
        return memo;
    };
    std::vector<std::pair<std::string, RaycastMemo>> memos = {{"none", RaycastMemo{}}};
    for (const auto& [name, at] : std::vector<std::pair<std::string, Vector2>>{
             {"Row", {2, 0}}, {"Corner", {4, 2}}, {"Apart", {6, 0}}, {"Floor", {0.5f, -1.5f}}, {"Gone", {9, 9}}}) {
        memos.emplace_back(name, memoAt(at, Physics2D::Among::Still));
    }
    // Found among all, since a body carries it. The same memo is later handed to queries among the
    // still ones, where it must not let this collider through.
    memos.emplace_back("Carried, among all", memoAt({5, -2}, Physics2D::Among::All));
    {
        RaycastMemo memo;  // on Moved, found along a ray it then leaves
        // Goes through Moved at (2, -3). Once the wall has been moved to y = -6 the same ray meets
        // nothing, so a memo trusted without testing the shape again would answer wrongly.
        EXPECT_TRUE(Physics2D::RaycastAny({0, -3}, {6, -3}, walls, Physics2D::Among::Still, &memo));
        memos.emplace_back("Moved", memo);
    }
    Transform::Of(moved->Owner())->SetLocalPosition(Vector2{2, -6});
    GameObject::DestroyImmediate(gone);  // its slot taken by another collider
    Steps(1);

    // The answers do not depend on the memo, so one table serves for all of them. Several rays
    // pass close by: the row begins at x = 1.75 and reaches up to y = 1, and the corner spans y
    // from 1.5 to 2.5, so y = 1.2 runs between them and 2.6 above.
    const struct {
        Vector2 from, to;
        bool still;  // among the still colliders
        bool all;
    } rays[] = {
        {{0, 0}, {6, 0}, true, true},            // through the row
        {{0, 0}, {1.7f, 0}, false, false},       // ends before it
        {{0, 0}, {2, 0}, true, true},            // ends inside it
        {{2, 0.5f}, {0, 0.5f}, true, true},      // starts inside it
        {{2, 0}, {2, 0}, true, true},            // no length, inside
        {{1, 0}, {1, 0}, false, false},          // no length, outside
        {{0, 1.2f}, {5.5f, 1.2f}, false, false},  // between the row and the corner
        {{3, 1}, {4, 2}, true, true},            // through the corner's corner
        {{3, 2.6f}, {5, 2.6f}, false, false},    // over the corner
        {{5, 0}, {7, 0}, true, true},            // the one apart
        {{5, -2.5f}, {5, -1.5f}, false, true},   // the body's
        {{0, -3}, {6, -3}, false, false},        // where Moved stood
        {{0, -6}, {6, -6}, true, true},          // where it stands
        {{0, -1.5f}, {1, -1.5f}, false, false},  // the floor only
    };
    for (const auto& r : rays) {
        for (auto& [name, memo] : memos) {
            // Each query works on its own copy, because it may write what it found into the memo.
            // With a shared one, the first ray would change what all later rays start from.
            RaycastMemo still = memo, all = memo;
            EXPECT_EQ(Physics2D::RaycastAny(r.from, r.to, walls, Physics2D::Among::Still, &still), r.still)
                << "among the still, memo on " << name << ", from " << r.from.x << "," << r.from.y << " to " << r.to.x
                << "," << r.to.y;
            EXPECT_EQ(Physics2D::RaycastAny(r.from, r.to, walls, Physics2D::Among::All, &all), r.all)
                << "among all, memo on " << name << ", from " << r.from.x << "," << r.from.y << " to " << r.to.x << ","
                << r.to.y;
        }
    }
}

TEST_F(PhysicsTest, CollidersShownAndHiddenBetweenStepsAreFoundAtOnceAndMeetFromTheNextStep) {
    // A stage of many tiles, hidden and shown again between two steps, as a run's set-up does.
    GameObject* hero = At("Hero", {3.5f, 0});
    hero->AddComponent<Rigidbody2D>();
    Box(hero, {0.4f, 0.4f});
    hero->AddComponent<Recorder>();
    GameObject* stage = At("Stage", {0, 0});
    for (int i = 0; i < 40; ++i) {
        GameObject* tile = GameObject::Create("Tile" + std::to_string(i), stage);
        Transform::Of(tile)->SetLocalPosition(Vector2{static_cast<float>(i), 0});
        Box(tile, {0.8f, 0.8f}, true);
    }
    const auto at = [](Vector2 p) { return Names(Physics2D::OverlapPoint(p)); };
    const std::vector<std::string> entered{"Hero enter Tile3", "Hero enter Tile4"};
    for (int round = 0; round < 2; ++round) {
        // Hidden and shown three times with no step between. The changes must come down to a
        // single enter for each tile at the next step, with no exits and no repeats.
        for (int i = 0; i < 3; ++i) {
            stage->SetActive(false);
            EXPECT_TRUE(at({3, 0}).empty());
            stage->SetActive(true);
            EXPECT_EQ(at({3, 0}), std::vector<std::string>{"Tile3"}) << "found with no step between";
            EXPECT_EQ(Names(Physics2D::OverlapBox({3.5f, 0}, {0.4f, 0.4f})), (std::vector<std::string>{"Hero", "Tile3", "Tile4"}));
            // Ten tiles, 0 to 9: the last of them ends at 9.4 and the next begins at 9.6, past the
            // ray's end. At y = 0.3 the ray runs above the hero, whose top is at 0.2.
            EXPECT_EQ(Physics2D::Raycast({0, 0.3f}, {9.5f, 0.3f}).size(), 10u);
        }
        EXPECT_TRUE(events.empty()) << "reported at the next step";
        Steps(1);
        EXPECT_EQ(events, entered) << "round " << round;
        events.clear();
        Steps(1);
        EXPECT_TRUE(events.empty());
        stage->SetActive(false);
        Steps(1);
        EXPECT_EQ(events, (std::vector<std::string>{"Hero exit Tile3", "Hero exit Tile4"}));
        events.clear();
        // Shown again without a step, so the next round starts from a visible stage that has not
        // yet been reported.
        stage->SetActive(true);
    }
    GameObject::DestroyImmediate(stage);
    Steps(1);
    EXPECT_TRUE(at({3, 0}).empty());
}

namespace {

// A still trigger and a body overlapping it all along: what it senses follows each change made
// between steps, whether or not the two boxes part in Box2D's broad phase.
TEST_F(PhysicsTest, ATriggerSensesWhatOverlapsItAfterLayersBodiesAndCollidersChange) {
    using Type = Rigidbody2D::BodyType;
    // Only the tile has a Recorder, so each change of the overlap is written once, from the tile's
    // side.
    Box(At("Tile", {0, 0}), {1, 1}, true)->Owner()->AddComponent<Recorder>();
    GameObject* hero = At("Hero", {0.1f, 0});
    auto* body = hero->AddComponent<Rigidbody2D>();
    BoxCollider2D* heroBox = Box(hero, {0.2f, 0.2f});
    // Filled in by the change that makes Next and used by the two after it, which is why the
    // lambdas capture it by reference.
    BoxCollider2D* other = nullptr;
    const std::vector<std::string> enter{"Tile enter Hero"}, exit{"Tile exit Hero"};
    struct Change {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> heard;
    };
    // The rows build on each other: each starts from the layers, bodies and places the one before
    // left, so they cannot be reordered or run alone.
    const std::vector<Change> changes{
        {"overlapping at the first step", [] {}, enter},
        {"nothing new while it stays", [] {}, {}},
        {"its mask leaves the tile's layer out", [&] { heroBox->SetMask(0x0002); }, exit},
        {"and takes it in again", [&] { heroBox->SetMask(0xFFFF); }, enter},
        {"its body turned kinematic: a still trigger senses moving bodies only", [&] { body->SetBodyType(Type::Kinematic); },
         exit},
        {"and dynamic again", [&] { body->SetBodyType(Type::Dynamic); }, enter},
        {"moved within the tile", [&] { Transform::Of(hero)->SetLocalPosition({-0.3f, 0.2f}); }, {}},
        {"moved out of it and back between two steps",
         [&] {
             Transform::Of(hero)->SetLocalPosition({5, 5});
             // The result is not used. The query is there to make the world take in the far
             // position, so that the way out and back is not seen as no move at all.
             Physics2D::OverlapPoint({5, 5});  // brought up to date out there
             // Back inside before the step, so neither an exit nor an enter is due: what counts is
             // whether the two overlap when the step runs.
             Transform::Of(hero)->SetLocalPosition({0, 0});
         },
         {}},
        {"its collider switched off, another made where it was",
         [&] {
             heroBox->SetEnabled(false);
             GameObject* next = At("Next", {0, 0});
             next->AddComponent<Rigidbody2D>();
             other = Box(next, {0.2f, 0.2f});
         },
         {"Tile exit Hero", "Tile enter Next"}},
        {"the other turned a trigger: a moving and a still trigger sense each other", [&] { other->SetTrigger(true); }, {}},
        {"and its layer out of the tile's mask", [&] { other->SetCategory(0x0004); other->SetMask(0x0004); }, {"Tile exit Next"}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        Steps(1);
        // The whole list is compared, so an empty one demands silence, and an exit and an enter in
        // the same step must come in that order.
        EXPECT_EQ(events, c.heard);
        events.clear();
    }
}

}  // namespace
