#pragma once
// Where an object sits relative to its parent: local position, scale and a rotation about the
// z axis. World values are derived through the ancestors that carry a Transform; an ancestor
// without one counts as no change. z is carried along (depth for scene objects) but rotation and
// the 2D maths act on x and y.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
namespace detail {
class PhysicsWorld;
}

class Transform final : public Cloneable<Transform> {
public:
    // The object's Transform, added when it has none; nullptr for a null object.
    static Transform* Of(GameObject* object);

    Vector3 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vector3 position) {
        m_position = position;
        ++s_changes;
    }
    Vector3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vector3 scale) {
        m_scale = scale;
        ++s_changes;
    }
    void SetLocalScale(float uniform) { SetLocalScale(Vector3{uniform, uniform, uniform}); }
    // Degrees, counter-clockwise.
    float LocalRotation() const { return m_rotation; }
    void SetLocalRotation(float degrees) {
        m_rotation = degrees;
        ++s_changes;
    }

    // Turned 180 degrees about the vertical axis: its x axis points the other way (a mirror of
    // its subtree, as a negative x scale; LossyScale shows it).
    bool Mirrored() const { return m_mirrored; }
    void SetMirrored(bool mirrored) {
        m_mirrored = mirrored;
        ++s_changes;
    }

    // World position; setting it keeps the parents as they are.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    // Product of the scales from here up (rotation left out).
    Vector3 LossyScale() const;
    float Rotation() const;

    // A point in this object's space to its parent's space: this transform's own step of ToWorld.
    Vector3 ToParent(Vector3 local) const { return Apply(local); }

    // A point in this object's space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The same for any object, with or without a Transform of its own (null: world space).
    static Vector3 ToWorld(const GameObject* space, Vector3 local);
    static Vector3 ToLocal(const GameObject* space, Vector3 world);
    static Vector3 ScaleOf(const GameObject* space);

private:
    friend class GameObject;
    friend class detail::PhysicsWorld;
    // Counts changes of any transform or parent, so that physics knows when to look again.
    static inline std::uint64_t s_changes = 0;

    // Local values that put it at these world values under its current parent.
    void PlaceInWorld(Vector3 position, float rotation, Vector3 scale);
    // This transform's own step: parent space from local space, and back.
    Vector3 Apply(Vector3 p) const;
    Vector3 Unapply(Vector3 p) const;

    Vector3 m_position;
    Vector3 m_scale{1, 1, 1};
    float m_rotation = 0;
    bool m_mirrored = false;
};

}  // namespace engine
