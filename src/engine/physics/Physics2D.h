#pragma once
// Queries of the 2D colliders (see Collider2D), as they stand now: a collider moved in code since
// the last physics step is found where it now is. Every query finds triggers and solid colliders
// alike (callers look at IsTrigger and Tag); disabled colliders are never found. Results of equal
// rank come in the order the colliders were enabled.
//
// Box2D runs inside at a scale of kScale of its metres per world unit: it works best for
// colliders from 0.05 to 5 world units and bodies up to 50 world units a second.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
namespace detail {
class PhysicsWorld;
}

// Kept by a caller between RaycastAny calls of much the same ray (a monster's look at its target
// each frame): the collider the last call found, tried first by the next. The answer is the same
// with or without it; a collider gone or changed since is simply not tried.
class RaycastMemo {
private:
    friend class detail::PhysicsWorld;
    std::size_t m_slot = SIZE_MAX;
    std::uint64_t m_id = 0;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;       // where the ray meets it (the ray's start for a collider around that)
    Vector2 normal;      // the surface normal there
    float distance = 0;  // from the ray's start
    float fraction = 0;  // distance / the ray's length
};

class Physics2D {
public:
    static constexpr float kScale = 2;

    // Every collider the segment from "from" to "to" meets, nearest first, each once; colliders
    // the start lies in come first. A segment of no length gives the colliders at that point.
    static std::vector<RaycastHit2D> Raycast(Vector2 from, Vector2 to);
    // Which colliders a query looks among: all, or the still ones only (those no Rigidbody2D
    // carries: walls, tiles, what moves only when code moves its object). A query of the still
    // ones costs nothing for the bodies moving around, however many.
    enum class Among { All, Still };
    // Whether Raycast(from, to) would find a collider (among those given) for which match is true;
    // it stops at the first one found, in no set order (the memo's collider first, when given).
    static bool RaycastAny(Vector2 from, Vector2 to, const std::function<bool(const Collider2D&)>& match,
                           Among among = Among::All, RaycastMemo* memo = nullptr);
    // Every collider that overlaps the circle.
    static std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius);
    // Every collider that overlaps the box of size centred on center, turned by degrees.
    static std::vector<Collider2D*> OverlapBox(Vector2 center, Vector2 size, float degrees = 0);
    // Every collider that holds the point.
    static std::vector<Collider2D*> OverlapPoint(Vector2 point);
};

}  // namespace engine
