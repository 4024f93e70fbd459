/*
 * Holds the settings shared by the collider shapes and passes changes on to the one PhysicsWorld.
 * Enabling adds the collider there and disabling removes it. Setters notify the world only while
 * m_slot is set; otherwise they just change the fields.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

// m_slot is left out on purpose of the list and stays kNoSlot, so a copy does not pass for the
// original's entry in the world.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      m_kind(other.m_kind),
      m_size(other.m_size),
      m_radius(other.m_radius),
      m_vertical(other.m_vertical),
      m_offset(other.m_offset),
      m_trigger(other.m_trigger),
      m_category(other.m_category),
      m_mask(other.m_mask) {}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || offset == m_offset) return;
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == m_trigger) return;
    m_trigger = trigger;
    if (m_slot != kNoSlot) detail::PhysicsWorld::Get().TriggerChanged(this);
}

void Collider2D::SetCategory(std::uint16_t bits) {
    if (bits == m_category) return;
    m_category = bits;
    if (m_slot != kNoSlot) detail::PhysicsWorld::Get().FilterChanged(this);
}

void Collider2D::SetMask(std::uint16_t bits) {
    if (bits == m_mask) return;
    m_mask = bits;
    if (m_slot != kNoSlot) detail::PhysicsWorld::Get().FilterChanged(this);
}

const std::string& Collider2D::Tag() const {
    // Static, so the returned reference stays valid when there is no owner.
    static const std::string none;
    return Owner() ? Owner()->Tag() : none;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return m_slot != kNoSlot ? detail::PhysicsWorld::Get().BodyOf(this) : nullptr;
}

void Collider2D::OnEnable() { detail::PhysicsWorld::Get().AddCollider(this); }

void Collider2D::OnDisable() { detail::PhysicsWorld::Get().RemoveCollider(this); }

void Collider2D::ShapeChanged() {
    if (m_slot != kNoSlot) detail::PhysicsWorld::Get().ShapeChanged(this);
}

}  // namespace engine
