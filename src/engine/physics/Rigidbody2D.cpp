/*
 * Keeps velocity and type in the component and passes changes on to PhysicsWorld while m_slot says
 * the body is in it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

Vector2 Rigidbody2D::Velocity() const {
    return m_slot != kNoSlot ? detail::PhysicsWorld::Get().VelocityOf(this) : m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return;
    m_velocity = velocity;
    if (m_slot != kNoSlot) detail::PhysicsWorld::Get().SetVelocity(this, velocity);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type == m_bodyType) return;
    // Read under the old type, since VelocityOf chooses its source by m_bodyType; TypeChanged then
    // puts this value on the body.
    m_velocity = Velocity();
    m_bodyType = type;
    if (m_slot != kNoSlot) detail::PhysicsWorld::Get().TypeChanged(this);
}

void Rigidbody2D::OnEnable() { detail::PhysicsWorld::Get().AddBody(this); }

void Rigidbody2D::OnDisable() {
    // Must precede RemoveBody, which destroys the Box2D body holding the current velocity.
    m_velocity = Velocity();
    detail::PhysicsWorld::Get().RemoveBody(this);
}

}  // namespace engine
