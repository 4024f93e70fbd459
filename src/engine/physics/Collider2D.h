#pragma once
// Base of the 2D colliders: BoxCollider2D, CircleCollider2D and CapsuleCollider2D. A collider is a
// shape at Offset in its object's space, scaled by the object's world scale and turned with its
// world rotation. It moves with the nearest enabled Rigidbody2D on its object or above it (child
// colliders join their parent's body; which body carries it is settled when the collider or the
// body is enabled); without one it stands still where its object is, following the object when
// code moves it.
//
// A trigger senses what overlaps it (enter and exit, see PhysicsListener); a solid collider blocks
// bodies and reports its contacts. Both can change at run time: SetEnabled(false) takes the
// collider out of physics at once (queries stop finding it; its open trigger contacts get their
// exit at the next physics step), SetTrigger switches the kind from the next step. A collider's
// tag is its object's tag. Physics2D finds colliders by ray, circle, box and point.
//
// Layers: a collider belongs to the categories of its Category bits (default kDefaultCategory) and
// meets only colliders in its Mask (default all). Two colliders touch (block each other, or sense
// each other as triggers) only when each one's category is in the other's mask; the change holds
// from the next step. Queries find colliders whatever their layers. A collider that no body
// carries and that meets nothing (category or mask 0) costs the physics step nothing: it is kept
// for the queries only (many figures standing together, each there to be tapped).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Rigidbody2D;
namespace detail {
class PhysicsWorld;
}

class Collider2D : public Component {
public:
    DH_COMPONENT_TYPE(Collider2D, Component)

    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);
    static constexpr std::uint16_t kDefaultCategory = 0x0001;
    static constexpr std::uint16_t kAllCategories = 0xFFFF;
    std::uint16_t Category() const { return m_category; }
    void SetCategory(std::uint16_t bits);
    std::uint16_t Mask() const { return m_mask; }
    void SetMask(std::uint16_t bits);

    // The owner's tag.
    const std::string& Tag() const;
    // The body this collider moves with, or nullptr while it stands on its own.
    Rigidbody2D* AttachedRigidbody() const;

protected:
    enum class Kind { Box, Circle, Capsule };

    explicit Collider2D(Kind kind) : m_kind(kind) {}
    Collider2D(const Collider2D& other);
    void OnEnable() override;
    void OnDisable() override;
    // For the shapes' setters: the shape changed.
    void ShapeChanged();

    Kind m_kind;
    Vector2 m_size{1, 1};   // box and capsule
    float m_radius = 0.5f;  // circle
    bool m_vertical = true;  // capsule

private:
    friend class detail::PhysicsWorld;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    Vector2 m_offset;
    bool m_trigger = false;
    std::uint16_t m_category = kDefaultCategory;
    std::uint16_t m_mask = kAllCategories;
    std::size_t m_slot = kNoSlot;  // in the physics world's collider list
};

}  // namespace engine
