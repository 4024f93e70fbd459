/*
 * Turns world-unit queries into Box2D terms and hands them to the single PhysicsWorld. The rays
 * and shape queries here answer NaN or infinite arguments with an empty result or false, without
 * reaching that world.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kSmallest = 0.005f;  // Box2D metres

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

std::vector<RaycastHit2D> Physics2D::Raycast(Vector2 from, Vector2 to) {
    if (!Finite(from) || !Finite(to)) return {};
    return detail::PhysicsWorld::Get().Raycast(from, to);
}

bool Physics2D::RaycastAny(Vector2 from, Vector2 to, const std::function<bool(const Collider2D&)>& match, Among among,
                           RaycastMemo* memo) {
    if (!Finite(from) || !Finite(to) || !match) return false;
    return detail::PhysicsWorld::Get().RaycastAny(from, to, match, among == Among::Still, memo);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vector2 center, float radius) {
    if (!Finite(center) || !std::isfinite(radius)) return {};
    b2CircleShape shape;
    // A radius of zero or less still tests a tiny circle of kSmallest; a radius of 3 becomes 6
    // metres.
    shape.m_radius = std::max(radius * kScale, kSmallest);
    return detail::PhysicsWorld::Get().Overlap(shape, b2Transform(b2Vec2(center.x * kScale, center.y * kScale), b2Rot(0)));
}

std::vector<Collider2D*> Physics2D::OverlapBox(Vector2 center, Vector2 size, float degrees) {
    if (!Finite(center) || !Finite(size) || !std::isfinite(degrees)) return {};
    b2PolygonShape shape;
    // SetAsBox takes half sizes: a width of 4 world units is 8 metres, so 4 is passed.
    shape.SetAsBox(std::max(size.x * kScale / 2, kSmallest), std::max(size.y * kScale / 2, kSmallest));
    const b2Transform where(b2Vec2(center.x * kScale, center.y * kScale), b2Rot(degrees * 3.14159265f / 180));
    return detail::PhysicsWorld::Get().Overlap(shape, where);
}

// No check here, as PhysicsWorld::OverlapPoint itself gives an empty result for a point that is
// not finite.
std::vector<Collider2D*> Physics2D::OverlapPoint(Vector2 point) { return detail::PhysicsWorld::Get().OverlapPoint(point); }

}  // namespace engine
