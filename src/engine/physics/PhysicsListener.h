#pragma once
// Implemented by components that want their object's 2D contacts. A contact is reported to the
// listeners on each collider's own object and, when that is another object, on the object of the
// Rigidbody2D it moves with (so a body hears of its child colliders' contacts too).
//
// Reports come after each physics step, in a fixed order: first the exits of trigger contacts
// that ended (also those of colliders disabled or destroyed since the last step, while both
// colliders still exist), then for each contact that lasts: a trigger's enter once, a solid
// contact's enter once and its stay at every later step while it lasts. A trigger contact is one
// in which either collider is a trigger.
//
//   class Trap : public engine::Cloneable<Trap>, public engine::PhysicsListener {
//       void OnTriggerEnter2D(engine::Collider2D& other) override { if (other.Tag() == "Hero") ... }
//   };
namespace engine {

class Collider2D;
struct Collision2D;

class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;

    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace engine
