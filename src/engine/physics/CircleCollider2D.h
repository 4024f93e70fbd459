#pragma once
// A circle collider of a radius around its offset (see Collider2D); scaled by the larger of its
// object's x and y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Cloneable<CircleCollider2D, Collider2D> {
public:
    CircleCollider2D() : Cloneable(Kind::Circle) {}

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
};

}  // namespace engine
