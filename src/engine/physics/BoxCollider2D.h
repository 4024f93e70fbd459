#pragma once
// An axis-aligned box collider (in its object's space) of a size around its offset (see Collider2D).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Cloneable<BoxCollider2D, Collider2D> {
public:
    BoxCollider2D() : Cloneable(Kind::Box) {}

    Vector2 Size() const { return m_size; }
    // Negative sides count as 0; very small ones are kept at Box2D's smallest.
    void SetSize(Vector2 size);
};

}  // namespace engine
