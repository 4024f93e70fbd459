#pragma once
// A moving 2D body: its object and the colliders on it and below it (see Collider2D) are moved by
// physics at each fixed step (FrameLoop), from the velocity that code sets, usually every step.
// Nothing pulls it (no gravity) and it does not turn; solid colliders push each other apart.
// Moving its object's Transform in code moves the body there before the next step. Bodies do not
// nest: keep a Rigidbody2D off the objects below another one.
#include <cstddef>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

class Rigidbody2D final : public Cloneable<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other) : Cloneable(other), m_velocity(other.m_velocity) {}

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
    std::size_t m_slot = kNoSlot;  // in the physics world's body list
};

}  // namespace engine
