#pragma once
// The Box2D world behind Rigidbody2D, the colliders and Physics2D: one body per enabled
// Rigidbody2D, one still body per collider that no body carries, fixtures per collider, the
// stepping from the frame loop's fixed step and the contact reports. A still collider whose layers
// meet nothing (category or mask 0) can touch nothing: it stays out of the world, in a tree of its
// own that only the queries search (brought up to date by them), so that many of them standing
// together cost the step nothing. The colliders on still bodies of their own are also kept in a
// tree of their own (one proxy a collider), so that a query of the still colliders passes no
// moving fixture. A new still body enters Box2D's broad phase at the next step (it is pending
// until then, found by the queries through that tree): colliders shown and hidden between two
// steps, as a stage is set up or torn down, cost Box2D nothing. Triggers make no Box2D contacts:
// their overlaps are tested before each step, where Box2D updates its contacts, once per two
// colliders, among the fixture pairs Box2D's broad phase reported for them (kept as Box2D keeps
// its contacts: until their boxes part). Internal to the engine.
#include <box2d/b2_dynamic_tree.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/core/detail/Pose.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void ShapeChanged(Collider2D* collider);
    void TriggerChanged(Collider2D* collider);
    void FilterChanged(Collider2D* collider);
    Rigidbody2D* BodyOf(const Collider2D* collider) const;

    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    Vector2 VelocityOf(const Rigidbody2D* body) const;
    void SetVelocity(Rigidbody2D* body, Vector2 velocity);
    void TypeChanged(Rigidbody2D* body);

    // One fixed step: bodies follow moved transforms, Box2D steps, transforms follow the bodies,
    // contacts are reported. Nothing when nothing was ever added.
    void Step();

    std::vector<RaycastHit2D> Raycast(Vector2 from, Vector2 to);
    // stillOnly: among the colliders no Rigidbody2D carries (on their own still bodies or apart).
    // memo (may be null): tried first, and set to the collider found.
    bool RaycastAny(Vector2 from, Vector2 to, const std::function<bool(const Collider2D&)>& match, bool stillOnly,
                    RaycastMemo* memo);
    std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& where);
    std::vector<Collider2D*> OverlapPoint(Vector2 point);

    // Drops the world and every pending report (after the objects are gone).
    void Reset();

private:
    // Where a collider's shape sits on its body; fixtures are remade when it changes.
    struct ShapeKey {
        Vector2 center;
        float angle = 0;
        Vector2 scale;
        Vector2 size;
        float radius = 0;
        int kind = -1;
        bool vertical = false;
        bool operator==(const ShapeKey&) const = default;
        // The same, but for a centre moved less than the rounding it carries: a child collider's
        // centre is found through the world, where its body's position rounds it by an ulp or
        // two (about 1e-6 a unit) as the body moves, which would make its fixtures again.
        bool SameAs(const ShapeKey& other) const;
    };
    struct ColliderEntry {
        Collider2D* collider = nullptr;
        std::uint64_t id = 0;
        b2Body* body = nullptr;     // carries the fixtures
        b2Body* still = nullptr;    // its own still body, when no Rigidbody2D carries it
        Rigidbody2D* rigidbody = nullptr;
        b2Fixture* fixtures[3] = {};
        int fixtureCount = 0;
        ShapeKey key;
        Pose pose;                  // of its object, when it has its own body or stands apart
        // Apart (out of the world, a still collider that meets nothing): its shapes where they
        // stand, and its proxy in the query tree.
        bool apart = false;
        b2PolygonShape polygon;
        b2CircleShape circles[2];
        const b2Shape* shapes[3] = {};
        int shapeCount = 0;
        int proxy = -1;
        int stillProxy = -1;        // in the tree of still colliders (fixtures on e.still, once queried)
        int sensorPairs = 0;        // of m_sensorPairs it is in
        bool pending = false;       // its fixtures are on a still body not yet in Box2D's broad phase
    };
    struct BodyEntry {
        Rigidbody2D* rigidbody = nullptr;
        b2Body* body = nullptr;
        Pose pose;                  // of its object when last synced
    };
    // Two colliders found touching at this step (one of their fixture contacts, for solid ones).
    struct Touch {
        std::uint64_t a = 0, b = 0;
        bool trigger = false;
        Collider2D* first = nullptr;
        Collider2D* second = nullptr;
        int contactCount = 0;
        b2Vec2 points[2];
        b2Vec2 normal;
    };
    // Two touching colliders (a.id < b.id) and what kind of contact joins them.
    struct Pair {
        Pair() = default;
        explicit Pair(const Touch& t);  // where Collider2D is complete
        std::uint64_t a = 0, b = 0;
        bool trigger = false;
        WeakRef<Collider2D> first, second;
        int contactCount = 0;
        b2Vec2 points[2];
        b2Vec2 normal;              // from first toward second
    };
    // Two colliders, one of them a trigger, with the pairs of their fixtures whose fat boxes meet in
    // Box2D's broad phase, as it reported them (where it would have made contacts).
    struct SensorPair {
        struct Fixtures {
            b2Fixture* a = nullptr;
            b2Fixture* b = nullptr;
            int proxyA = -1, proxyB = -1;
        };
        ColliderEntry* a = nullptr;  // the lower id
        ColliderEntry* b = nullptr;
        Fixtures fixtures[9];        // at most three fixtures a collider
        int count = 0;
    };
    struct PairKey {
        const ColliderEntry* a;
        const ColliderEntry* b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        std::size_t operator()(const PairKey& k) const {
            const auto x = reinterpret_cast<std::uintptr_t>(k.a), y = reinterpret_cast<std::uintptr_t>(k.b);
            return std::hash<std::uintptr_t>()(x * 0x9E3779B97F4A7C15ull ^ y);
        }
    };
    class Filter;
    enum class ReportKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay };
    struct Report {
        ReportKind kind;
        Pair pair;
    };

    void Ensure();
    // Puts the collider's fixtures on the body that should carry it now, or its shapes apart.
    void Attach(ColliderEntry& entry);
    static bool MeetsNothing(const Collider2D& collider);
    // The collider's shapes, in its body's space, each given to add.
    template <class Add>
    void Shapes(const ColliderEntry& entry, const ShapeKey& key, Add&& add);
    void DropFixtures(ColliderEntry& entry);
    // Before fixtures go: empties Box2D's list of proxies moved since the step when it is long.
    void BeforeProxiesGo();
    void MakeFixtures(ColliderEntry& entry);
    ShapeKey KeyOf(const ColliderEntry& entry) const;
    // Brings Box2D in line with the transforms and shapes (when any changed).
    void Sync();
    // The same for the colliders apart (before a query).
    void SyncApart();
    b2Transform ApartTransform(const ColliderEntry& entry) const;
    // Runs fn on each collider apart whose box meets box / that the ray may cross.
    template <class F>
    void ForApartIn(const b2AABB& box, F&& fn) const;
    template <class F>
    void ForApartOnRay(const b2RayCastInput& ray, F&& fn) const;
    // The box around a still collider's fixtures where its still body stands.
    static b2AABB StillBox(const ColliderEntry& entry);
    // Puts the still collider's proxy where its body now stands.
    void MoveStill(ColliderEntry& entry);
    // Gives the still colliders made since the last query of them their proxies (before a query).
    void SyncStill();
    // Box2D's broad phase found the fat boxes of two fixtures to meet, one of them a trigger's.
    void SensorsMeet(b2Fixture* a, b2Fixture* b);
    void RemoveSensorPair(std::size_t index);
    // Puts the pending still bodies into Box2D's broad phase (before a step).
    void EnterPending();
    // Runs fn on each pending collider whose box meets box / that the ray may cross.
    template <class F>
    void ForPendingIn(const b2AABB& box, F&& fn);
    template <class F>
    void ForPendingOnRay(const b2RayCastInput& ray, F&& fn);
    // Whether the memo's collider is among those a RaycastAny looks at, matches, and holds the
    // ray's start or meets the ray (null: one of no length): what that search would find of it.
    bool MemoMeets(const RaycastMemo& memo, bool stillOnly, const std::function<bool(const Collider2D&)>& match,
                   b2Vec2 start, const b2RayCastInput* ray) const;
    // The triggers' overlaps with what they meet, added to touches.
    void Triggers(std::vector<Touch>& touches);
    // Box2D's touching contacts added to touches; then one pair per two colliders, in order.
    void Collect(std::vector<Touch>& touches, std::vector<Pair>& pairs);
    void Deliver(const std::vector<Report>& reports);
    void Reattach(GameObject* tree);
    static ColliderEntry* EntryOf(b2Fixture* fixture);

    std::unique_ptr<b2World> m_world;
    std::unique_ptr<b2DynamicTree> m_apart;  // the colliders apart
    std::unique_ptr<b2DynamicTree> m_stillTree;  // the colliders on still bodies of their own
    bool m_stillMade = false;                    // some of them may have no proxy there yet
    std::size_t m_pendingCount = 0;              // colliders pending
    std::size_t m_apartCount = 0;
    std::uint64_t m_seenApartChanges = 0;
    std::vector<std::unique_ptr<ColliderEntry>> m_colliders;
    // Each entry's apart flag, slot by slot, so that a pass over the colliders of one kind does
    // not read the entries of the other.
    std::vector<std::uint8_t> m_apartSlots;
    std::vector<std::unique_ptr<BodyEntry>> m_bodies;
    std::vector<SensorPair> m_sensorPairs;
    std::unordered_map<PairKey, std::size_t, PairKeyHash> m_sensorIndex;  // into m_sensorPairs
    std::vector<Pair> m_pairs;           // contacts reported at the last step, by collider ids
    std::vector<Report> m_pendingExits;  // trigger exits of colliders taken out since then
    std::uint64_t m_nextId = 1;
    std::uint64_t m_seenChanges = 0;
    bool m_dirty = true;
    // Fixtures made since the last step (each a proxy in Box2D's list of moved ones), and how
    // many may wait there before fixtures are taken out.
    int m_buffered = 0;
    static constexpr int kBufferedLimit = 32;
};

}  // namespace engine::detail
