#pragma once
// A capsule collider: a box of Size with its two short ends rounded, standing (Vertical: rounded
// at top and bottom, width is the diameter) or lying (Horizontal: rounded left and right, height
// is the diameter). A capsule no longer than it is wide is a circle. See Collider2D.
#include "engine/physics/Collider2D.h"

namespace engine {

class CapsuleCollider2D final : public Cloneable<CapsuleCollider2D, Collider2D> {
public:
    enum class Direction { Vertical, Horizontal };

    CapsuleCollider2D() : Cloneable(Kind::Capsule) {}

    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size);
    Direction GetDirection() const { return m_vertical ? Direction::Vertical : Direction::Horizontal; }
    void SetDirection(Direction direction);
};

}  // namespace engine
