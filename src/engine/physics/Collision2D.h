#pragma once
// What a solid contact reports to a PhysicsListener.
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;   // world position
    Vector2 normal;  // unit normal pointing away from the other collider, toward this one
};

struct Collision2D {
    Collider2D* collider = nullptr;       // this side's collider
    Collider2D* otherCollider = nullptr;  // the collider it touches
    Rigidbody2D* rigidbody = nullptr;     // their bodies (nullptr for a collider standing on its own)
    Rigidbody2D* otherRigidbody = nullptr;
    int contactCount = 0;                 // 1 or 2
    ContactPoint2D contacts[2];
};

}  // namespace engine
