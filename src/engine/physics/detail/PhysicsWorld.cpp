/*
 * Keeps an entry for each enabled collider and body, mirrors them into a Box2D world, steps it,
 * reports contacts and answers queries. A collider has one of three homes, chosen by Attach: the
 * body of a Rigidbody2D, a static body of its own (still), or a separate tree outside the Box2D
 * world (apart). Sync carries Transform changes in before a step or query, and Step writes body
 * positions back, then compares the touching pairs with those of the step before to build the
 * reports. Slots are places in the lists and change on removals, while ids rise in the order of
 * enabling and give results their order.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/ExceptionReport.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {
namespace {

constexpr float kScale = Physics2D::kScale;
constexpr float kSmallest = 0.005f;  // Box2D metres: the thinnest shape made
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

b2Vec2 ToB2(Vector2 v) { return {v.x * kScale, v.y * kScale}; }
Vector2 FromB2(b2Vec2 v) { return {v.x / kScale, v.y / kScale}; }

// Turns v counterclockwise: (1, 0) by 90 degrees gives (0, 1). An angle of exactly 0 returns v
// untouched, so unrotated objects pick up no rounding.
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    const float c = std::cos(degrees * kRadians), s = std::sin(degrees * kRadians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

b2BodyType B2Type(Rigidbody2D::BodyType type) {
    switch (type) {
        case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static: return b2_staticBody;
        case Rigidbody2D::BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Compares exactly, and leaves scale out on purpose of use: a change of scale moves no Box2D body,
// and Sync catches it through the shape key instead.
bool SamePlace(const Pose& a, const Pose& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.rotation == b.rotation;
}

// Whether components of c's type are listeners, asked of each type once.
bool IsListenerType(const Component& c) {
    // By the type's own record: the few component types there are, each found by its address.
    static std::vector<std::pair<const std::type_info*, bool>> known;
    // On a polymorphic object typeid gives the type of the component itself, not Component, so
    // each concrete type gets its own record.
    const std::type_info* type = &typeid(c);
    for (const auto& [seen, listener] : known) {
        if (seen == type) return listener;
    }
    const bool listener = dynamic_cast<const PhysicsListener*>(&c) != nullptr;
    known.emplace_back(type, listener);
    return listener;
}

// Runs fn on every active listener of object (a snapshot: reports may change the components).
template <class F>
void Tell(GameObject* object, const char* what, F&& fn) {
    if (!object) return;
    struct Found {
        WeakRef<Component> ref;
        PhysicsListener* listener = nullptr;
    };
    // Up to four listeners are held without a heap allocation; the fifth goes to more[0], which is
    // why the loop below reads more[i - kInline].
    constexpr std::size_t kInline = 4;
    Found inlined[kInline];
    std::vector<Found> more;
    std::size_t count = 0;
    // The listeners are gathered first and called afterwards, because a report may add or remove
    // components while this list is being walked.
    for (const auto& c : object->Components()) {
        if (!IsListenerType(*c)) continue;
        Found f{c.get(), dynamic_cast<PhysicsListener*>(c.get())};
        if (count < kInline) {
            inlined[count] = std::move(f);
        } else {
            more.push_back(std::move(f));
        }
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Found& f = i < kInline ? inlined[i] : more[i - kInline];
        // Asked again just before each call: an earlier listener may have destroyed or disabled
        // this component. The listener pointer in f belongs to the same component, so it is used
        // only once the reference has proved alive.
        Component* c = f.ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        BusyScope busy;
        // An exception ends just this listener's call; it is reported with the type, the callback
        // and the object's path, and the loop goes on to the next listener.
        try {
            fn(*f.listener);
        } catch (...) {
            ExceptionReport::Report(std::current_exception(), ExceptionReport::TypeName(typeid(*c)) + "." + what +
                                                                  " on \"" + object->Path() + "\"");
        }
    }
}

// Every listener that hears of collider's contacts: on its object, then on its body's object.
template <class F>
void TellSide(Collider2D& collider, const char* what, F&& fn) {
    GameObject* own = collider.Owner();
    Rigidbody2D* body = collider.AttachedRigidbody();
    GameObject* carrier = body ? body->Owner() : nullptr;
    Tell(own, what, fn);
    // When the body sits on the collider's own object, the second call is left out, or its
    // listeners would hear the same report twice.
    if (carrier && carrier != own) Tell(carrier, what, fn);
}

// Collects the fixtures b2World::RayCast meets, one entry per fixture and in no order of distance.
// Raycast sorts them and folds the several fixtures of a capsule into one hit.
class RayHits final : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({fixture, point, normal, fraction});
        return 1;  // go on to the end of the ray
    }
    std::vector<Hit> hits;
};

// Collects the fixtures whose broad phase boxes meet the query's box. Those boxes are larger than
// the shapes, so callers must still run the exact test on each one.
class Candidates final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

}  // namespace

// Box2D makes no contacts for triggers: their overlaps are found by PhysicsWorld::Triggers, once
// per two colliders instead of once per two of their fixtures at every step, among the pairs of
// fixtures the broad phase gives here (after its own checks: two bodies, one of them dynamic).
class PhysicsWorld::Filter final : public b2ContactFilter {
public:
    // Box2D asks this while it looks for new pairs. Returning false for a sensor keeps it from
    // making a contact, so SensorsMeet has to note the pair here or Triggers would not know of it.
    // It runs inside the world's own update and so must not make or destroy bodies or fixtures.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) {
            world->SensorsMeet(a, b);
            return false;
        }
        return b2ContactFilter::ShouldCollide(a, b);
    }
    PhysicsWorld* world = nullptr;
};

PhysicsWorld& PhysicsWorld::Get() {
    // Made on first use, together with the hook that runs Step, and not deleted, so components
    // that go away during the program's exit can still reach it.
    static auto* world = [] {
        FrameLoop::SetPhysicsStep([] { PhysicsWorld::Get().Step(); });
        return new PhysicsWorld;
    }();
    return *world;
}

// MakeFixtures stores the entry's address in each fixture. The address holds while entries change
// slots, because the list owns them through pointers and moves just those.
PhysicsWorld::ColliderEntry* PhysicsWorld::EntryOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderEntry*>(fixture->GetUserData().pointer);
}

// Called when the first collider or body is added. Until then there is no Box2D world, and Step
// and the queries return at once.
void PhysicsWorld::Ensure() {
    if (m_world) return;
    m_world = std::make_unique<b2World>(b2Vec2(0, 0));
    m_world->SetAllowSleeping(false);  // so that lasting contacts are reported at every step
    // Box2D keeps the address of the filter, so it has to outlive the world; being static, it also
    // serves the next world made after a Reset.
    static Filter filter;
    filter.world = this;
    m_world->SetContactFilter(&filter);
    m_apart = std::make_unique<b2DynamicTree>();
    m_stillTree = std::make_unique<b2DynamicTree>();
}

// Two fixtures meet when each one's mask holds a bit of the other's category. With either field 0
// that fails against every other fixture, so without a body such a collider needs no place in the
// Box2D world.
bool PhysicsWorld::MeetsNothing(const Collider2D& collider) { return collider.m_category == 0 || collider.m_mask == 0; }

// ---- colliders -------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D* collider) {
    if (collider->m_slot != Collider2D::kNoSlot) return;
    Ensure();
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    // The id stays with the collider while it is enabled, unlike its slot. It tells a reused slot
    // from the old one in a RaycastMemo and orders pairs and query results.
    entry->id = m_nextId++;
    collider->m_slot = m_colliders.size();
    m_colliders.push_back(std::move(entry));
    // Kept in step with m_colliders, one flag per slot, so Sync can skip apart colliders without
    // touching their entries. It must be there before Attach, which writes to it by slot.
    m_apartSlots.push_back(0);
    Attach(*m_colliders.back());
}

void PhysicsWorld::RemoveCollider(Collider2D* collider) {
    const std::size_t slot = collider->m_slot;
    if (slot == Collider2D::kNoSlot || slot >= m_colliders.size()) return;
    ColliderEntry& e = *m_colliders[slot];
    // The pair is taken out now, so the next step's comparison won't see it end. A trigger pair is
    // therefore queued for its exit report at that step; a solid pair goes without one, as solid
    // contacts have no exit report.
    std::erase_if(m_pairs, [&](const Pair& p) {
        if (p.a != e.id && p.b != e.id) return false;
        if (p.trigger) m_pendingExits.push_back({ReportKind::TriggerExit, p});
        return true;
    });
    DropFixtures(e);
    if (e.still) m_world->DestroyBody(e.still);  // no fixtures left: no proxy to take out
    if (e.apart) --m_apartCount;
    // The last entry fills the gap, so removal costs no shifting: with five colliders, taking out
    // slot 1 moves slot 4 there and corrects its m_slot and apart flag. The list is thus not in
    // order of enabling, which is why other code sorts by id.
    if (slot + 1 != m_colliders.size()) {
        m_colliders[slot] = std::move(m_colliders.back());
        m_colliders[slot]->collider->m_slot = slot;
        m_apartSlots[slot] = m_apartSlots.back();
    }
    m_colliders.pop_back();
    m_apartSlots.pop_back();
    collider->m_slot = Collider2D::kNoSlot;
}

// Needs a collider that is in physics, since m_slot is used as an index unchecked; the same holds
// for TriggerChanged, FilterChanged and BodyOf. The old fixtures must go before new ones are made,
// because MakeFixtures adds to the counts it finds.
void PhysicsWorld::ShapeChanged(Collider2D* collider) {
    ColliderEntry& e = *m_colliders[collider->m_slot];
    DropFixtures(e);
    MakeFixtures(e);
}

void PhysicsWorld::TriggerChanged(Collider2D* collider) {
    ColliderEntry& e = *m_colliders[collider->m_slot];
    // True for an apart collider, which has shapes but no fixtures. The trigger flag lives on
    // fixtures, so there is nothing to make again.
    if (e.fixtureCount == 0) return;
    // Made again: a solid fixture's contacts go with it, and new fixtures meet what they overlap
    // at the next step.
    DropFixtures(e);
    MakeFixtures(e);
}

void PhysicsWorld::FilterChanged(Collider2D* collider) {
    ColliderEntry& e = *m_colliders[collider->m_slot];
    // An apart collider may now have something to meet, and a still one may have nothing left to
    // meet, so Attach chooses its home anew. A collider carried by a body keeps its fixtures even
    // when its category or mask is 0.
    if (e.apart || (!e.rigidbody && MeetsNothing(*collider))) {
        Attach(e);  // into the world or out of it
        return;
    }
    b2Filter filter;
    filter.categoryBits = collider->m_category;
    filter.maskBits = collider->m_mask;
    // SetFilterData makes Box2D check existing contacts again and look for new pairs at the next
    // step, so the fixtures can stay.
    for (int i = 0; i < e.fixtureCount; ++i) e.fixtures[i]->SetFilterData(filter);
}

Rigidbody2D* PhysicsWorld::BodyOf(const Collider2D* collider) const {
    return m_colliders[collider->m_slot]->rigidbody;
}

// Finds the nearest live body at or above the collider's object, picks the home that follows from
// it and makes the fixtures there. It is used for a new collider as well as for one whose body
// came, went or whose layers changed, so it first clears what the entry had.
void PhysicsWorld::Attach(ColliderEntry& e) {
    Rigidbody2D* carrier = nullptr;
    for (GameObject* o = e.collider->Owner(); o && !carrier; o = o->Parent()) {
        // An object with many colliders (a tilemap's) is asked once per collider: look among the
        // few live bodies instead of through its components.
        if (m_bodies.size() < o->Components().size()) {
            for (const auto& b : m_bodies) {
                // The second test keeps this way of looking in agreement with the one below, which
                // takes the body GetComponent gives.
                if (b->rigidbody->Owner() == o && o->GetComponent<Rigidbody2D>() == b->rigidbody) carrier = b->rigidbody;
            }
            continue;
        }
        // A disabled body has no slot and is passed over, so the search goes on to the parents and
        // may end with a body further up.
        if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->m_slot != Rigidbody2D::kNoSlot) carrier = rb;
    }
    // Must come before e.body changes, because the fixtures are destroyed through the body they
    // were made on.
    DropFixtures(e);
    e.rigidbody = carrier;
    const bool apart = !carrier && MeetsNothing(*e.collider);
    // The count and the slot's flag change only when the state does, so attaching an apart
    // collider again does not count it twice.
    if (apart != e.apart) {
        e.apart = apart;
        m_apartSlots[e.collider->m_slot] = apart ? 1 : 0;
        if (apart) {
            ++m_apartCount;
        } else {
            --m_apartCount;
        }
    }
    if (carrier || apart) {
        // The still body's fixtures are already dropped, so nothing refers to it any more when it
        // goes.
        if (e.still) m_world->DestroyBody(e.still);
        e.still = nullptr;
        e.body = carrier ? m_bodies[carrier->m_slot]->body : nullptr;
        // An apart collider has no Box2D body to hold its place; KeyOf and ApartTransform read it
        // from this pose.
        if (apart) e.pose = WorldPose(e.collider->Owner());
    } else {
        // A still body that exists is kept with its pose, even if the object has moved since; Sync
        // compares the two and moves it.
        if (!e.still) {
            e.pose = WorldPose(e.collider->Owner());
            b2BodyDef def;
            def.type = b2_staticBody;
            def.enabled = false;  // into the broad phase at the next step (EnterPending)
            def.position = ToB2(e.pose.position.XY());
            def.angle = e.pose.rotation * kRadians;
            e.still = m_world->CreateBody(&def);
        }
        e.body = e.still;
    }
    MakeFixtures(e);
}

void PhysicsWorld::BeforeProxiesGo() {
    // m_buffered counts fixtures put on enabled bodies since the list was last emptied. Short
    // lists are left to the search; with 1000 colliders made and 1000 removed, it could come to
    // about a million comparisons.
    if (m_buffered <= kBufferedLimit) return;
    // Box2D takes a proxy out of its list of proxies moved since the step by a search of that
    // list: many colliders made and then many taken out before a step (a stage set up, the
    // teardown after it) would cost the product of the two. The pairs the next step would find
    // for them are found now, which empties the list.
    const_cast<b2ContactManager&>(m_world->GetContactManager()).FindNewContacts();
    m_buffered = 0;
}

// Undoes MakeFixtures in either form and leaves the entry empty, with its body and home unchanged.
// Calling it on an empty entry changes nothing.
void PhysicsWorld::DropFixtures(ColliderEntry& e) {
    // A pending collider's body is still disabled, so its fixtures have no broad phase proxies and
    // there is no list to empty for them.
    if (e.fixtureCount > 0 && !e.pending) BeforeProxiesGo();
    if (e.pending) --m_pendingCount;
    e.pending = false;
    // Runs before the fixtures are destroyed, because the pairs hold pointers to them. It walks
    // backwards since RemoveSensorPair fills the gap with the last pair, which has been looked at
    // by then, and it stops as soon as the entry's own count reaches 0.
    for (std::size_t i = m_sensorPairs.size(); e.sensorPairs > 0 && i-- > 0;) {
        if (m_sensorPairs[i].a == &e || m_sensorPairs[i].b == &e) RemoveSensorPair(i);
    }
    for (int i = 0; i < e.fixtureCount; ++i) e.body->DestroyFixture(e.fixtures[i]);
    e.fixtureCount = 0;
    if (e.proxy >= 0) m_apart->DestroyProxy(e.proxy);
    e.proxy = -1;
    if (e.stillProxy >= 0) m_stillTree->DestroyProxy(e.stillProxy);
    e.stillProxy = -1;
    e.shapeCount = 0;
}

// The centre alone gets some slack. KeyOf works it out from world positions, so for a child of a
// moving body it can differ in its last bits from step to step, and an exact test would make the
// fixtures again each time. The other fields are compared exactly.
bool PhysicsWorld::ShapeKey::SameAs(const ShapeKey& o) const {
    constexpr float kRounding = 1e-4f;  // world units: Box2D metres / 2, far below its 0.005 m slop
    return std::abs(center.x - o.center.x) <= kRounding && std::abs(center.y - o.center.y) <= kRounding &&
           angle == o.angle && scale == o.scale && size == o.size && radius == o.radius && kind == o.kind &&
           vertical == o.vertical;
}

// Describes how the shape sits on its body, so that two keys differ when the fixtures need making
// again but not when body and collider move together. A body at (10, 0) with a child at (13, 0)
// and an offset of (1, 0), unscaled and unrotated, gives the centre (4, 0).
PhysicsWorld::ShapeKey PhysicsWorld::KeyOf(const ColliderEntry& e) const {
    const Collider2D& c = *e.collider;
    // A still or apart collider is measured from its stored pose, so Sync and SyncApart must
    // refresh that pose before they ask for the key. A carried one is read from its Transform and
    // set against the pose of its body.
    const Pose own = e.still || e.apart ? e.pose : WorldPose(c.Owner());
    const Pose& carrier = e.rigidbody ? m_bodies[e.rigidbody->m_slot]->pose : own;
    ShapeKey key;
    // The sign of the scale counts here, so mirroring an object by a scale of -1 moves the offset
    // to the other side. The sizes below use the absolute scale and stay positive.
    const Vector2 offset{c.m_offset.x * own.scale.x, c.m_offset.y * own.scale.y};
    const Vector2 world = own.position.XY() + Rotate(offset, own.rotation);
    key.center = Rotate(world - carrier.position.XY(), -carrier.rotation);
    key.angle = own.rotation - carrier.rotation;
    key.scale = {std::abs(own.scale.x), std::abs(own.scale.y)};
    key.size = c.m_size;
    key.radius = c.m_radius;
    key.kind = static_cast<int>(c.m_kind);
    key.vertical = c.m_vertical;
    return key;
}

template <class Add>
void PhysicsWorld::Shapes(const ColliderEntry& e, const ShapeKey& key, Add&& add) {
    // Calls add with one shape for a box or circle and up to three for a capsule, in metres and
    // relative to the body. The shapes are locals, so add has to copy what it wants to keep.
    const Collider2D& c = *e.collider;
    const b2Vec2 center = ToB2(key.center);
    const float angle = key.angle * kRadians;
    // A size of 0 becomes kSmallest, so that Box2D does not get a polygon without area.
    const float w = std::max(c.m_size.x * key.scale.x * kScale, kSmallest);
    const float h = std::max(c.m_size.y * key.scale.y * kScale, kSmallest);
    const auto circle = [&](b2Vec2 at, float radius) {
        b2CircleShape shape;
        shape.m_p = at;
        shape.m_radius = std::max(radius, kSmallest);
        add(shape);
    };
    switch (c.m_kind) {
        case Collider2D::Kind::Box: {
            b2PolygonShape shape;
            shape.SetAsBox(w / 2, h / 2, center, angle);
            add(shape);
            break;
        }
        case Collider2D::Kind::Circle:
            // A Box2D circle cannot be an ellipse, so the larger scale wins: radius 1 at scale (1,
            // 3) becomes 1 * 3 * 2 = 6 metres.
            circle(center, c.m_radius * std::max(key.scale.x, key.scale.y) * kScale);
            break;
        case Collider2D::Kind::Capsule: {
            // The length includes the round ends. An upright capsule of 1 by 3 world units has w =
            // 2 and h = 6, so radius is 1 and half is 3 - 1 = 2: a box 2 wide and 4 high with
            // circles centred 2 above and below the middle, 6 metres in all.
            const float radius = (c.m_vertical ? w : h) / 2;
            const float half = (c.m_vertical ? h : w) / 2 - radius;
            // A capsule no longer than it is wide has no straight part. An upright one of 3 by 2
            // has radius 3 and half 2 - 3 = -1, and becomes a single circle of radius 3.
            if (half <= kSmallest) {
                circle(center, radius);
                break;
            }
            const b2Rot rot(angle);
            const b2Vec2 axis = b2Mul(rot, c.m_vertical ? b2Vec2(0, half) : b2Vec2(half, 0));
            b2PolygonShape middle;
            middle.SetAsBox(c.m_vertical ? radius : half, c.m_vertical ? half : radius, center, angle);
            add(middle);
            circle(center + axis, radius);
            circle(center - axis, radius);
            break;
        }
    }
}

// Expects an entry emptied by DropFixtures, since the counts go on from their present values. It
// also stores the key, against which later syncs judge whether the shape still fits.
void PhysicsWorld::MakeFixtures(ColliderEntry& e) {
    const Collider2D& c = *e.collider;
    const ShapeKey key = KeyOf(e);
    e.key = key;
    if (e.apart) {
        int circles = 0;
        Shapes(e, key, [&](const b2Shape& shape) {
            if (shape.GetType() == b2Shape::e_polygon) {
                e.polygon = static_cast<const b2PolygonShape&>(shape);
                // The shapes are copied into the entry and pointed to there; this works because
                // the entry itself stays at one address while it lives.
                e.shapes[e.shapeCount++] = &e.polygon;
            } else {
                e.circles[circles] = static_cast<const b2CircleShape&>(shape);
                e.shapes[e.shapeCount++] = &e.circles[circles++];
            }
        });
        const b2Transform where = ApartTransform(e);
        b2AABB box;
        // One box around all the shapes gives the collider one proxy, so a tree search hands over
        // a capsule once and not three times.
        e.shapes[0]->ComputeAABB(&box, where, 0);
        for (int i = 1; i < e.shapeCount; ++i) {
            b2AABB more;
            e.shapes[i]->ComputeAABB(&more, where, 0);
            box.Combine(more);
        }
        e.proxy = m_apart->CreateProxy(box, &e);
        return;
    }
    b2FixtureDef def;
    // Density gives a dynamic body its mass from the area of its shapes. With no friction
    // colliders slide along each other freely, and with no restitution they do not bounce.
    def.density = 1;
    def.friction = 0;
    def.restitution = 0;
    def.isSensor = c.m_trigger;
    def.filter.categoryBits = c.m_category;
    def.filter.maskBits = c.m_mask;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
    Shapes(e, key, [&](const b2Shape& shape) {
        // CreateFixture makes its own copy of the shape, so the pointer has to hold just for this
        // call.
        def.shape = &shape;
        e.fixtures[e.fixtureCount++] = e.body->CreateFixture(&def);
    });
    // On an enabled body the fixtures enter the broad phase at once and count towards m_buffered.
    // On a still body not yet enabled they have no proxies, so the entry is marked pending and
    // EnterPending lets it in at the next step.
    if (e.body->IsEnabled()) {
        m_buffered += e.fixtureCount;
    } else if (e.fixtureCount > 0) {
        e.pending = true;
        ++m_pendingCount;
    }
    // Its proxy in the still colliders' tree is made by the next query of them, so that colliders
    // shown and hidden again before then (a stage set up) cost that tree nothing.
    if (e.still && e.body == e.still) m_stillMade = true;
}

// Must run before a search of the still tree, because MakeFixtures merely notes that proxies are
// due. Entries that have a proxy are passed over, so a collider hidden before this point never
// enters the tree.
void PhysicsWorld::SyncStill() {
    if (!m_stillMade) return;
    for (const auto& e : m_colliders) {
        if (e->still && e->body == e->still && e->fixtureCount > 0 && e->stillProxy < 0) {
            e->stillProxy = m_stillTree->CreateProxy(StillBox(*e), e.get());
        }
    }
    m_stillMade = false;
}

// Works from the shapes and the body's transform, as the fixtures of a pending collider have no
// broad phase boxes to read.
b2AABB PhysicsWorld::StillBox(const ColliderEntry& e) {
    const b2Transform& at = e.still->GetTransform();
    b2AABB box;
    e.fixtures[0]->GetShape()->ComputeAABB(&box, at, 0);
    for (int i = 1; i < e.fixtureCount; ++i) {
        b2AABB more;
        e.fixtures[i]->GetShape()->ComputeAABB(&more, at, 0);
        box.Combine(more);
    }
    return box;
}

void PhysicsWorld::MoveStill(ColliderEntry& e) {
    // Without a proxy there is nothing to move: SyncStill will make it from the place the body has
    // then. The zero displacement tells the tree to expect no further motion.
    if (e.stillProxy >= 0) m_stillTree->MoveProxy(e.stillProxy, StillBox(e), b2Vec2(0, 0));
}

// Run by Step after Sync and before Triggers, so that new still colliders take part in the coming
// step. Pending entries are alone in having a disabled body, which is a still one, so e->still is
// set for each of them.
void PhysicsWorld::EnterPending() {
    if (m_pendingCount == 0) return;
    std::vector<ColliderEntry*> pending;
    for (const auto& e : m_colliders) {
        if (e->pending) pending.push_back(e.get());
    }
    // In the order they were added, as their proxies would have entered.
    std::sort(pending.begin(), pending.end(), [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
    for (ColliderEntry* e : pending) {
        // Enabling the body makes its proxies and marks them as moved, which is what leads Box2D
        // to look for their pairs.
        e->still->SetEnabled(true);
        e->pending = false;
        m_buffered += e->fixtureCount;
    }
    m_pendingCount = 0;
}

// Searches of the b2World miss pending colliders, which have no proxies there yet. This finds them
// through the still tree and calls fn for each one whose box meets the given box; fn must test the
// shapes itself.
template <class F>
void PhysicsWorld::ForPendingIn(const b2AABB& box, F&& fn) {
    if (m_pendingCount == 0) return;
    SyncStill();
    struct Callback {
        const b2DynamicTree* tree;
        F* fn;
        bool QueryCallback(int32 proxy) {
            auto* e = static_cast<ColliderEntry*>(tree->GetUserData(proxy));
            // The tree also holds still colliders that have entered the broad phase. Those are
            // found by the b2World search and would otherwise be handled twice.
            if (e->pending) (*fn)(*e);
            return true;
        }
    } callback{m_stillTree.get(), &fn};
    m_stillTree->Query(&callback, box);
}

// The same for a ray. The order in which fn is called says nothing of distance, so callers that
// need the nearest must compare fractions.
template <class F>
void PhysicsWorld::ForPendingOnRay(const b2RayCastInput& ray, F&& fn) {
    if (m_pendingCount == 0) return;
    SyncStill();
    struct Callback {
        const b2DynamicTree* tree;
        F* fn;
        float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
            auto* e = static_cast<ColliderEntry*>(tree->GetUserData(proxy));
            if (e->pending) (*fn)(*e);
            return input.maxFraction;  // on to the end of the ray
        }
    } callback{m_stillTree.get(), &fn};
    m_stillTree->RayCast(&callback, ray);
}

// Uses the stored pose, so it is right only after SyncApart has run since the last Transform
// change.
b2Transform PhysicsWorld::ApartTransform(const ColliderEntry& e) const {
    return b2Transform(ToB2(e.pose.position.XY()), b2Rot(e.pose.rotation * kRadians));
}

// Calls fn for the apart colliders whose tree boxes meet the given box. The tree keeps its boxes a
// little enlarged, so fn has to make the exact test.
template <class F>
void PhysicsWorld::ForApartIn(const b2AABB& box, F&& fn) const {
    struct Callback {
        const b2DynamicTree* tree;
        F* fn;
        bool QueryCallback(int32 proxy) {
            (*fn)(*static_cast<ColliderEntry*>(tree->GetUserData(proxy)));
            return true;
        }
    } callback{m_apart.get(), &fn};
    if (m_apartCount > 0) m_apart->Query(&callback, box);
}

template <class F>
void PhysicsWorld::ForApartOnRay(const b2RayCastInput& ray, F&& fn) const {
    struct Callback {
        const b2DynamicTree* tree;
        F* fn;
        float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
            (*fn)(*static_cast<ColliderEntry*>(tree->GetUserData(proxy)));
            return input.maxFraction;  // on to the end of the ray
        }
    } callback{m_apart.get(), &fn};
    if (m_apartCount > 0) m_apart->RayCast(&callback, ray);
}

// ---- bodies ----------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D* rigidbody) {
    // A body that is in already is left as it is; a second entry would leave the first without an
    // owner slot.
    if (rigidbody->m_slot != Rigidbody2D::kNoSlot) return;
    Ensure();
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = rigidbody;
    entry->pose = WorldPose(rigidbody->Owner());
    b2BodyDef def;
    def.type = B2Type(rigidbody->m_bodyType);
    def.position = ToB2(entry->pose.position.XY());
    def.angle = entry->pose.rotation * kRadians;
    // The velocity set or kept while the body was out of physics takes effect from here.
    def.linearVelocity = ToB2(rigidbody->m_velocity);
    def.fixedRotation = true;
    def.allowSleep = false;
    entry->body = m_world->CreateBody(&def);
    rigidbody->m_slot = m_bodies.size();
    m_bodies.push_back(std::move(entry));
    // Colliders at and below the object that stood alone, or moved with a body further up, now
    // move over to this one. The slot and list entry have to be in place first, because Attach
    // looks for live bodies through them.
    Reattach(rigidbody->Owner());
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rigidbody) {
    const std::size_t slot = rigidbody->m_slot;
    if (slot == Rigidbody2D::kNoSlot || slot >= m_bodies.size()) return;
    // The carried colliders are emptied now and attached again at the end. Their fixtures must go
    // before the body, and Attach must not run until the body is off the list and without a slot,
    // or it would choose the same body again.
    std::vector<ColliderEntry*> carried;
    for (const auto& e : m_colliders) {
        if (e->rigidbody != rigidbody) continue;
        DropFixtures(*e);
        e->rigidbody = nullptr;
        e->body = nullptr;
        carried.push_back(e.get());
    }
    BeforeProxiesGo();
    m_world->DestroyBody(m_bodies[slot]->body);
    // As with colliders, the last body fills the gap and learns its new slot.
    if (slot + 1 != m_bodies.size()) {
        m_bodies[slot] = std::move(m_bodies.back());
        m_bodies[slot]->rigidbody->m_slot = slot;
    }
    m_bodies.pop_back();
    rigidbody->m_slot = Rigidbody2D::kNoSlot;
    for (ColliderEntry* e : carried) Attach(*e);
}

void PhysicsWorld::Reattach(GameObject* tree) {
    for (Collider2D* c : tree->GetComponentsInChildren<Collider2D>(true)) {
        // A collider without a slot is out of physics and finds its body when it is enabled.
        if (c->m_slot != Collider2D::kNoSlot) Attach(*m_colliders[c->m_slot]);
    }
}

void PhysicsWorld::TypeChanged(Rigidbody2D* rigidbody) {
    b2Body* body = m_bodies[rigidbody->m_slot]->body;
    // Box2D sets the velocity to zero when a body turns static and ignores a velocity given to
    // one. Setting it after the type brings the kept velocity back when the body turns from Static
    // to a moving type.
    body->SetType(B2Type(rigidbody->m_bodyType));
    body->SetLinearVelocity(ToB2(rigidbody->m_velocity));
}

// For a moving body this is Box2D's present velocity, as changed by collisions, and not the value
// last set. A static Box2D body has none, so the component's kept value is the answer.
Vector2 PhysicsWorld::VelocityOf(const Rigidbody2D* rigidbody) const {
    if (rigidbody->m_bodyType == Rigidbody2D::BodyType::Static) return rigidbody->m_velocity;
    return FromB2(m_bodies[rigidbody->m_slot]->body->GetLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody2D* rigidbody, Vector2 velocity) {
    // Without effect on a static body; the value is still kept in the component, which
    // Rigidbody2D::SetVelocity writes first.
    m_bodies[rigidbody->m_slot]->body->SetLinearVelocity(ToB2(velocity));
}

// ---- stepping --------------------------------------------------------------------------------

void PhysicsWorld::Sync() {
    // Nothing is compared while no Transform has changed since the last sync, which keeps several
    // queries in one frame cheap. m_dirty forces a pass all the same.
    if (!m_world || (!m_dirty && Transform::s_changes == m_seenChanges)) return;
    // Bodies go first, since KeyOf measures the carried colliders against the poses stored here.
    for (const auto& b : m_bodies) {
        const Pose pose = WorldPose(b->rigidbody->Owner());
        // SetTransform runs just for a real change of place, while the pose is stored either way
        // because a new scale also belongs in it.
        if (!SamePlace(pose, b->pose)) b->body->SetTransform(ToB2(pose.position.XY()), pose.rotation * kRadians);
        b->pose = pose;
    }
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        if (m_apartSlots[i]) continue;  // brought up to date by the queries
        ColliderEntry* e = m_colliders[i].get();
        if (e->still) {
            const Pose pose = WorldPose(e->collider->Owner());
            if (!SamePlace(pose, e->pose)) {
                e->still->SetTransform(ToB2(pose.position.XY()), pose.rotation * kRadians);
                // Comes after SetTransform, as the new box is worked out from the body's
                // transform.
                MoveStill(*e);
            }
            e->pose = pose;
        }
        if (!KeyOf(*e).SameAs(e->key)) {  // the shape sits differently on its body (scaled, child moved)
            DropFixtures(*e);
            MakeFixtures(*e);
        }
    }
    m_seenChanges = Transform::s_changes;
    m_dirty = false;
}

void PhysicsWorld::SyncApart() {
    // Apart colliders take no part in a step, so their changes wait for a query. They have their
    // own count of changes seen; with a shared one, a Sync during a step would make their moves
    // look already handled.
    if (m_apartCount == 0 || Transform::s_changes == m_seenApartChanges) return;
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        if (!m_apartSlots[i]) continue;
        ColliderEntry* e = m_colliders[i].get();
        const Pose pose = WorldPose(e->collider->Owner());
        const bool moved = !SamePlace(pose, e->pose);
        e->pose = pose;
        // The key is relative to the collider's own pose and stays the same when the object just
        // moves, so a move is tested separately: it too needs a new box in the tree.
        if (moved || KeyOf(*e) != e->key) {
            DropFixtures(*e);
            MakeFixtures(*e);
        }
    }
    m_seenApartChanges = Transform::s_changes;
}

// The order matters throughout: code's changes go in, pending colliders enter, trigger overlaps
// are taken, Box2D moves the bodies, the Transforms follow, and listeners are called last, when
// all the state is settled.
void PhysicsWorld::Step() {
    if (!m_world) return;
    Sync();
    EnterPending();
    std::vector<Touch> touches;
    Triggers(touches);  // where the colliders stand before the step, as Box2D's contacts are updated
    // 8 velocity and 3 position iterations of Box2D's solver for each step.
    m_world->Step(Time::FixedDeltaTime(), 8, 3);
    // The Box2D step looks for new pairs itself and leaves its list of moved proxies empty.
    m_buffered = 0;
    for (const auto& b : m_bodies) {
        const Vector2 at = FromB2(b->body->GetPosition());
        // A body that stayed put writes nothing to its Transform, so no change is counted for it.
        // Scaling by 2 and back is exact for ordinary float values, so an unmoved body does
        // compare equal.
        if (at.x == b->pose.position.x && at.y == b->pose.position.y) continue;
        GameObject* owner = b->rigidbody->Owner();
        // Box2D knows nothing of depth, so z is taken from the pose; rotation needs no writing
        // back because bodies have fixed rotation.
        Transform::Of(owner)->SetPosition({at.x, at.y, b->pose.position.z});
        b->pose.position = {at.x, at.y, b->pose.position.z};
    }
    m_seenChanges = Transform::s_changes;  // the bodies' own moves need no sync

    std::vector<Pair> now;
    Collect(touches, now);
    // Exits left by colliders removed since the last step head the list, before those found below.
    std::vector<Report> reports = std::move(m_pendingExits);
    m_pendingExits.clear();
    std::vector<Report> lasting;
    // Has to be the order Collect sorts by, as the walk below relies on both lists being sorted
    // this way.
    const auto less = [](const Pair& x, const Pair& y) {
        return std::tie(x.a, x.b, x.trigger) < std::tie(y.a, y.b, y.trigger);
    };
    auto before = m_pairs.begin();
    auto after = now.begin();
    // Walks the old and new pairs side by side. With (1,2) and (1,5) before and (1,2) and (3,4)
    // now, (1,2) lasts, (1,5) has ended and (3,4) is new. A pair whose trigger flag changed counts
    // as one ended and one begun.
    while (before != m_pairs.end() || after != now.end()) {
        if (after == now.end() || (before != m_pairs.end() && less(*before, *after))) {
            // The end of a solid contact is dropped silently, as PhysicsListener has no callback
            // for it.
            if (before->trigger) reports.push_back({ReportKind::TriggerExit, *before});
            ++before;
        } else if (before == m_pairs.end() || less(*after, *before)) {
            lasting.push_back({after->trigger ? ReportKind::TriggerEnter : ReportKind::CollisionEnter, *after});
            ++after;
        } else {
            if (!after->trigger) lasting.push_back({ReportKind::CollisionStay, *after});
            ++before, ++after;
        }
    }
    // Stored before any listener runs: a listener may disable a collider, and RemoveCollider then
    // edits m_pairs and queues exits for the next step. The reports being delivered are a local
    // list and stay unaffected.
    m_pairs = std::move(now);
    reports.insert(reports.end(), lasting.begin(), lasting.end());
    Deliver(reports);
}

namespace {

// The broad phase's proxy of a fixture's only child (our shapes have one).
int ProxyOf(const b2Fixture* f) { return reinterpret_cast<const b2FixtureProxy*>(&f->GetAABB(0))->proxyId; }

}  // namespace

void PhysicsWorld::SensorsMeet(b2Fixture* fa, b2Fixture* fb) {
    ColliderEntry* ea = EntryOf(fa);
    ColliderEntry* eb = EntryOf(fb);
    // Two fixtures of one collider, such as the parts of a capsule, do not make a pair with each
    // other.
    if (!ea || !eb || ea == eb) return;
    // The smaller id comes first, so colliders 7 and 3 make the same pair whichever way round
    // Box2D names them. The fixtures are swapped along, to keep each on its collider's side.
    if (ea->id > eb->id) {
        std::swap(ea, eb);
        std::swap(fa, fb);
    }
    // The size before the insertion is the index the new pair gets from emplace_back just below.
    // For a known pair the map keeps its old index.
    const auto [at, made] = m_sensorIndex.try_emplace(PairKey{ea, eb}, m_sensorPairs.size());
    if (made) {
        SensorPair& p = m_sensorPairs.emplace_back();
        p.a = ea;
        p.b = eb;
        ++ea->sensorPairs;
        ++eb->sensorPairs;
    }
    SensorPair& p = m_sensorPairs[at->second];
    for (int i = 0; i < p.count; ++i) {
        if (p.fixtures[i].a == fa && p.fixtures[i].b == fb) return;  // reported again (moved, refiltered)
    }
    if (p.count == static_cast<int>(std::size(p.fixtures))) return;
    p.fixtures[p.count++] = {fa, fb, ProxyOf(fa), ProxyOf(fb)};
}

// Takes a pair out by moving the last one into its place, so an index held by a caller may name
// another pair afterwards. Both loops that call this allow for that.
void PhysicsWorld::RemoveSensorPair(std::size_t index) {
    SensorPair& p = m_sensorPairs[index];
    --p.a->sensorPairs;
    --p.b->sensorPairs;
    // The key is read from p, so this must come before p is overwritten by the last pair, whose
    // own index is then corrected.
    m_sensorIndex.erase(PairKey{p.a, p.b});
    if (index + 1 != m_sensorPairs.size()) {
        p = m_sensorPairs.back();
        m_sensorIndex[PairKey{p.a, p.b}] = index;
    }
    m_sensorPairs.pop_back();
}

void PhysicsWorld::Triggers(std::vector<Touch>& touches) {
    // The pairs of the proxies moved or made since the step, as the step would find them first.
    const_cast<b2ContactManager&>(m_world->GetContactManager()).FindNewContacts();
    // The search just made has emptied the list of moved proxies.
    m_buffered = 0;
    const b2BroadPhase& broadPhase = m_world->GetContactManager().m_broadPhase;
    // No increment here: after RemoveSensorPair the same index holds another pair, which has to be
    // looked at too. The inner loop over k handles its fixtures in the same way.
    for (std::size_t i = 0; i < m_sensorPairs.size();) {
        SensorPair& p = m_sensorPairs[i];
        bool touching = false;
        for (int k = 0; k < p.count;) {
            const SensorPair::Fixtures& f = p.fixtures[k];
            // Box2D's rule for its contacts: kept while the fat boxes meet.
            if (!broadPhase.TestOverlap(f.proxyA, f.proxyB)) {
                p.fixtures[k] = p.fixtures[--p.count];
                continue;
            }
            ++k;
            // One touching pair of fixtures is enough for the two colliders. The rest are still
            // walked, so that those whose fat boxes have parted are removed.
            if (touching) continue;
            const b2Body* ba = f.a->GetBody();
            const b2Body* bb = f.b->GetBody();
            // As Box2D pairs fixtures: one of the bodies moves, and each meets the other's layers.
            if (ba->GetType() != b2_dynamicBody && bb->GetType() != b2_dynamicBody) continue;
            const b2Filter& fa = f.a->GetFilterData();
            const b2Filter& fb = f.b->GetFilterData();
            // Tested at every step, because a change of filter leaves recorded pairs where they
            // are. Here a mask that no longer holds the other's category simply stops the touch.
            if ((fa.maskBits & fb.categoryBits) == 0 || (fa.categoryBits & fb.maskBits) == 0) continue;
            // A cheap test of boxes that spares most distant pairs the exact shape test below.
            if (!b2TestOverlap(f.a->GetAABB(0), f.b->GetAABB(0))) continue;
            touching = b2TestOverlap(f.a->GetShape(), 0, f.b->GetShape(), 0, ba->GetTransform(), bb->GetTransform());
        }
        if (p.count == 0) {
            RemoveSensorPair(i);
            continue;
        }
        if (touching) {
            Touch touch;
            touch.a = p.a->id;
            touch.b = p.b->id;
            touch.trigger = true;
            touch.first = p.a->collider;
            touch.second = p.b->collider;
            touches.push_back(touch);
        }
        ++i;
    }
}

// Makes the lasting form of a Touch, kept in m_pairs between steps. Its colliders are held so that
// Deliver can ask with Get whether they still exist.
PhysicsWorld::Pair::Pair(const Touch& t)
    : a(t.a), b(t.b), trigger(t.trigger), first(t.first), second(t.second), contactCount(t.contactCount), normal(t.normal) {
    for (int i = 0; i < contactCount; ++i) points[i] = t.points[i];
}

// Adds Box2D's solid contacts to the trigger touches already in the list, sorts them all, and
// leaves one pair per two colliders, in the order Step needs for its comparison.
void PhysicsWorld::Collect(std::vector<Touch>& touches, std::vector<Pair>& pairs) {
    for (b2Contact* c = m_world->GetContactList(); c; c = c->GetNext()) {
        // Box2D keeps a contact as soon as the enlarged boxes meet, so one in this list need not
        // be a real touch.
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        ColliderEntry* ea = EntryOf(fa);
        ColliderEntry* eb = EntryOf(fb);
        if (!ea || !eb || ea == eb) continue;
        const bool swap = ea->id > eb->id;
        Touch p;
        p.a = swap ? eb->id : ea->id;
        p.b = swap ? ea->id : eb->id;
        p.trigger = fa->IsSensor() || fb->IsSensor();
        p.first = swap ? eb->collider : ea->collider;
        p.second = swap ? ea->collider : eb->collider;
        if (!p.trigger) {
            b2WorldManifold m;
            c->GetWorldManifold(&m);
            // The world manifold fills just as many points as the manifold has, so no more than
            // these may be read.
            p.contactCount = std::min(c->GetManifold()->pointCount, 2);
            for (int i = 0; i < p.contactCount; ++i) p.points[i] = m.points[i];
            // Box2D's normal runs from fixture A to fixture B. When the sides are swapped to put
            // the smaller id first, it is turned round, so in a pair it runs from first to second.
            p.normal = swap ? -m.normal : m.normal;
        }
        touches.push_back(p);
    }
    // In Box2D's order within each two colliders, so that their first contact gives the normal.
    std::stable_sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
        return std::tie(x.a, x.b, x.trigger) < std::tie(y.a, y.b, y.trigger);
    });
    // A capsule is several fixtures: one pair per two colliders, their contact points together.
    for (const Touch& t : touches) {
        // Sorting has put the touches of the same two colliders next to each other, so comparing
        // with the last pair is enough.
        if (!pairs.empty() && pairs.back().a == t.a && pairs.back().b == t.b && pairs.back().trigger == t.trigger) {
            Pair& m = pairs.back();
            // A pair holds two points at most: a touch with one point followed by one with two
            // keeps the first and adds one. The normal stays that of the first touch.
            for (int i = 0; i < t.contactCount && m.contactCount < 2; ++i) m.points[m.contactCount++] = t.points[i];
            continue;
        }
        pairs.emplace_back(t);
    }
}

void PhysicsWorld::Deliver(const std::vector<Report>& reports) {
    for (const Report& r : reports) {
        Collider2D* first = r.pair.first.Get();
        Collider2D* second = r.pair.second.Get();
        // If either collider has been destroyed, neither side hears of the contact.
        if (!first || !second) continue;
        // Exits are sent without looking at slots, so colliders that are disabled but still exist
        // get them; that is how an area learns that something inside it was switched off.
        if (r.kind == ReportKind::TriggerExit) {
            TellSide(*first, "OnTriggerExit2D", [&](PhysicsListener& l) { l.OnTriggerExit2D(*second); });
            TellSide(*second, "OnTriggerExit2D", [&](PhysicsListener& l) { l.OnTriggerExit2D(*first); });
            continue;
        }
        // An earlier report may have taken one of them out.
        if (first->m_slot == Collider2D::kNoSlot || second->m_slot == Collider2D::kNoSlot) continue;
        if (r.kind == ReportKind::TriggerEnter) {
            TellSide(*first, "OnTriggerEnter2D", [&](PhysicsListener& l) { l.OnTriggerEnter2D(*second); });
            // Listeners of the first side may have disabled or destroyed a collider, so both are
            // looked at again before the second side is told.
            if (first->m_slot == Collider2D::kNoSlot || second->m_slot == Collider2D::kNoSlot) continue;
            TellSide(*second, "OnTriggerEnter2D", [&](PhysicsListener& l) { l.OnTriggerEnter2D(*first); });
            continue;
        }
        const bool enter = r.kind == ReportKind::CollisionEnter;
        const char* what = enter ? "OnCollisionEnter2D" : "OnCollisionStay2D";
        // Builds one side's view of the contact. With first on the left and second on the right
        // the stored normal is (1, 0): first is told (-1, 0) and second (1, 0), each pointing from
        // the other collider toward itself. The points are scaled back to world units, while the
        // normal is a direction and is not.
        const auto side = [&](Collider2D* self, Collider2D* other, float toward) {
            Collision2D hit;
            hit.collider = self;
            hit.otherCollider = other;
            hit.rigidbody = self->AttachedRigidbody();
            hit.otherRigidbody = other->AttachedRigidbody();
            hit.contactCount = r.pair.contactCount;
            for (int i = 0; i < hit.contactCount; ++i) {
                hit.contacts[i] = {FromB2(r.pair.points[i]), Vector2{r.pair.normal.x, r.pair.normal.y} * toward};
            }
            TellSide(*self, what, [&](PhysicsListener& l) {
                if (enter) {
                    l.OnCollisionEnter2D(hit);
                } else {
                    l.OnCollisionStay2D(hit);
                }
            });
        };
        side(first, second, -1);  // the normal runs from first to second
        if (first->m_slot == Collider2D::kNoSlot || second->m_slot == Collider2D::kNoSlot) continue;
        side(second, first, 1);
    }
}

// ---- queries ---------------------------------------------------------------------------------

std::vector<RaycastHit2D> PhysicsWorld::Raycast(Vector2 from, Vector2 to) {
    std::vector<RaycastHit2D> out;
    if (!m_world) return out;
    const float length = Vector2::Distance(from, to);
    // Two finite ends can lie so far apart that their distance overflows to infinity.
    if (!std::isfinite(length)) return out;
    // Too short to have a direction, and dividing by the length would give nonsense. The colliders
    // at the point are returned with a zero normal.
    if (length * kScale < 1e-6f) {
        for (Collider2D* c : OverlapPoint(from)) out.push_back({c, from, {}, 0, 0});
        return out;
    }
    Sync();
    SyncApart();
    const Vector2 dir = (to - from) / length;
    struct Found {
        ColliderEntry* entry;
        RaycastHit2D hit;
    };
    std::vector<Found> found;
    // A Box2D ray finds nothing of a shape it starts inside, so these are added by hand, at
    // fraction 0 and with a normal facing back along the ray.
    for (Collider2D* c : OverlapPoint(from)) found.push_back({m_colliders[c->m_slot].get(), {c, from, -dir, 0, 0}});
    RayHits ray;
    m_world->RayCast(&ray, ToB2(from), ToB2(to));
    for (const auto& h : ray.hits) {
        ColliderEntry* e = EntryOf(h.fixture);
        found.push_back({e, {e->collider, FromB2(h.point), {h.normal.x, h.normal.y}, h.fraction * length, h.fraction}});
    }
    b2RayCastInput input;
    input.p1 = ToB2(from);
    input.p2 = ToB2(to);
    input.maxFraction = 1;
    const auto hit = [&](ColliderEntry& e, const b2RayCastOutput& out) {
        // Box2D's output has a fraction and a normal but no point, which is worked out here along
        // the ray.
        const b2Vec2 point = input.p1 + out.fraction * (input.p2 - input.p1);
        found.push_back({&e, {e.collider, FromB2(point), {out.normal.x, out.normal.y}, out.fraction * length, out.fraction}});
    };
    // Pending and apart colliders are outside the b2World's search above, so each group is asked
    // in its own tree.
    ForPendingOnRay(input, [&](ColliderEntry& e) {
        for (int i = 0; i < e.fixtureCount; ++i) {
            b2RayCastOutput out;
            if (e.fixtures[i]->RayCast(&out, input, 0)) hit(e, out);
        }
    });
    ForApartOnRay(input, [&](ColliderEntry& e) {
        const b2Transform where = ApartTransform(e);
        for (int i = 0; i < e.shapeCount; ++i) {
            b2RayCastOutput out;
            if (e.shapes[i]->RayCast(&out, input, where, 0)) hit(e, out);
        }
    });
    // Groups the hits by collider with the nearest first, so that unique keeps the nearest hit of
    // each. A capsule met at 0.5 and 0.2 is left with 0.2.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        if (x.entry->id != y.entry->id) return x.entry->id < y.entry->id;
        return x.hit.fraction < y.hit.fraction;
    });
    found.erase(std::unique(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.entry == y.entry; }),
                found.end());
    // Being stable, it keeps the order of ids among equal fractions: colliders 4 and 2, both hit
    // at 0.2, come out as 2, then 4.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& x, const Found& y) { return x.hit.fraction < y.hit.fraction; });
    for (const Found& f : found) out.push_back(f.hit);
    return out;
}

// Tells whether the remembered collider alone answers the query. False means nothing more than
// that the full search is needed.
bool PhysicsWorld::MemoMeets(const RaycastMemo& memo, bool stillOnly, const std::function<bool(const Collider2D&)>& match,
                             b2Vec2 start, const b2RayCastInput* ray) const {
    // A memo not used yet holds SIZE_MAX and ends here, as does a slot beyond a list that has
    // shrunk.
    if (memo.m_slot >= m_colliders.size()) return false;
    const ColliderEntry& e = *m_colliders[memo.m_slot];
    // The slot may have passed to another collider when one was removed; the id shows that.
    if (e.id != memo.m_id) return false;
    // Among the colliders the search looks at: the still colliders' tree (brought up to date
    // before this) or apart; or, among all, any with fixtures.
    if (!(e.apart || (stillOnly ? e.stillProxy >= 0 : e.fixtureCount > 0))) return false;
    if (!match(*e.collider)) return false;
    if (e.apart) {
        const b2Transform at = ApartTransform(e);
        for (int i = 0; i < e.shapeCount; ++i) {
            b2RayCastOutput out;
            // The start is tested as well, because a ray finds nothing of a shape that holds its
            // start. For a segment of no length ray is null and the start alone counts.
            if (e.shapes[i]->TestPoint(at, start) || (ray && e.shapes[i]->RayCast(&out, *ray, at, 0))) return true;
        }
        return false;
    }
    for (int i = 0; i < e.fixtureCount; ++i) {
        b2RayCastOutput out;
        if (e.fixtures[i]->TestPoint(start) || (ray && e.fixtures[i]->RayCast(&out, *ray, 0))) return true;
    }
    return false;
}

bool PhysicsWorld::RaycastAny(Vector2 from, Vector2 to, const std::function<bool(const Collider2D&)>& match,
                              bool stillOnly, RaycastMemo* memo) {
    if (!m_world) return false;
    const float length = Vector2::Distance(from, to);
    if (!std::isfinite(length)) return false;
    Sync();
    SyncApart();
    // Comes after Sync, which may make fixtures again and so leave still proxies to be made.
    if (stillOnly) SyncStill();
    const b2Vec2 start = ToB2(from);
    const bool along = length * kScale >= 1e-6f;  // a ray of no length tests its start only
    b2RayCastInput input;
    input.p1 = start;
    input.p2 = ToB2(to);
    input.maxFraction = 1;
    // The memo's collider first: what the search below would find of it, found at once.
    if (memo && MemoMeets(*memo, stillOnly, match, start, along ? &input : nullptr)) return true;
    const ColliderEntry* hit = nullptr;  // the collider found
    const auto found = [&]() { return hit != nullptr; };
    // The colliders around the ray's start, as OverlapPoint finds them.
    b2AABB around;
    // The trees are searched by box, so the point gets one reaching 0.005 metres to each side;
    // TestPoint then decides.
    around.lowerBound = start - b2Vec2(kSmallest, kSmallest);
    around.upperBound = start + b2Vec2(kSmallest, kSmallest);
    // The still tree holds pending colliders too, so this branch needs no separate look at them.
    // The other branch searches the b2World and has to ask for them.
    if (stillOnly) {
        struct AtStart {
            const b2DynamicTree* tree;
            const std::function<bool(const Collider2D&)>& match;
            b2Vec2 point;
            const ColliderEntry* hit = nullptr;
            bool QueryCallback(int32 proxy) {
                const auto* e = static_cast<const ColliderEntry*>(tree->GetUserData(proxy));
                // Match is asked before the geometry, so colliders the caller does not want cost
                // no shape test. Returning true goes on with the search.
                if (!match(*e->collider)) return true;
                for (int i = 0; i < e->fixtureCount && !hit; ++i) {
                    if (e->fixtures[i]->TestPoint(point)) hit = e;
                }
                return !hit;
            }
        } atStart{m_stillTree.get(), match, start};
        m_stillTree->Query(&atStart, around);
        hit = atStart.hit;
    } else {
        struct AtStart final : public b2QueryCallback {
            AtStart(const std::function<bool(const Collider2D&)>& m, b2Vec2 p) : match(m), point(p) {}
            bool ReportFixture(b2Fixture* fixture) override {
                const ColliderEntry* e = EntryOf(fixture);
                if (e && match(*e->collider) && fixture->TestPoint(point)) hit = e;
                return !hit;
            }
            const std::function<bool(const Collider2D&)>& match;
            b2Vec2 point;
            const ColliderEntry* hit = nullptr;
        } atStart(match, start);
        m_world->QueryAABB(&atStart, around);
        hit = atStart.hit;
        ForPendingIn(around, [&](ColliderEntry& e) {
            // The search helper cannot be stopped from here, so once something is found the
            // remaining calls do nothing.
            if (found() || !match(*e.collider)) return;
            for (int i = 0; i < e.fixtureCount && !found(); ++i) {
                if (e.fixtures[i]->TestPoint(start)) hit = &e;
            }
        });
    }
    // Apart colliders have no body carrying them, so they count as still and are searched in both
    // cases.
    ForApartIn(around, [&](ColliderEntry& e) {
        if (found() || !match(*e.collider)) return;
        const b2Transform at = ApartTransform(e);
        for (int i = 0; i < e.shapeCount && !found(); ++i) {
            if (e.shapes[i]->TestPoint(at, start)) hit = &e;
        }
    });
    if (!found() && along) {
        if (stillOnly) {
            // Through the still colliders' own tree, a collider's fixtures together.
            struct Ray {
                const b2DynamicTree* tree;
                const std::function<bool(const Collider2D&)>* match;
                const ColliderEntry** hit;
                float RayCastCallback(const b2RayCastInput& in, int32 proxy) {
                    const auto* e = static_cast<const ColliderEntry*>(tree->GetUserData(proxy));
                    if (!(*match)(*e->collider)) return in.maxFraction;
                    for (int i = 0; i < e->fixtureCount; ++i) {
                        b2RayCastOutput out;
                        if (e->fixtures[i]->RayCast(&out, in, 0)) {
                            *hit = e;
                            return 0;  // the ray ends here
                        }
                    }
                    // Handing back the same fraction lets the ray go on at its full length, as if
                    // this collider were not there.
                    return in.maxFraction;
                }
            } ray{m_stillTree.get(), &match, &hit};
            m_stillTree->RayCast(&ray, input);
        } else {
            // Through the broad phase, as b2World::RayCast goes, with the match asked before the
            // shape's own test.
            struct Ray {
                const b2BroadPhase* broadPhase;
                const std::function<bool(const Collider2D&)>* match;
                const ColliderEntry** hit;
                float RayCastCallback(const b2RayCastInput& in, int32 proxyId) {
                    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
                    b2Fixture* fixture = proxy->fixture;
                    const ColliderEntry* e = EntryOf(fixture);
                    if (!e || !(*match)(*e->collider)) return in.maxFraction;
                    b2RayCastOutput out;
                    if (!fixture->RayCast(&out, in, proxy->childIndex)) return in.maxFraction;
                    *hit = e;
                    return 0;  // the ray ends here
                }
            } ray{&m_world->GetContactManager().m_broadPhase, &match, &hit};
            ray.broadPhase->RayCast(&ray, input);
            ForPendingOnRay(input, [&](ColliderEntry& e) {
                if (found() || !match(*e.collider)) return;
                for (int i = 0; i < e.fixtureCount && !found(); ++i) {
                    b2RayCastOutput out;
                    if (e.fixtures[i]->RayCast(&out, input, 0)) hit = &e;
                }
            });
        }
        if (!found()) {
            ForApartOnRay(input, [&](ColliderEntry& e) {
                if (found() || !match(*e.collider)) return;
                const b2Transform where = ApartTransform(e);
                for (int i = 0; i < e.shapeCount && !found(); ++i) {
                    b2RayCastOutput out;
                    if (e.shapes[i]->RayCast(&out, input, where, 0)) hit = &e;
                }
            });
        }
    }
    // Written just when the search found something. If nothing was found the memo keeps its old
    // collider, which may well be met again by a later ray.
    if (hit && memo) {
        memo->m_slot = hit->collider->m_slot;
        memo->m_id = hit->id;
    }
    return found();
}

// Finds candidates by box in the b2World, the pending colliders and the apart ones, and tests each
// shape exactly against the given one. The where transform is already in metres.
std::vector<Collider2D*> PhysicsWorld::Overlap(const b2Shape& shape, const b2Transform& where) {
    std::vector<Collider2D*> out;
    if (!m_world) return out;
    Sync();
    b2AABB box;
    shape.ComputeAABB(&box, where, 0);
    Candidates candidates;
    m_world->QueryAABB(&candidates, box);
    std::vector<ColliderEntry*> hits;
    for (b2Fixture* f : candidates.found) {
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, where, f->GetBody()->GetTransform())) hits.push_back(EntryOf(f));
    }
    ForPendingIn(box, [&](ColliderEntry& e) {
        for (int i = 0; i < e.fixtureCount; ++i) {
            if (b2TestOverlap(&shape, 0, e.fixtures[i]->GetShape(), 0, where, e.still->GetTransform())) hits.push_back(&e);
        }
    });
    SyncApart();
    ForApartIn(box, [&](ColliderEntry& e) {
        const b2Transform at = ApartTransform(e);
        for (int i = 0; i < e.shapeCount; ++i) {
            if (b2TestOverlap(&shape, 0, e.shapes[i], 0, where, at)) hits.push_back(&e);
        }
    });
    // Sorting by id gives the order of enabling and puts repeats side by side, so a capsule
    // overlapped with all three fixtures is returned once.
    std::sort(hits.begin(), hits.end(), [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    for (ColliderEntry* e : hits) out.push_back(e->collider);
    return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vector2 point) {
    std::vector<Collider2D*> out;
    if (!m_world || !std::isfinite(point.x) || !std::isfinite(point.y)) return out;
    Sync();
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    // As in RaycastAny, a small box finds the candidates and TestPoint decides, so a collider
    // merely close to the point is not returned.
    box.lowerBound = p - b2Vec2(kSmallest, kSmallest);
    box.upperBound = p + b2Vec2(kSmallest, kSmallest);
    Candidates candidates;
    m_world->QueryAABB(&candidates, box);
    std::vector<ColliderEntry*> hits;
    for (b2Fixture* f : candidates.found) {
        if (f->TestPoint(p)) hits.push_back(EntryOf(f));
    }
    ForPendingIn(box, [&](ColliderEntry& e) {
        for (int i = 0; i < e.fixtureCount; ++i) {
            if (e.fixtures[i]->TestPoint(p)) hits.push_back(&e);
        }
    });
    SyncApart();
    ForApartIn(box, [&](ColliderEntry& e) {
        const b2Transform at = ApartTransform(e);
        for (int i = 0; i < e.shapeCount; ++i) {
            if (e.shapes[i]->TestPoint(at, p)) hits.push_back(&e);
        }
    });
    std::sort(hits.begin(), hits.end(), [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    for (ColliderEntry* e : hits) out.push_back(e->collider);
    return out;
}

// Empties the physics world and puts the counters back to where they began. It writes to the
// components first, so those still listed must exist when it is called.
void PhysicsWorld::Reset() {
    // Without a slot, a component disabled later is ignored by RemoveCollider or RemoveBody, and
    // one enabled later can be added afresh.
    for (const auto& e : m_colliders) e->collider->m_slot = Collider2D::kNoSlot;
    for (const auto& b : m_bodies) b->rigidbody->m_slot = Rigidbody2D::kNoSlot;
    m_colliders.clear();
    m_apartSlots.clear();
    m_bodies.clear();
    m_pairs.clear();
    m_sensorPairs.clear();
    m_sensorIndex.clear();
    m_pendingExits.clear();
    // Destroying the world frees its bodies and fixtures, so they need no destroying one by one.
    // Ensure makes a new one when next something is added.
    m_world.reset();
    m_apart.reset();
    m_stillTree.reset();
    m_stillMade = false;
    m_pendingCount = 0;
    m_apartCount = 0;
    m_seenApartChanges = 0;
    m_nextId = 1;
    m_seenChanges = 0;
    // Makes the first Sync run in full even if the Transform change count happens to equal the 0
    // just stored.
    m_dirty = true;
    m_buffered = 0;
}

}  // namespace engine::detail
