#pragma once
// A moving 2D body: its object and the colliders on it and below it (see Collider2D) are moved by
// physics at each fixed step (FrameLoop), from the velocity that code sets, usually every step.
// Nothing pulls it (no gravity) and it does not turn; solid colliders push each other apart.
// Moving its object's Transform in code moves the body there before the next step. Bodies do not
// nest: keep a Rigidbody2D off the objects below another one.
//
// Its type: Dynamic (the default) is moved by its velocity and pushed by what it hits; Kinematic
// is moved by its velocity only, pushing dynamic bodies and never pushed back (it meets only
// dynamic bodies: no contacts with walls or other kinematic bodies); Static stands still (its
// velocity is kept but not used) and blocks dynamic bodies.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

class Rigidbody2D final : public Cloneable<Rigidbody2D> {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other) : Cloneable(other), m_velocity(other.m_velocity), m_bodyType(other.m_bodyType) {}

    BodyType GetBodyType() const { return m_bodyType; }
    void SetBodyType(BodyType type);

    // World units per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    Vector2 m_velocity;            // kept while the body is out of physics
    BodyType m_bodyType = BodyType::Dynamic;
    std::size_t m_slot = kNoSlot;  // in the physics world's body list
};

}  // namespace engine
