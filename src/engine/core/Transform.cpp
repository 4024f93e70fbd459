/*
 * Turns local placement into world placement and back by walking the parent chain. Apply takes a
 * point one step up and Unapply undoes that step; ToWorld and ToLocal string such steps together,
 * and the point and position members are thin calls on them. Nothing is cached, so a world read
 * walks to the root and sees the ancestors as they stand.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// A zero scale has flattened the axis and its coordinate cannot be recovered; 0 is given in place
// of an infinity or NaN.
float SafeDivide(float v, float s) { return s == 0 ? 0 : v / s; }

}  // namespace

Transform* Transform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* t = object->GetComponent<Transform>()) return t;
    return object->AddComponent<Transform>();
}

// Scale comes first, then rotation, then position. With position (10, 0), scale 2 and rotation 90,
// the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vector3 Transform::Apply(Vector3 p) const {
    Vector3 s{p.x * (m_mirrored ? -m_scale.x : m_scale.x), p.y * m_scale.y, p.z * m_scale.z};
    if (m_rotation != 0) {
        const float c = std::cos(m_rotation * kRadians), n = std::sin(m_rotation * kRadians);
        s = {s.x * c - s.y * n, s.x * n + s.y * c, s.z};
    }
    return s + m_position;
}

// The steps of Apply in reverse order, with the signs of the sine terms swapped to turn back.
Vector3 Transform::Unapply(Vector3 p) const {
    Vector3 d = p - m_position;
    if (m_rotation != 0) {
        const float c = std::cos(m_rotation * kRadians), n = std::sin(m_rotation * kRadians);
        d = {d.x * c + d.y * n, -d.x * n + d.y * c, d.z};
    }
    return {SafeDivide(d.x, m_mirrored ? -m_scale.x : m_scale.x), SafeDivide(d.y, m_scale.y), SafeDivide(d.z, m_scale.z)};
}

Vector3 Transform::ToWorld(const GameObject* space, Vector3 local) {
    for (const GameObject* o = space; o; o = o->Parent()) {
        if (const auto* t = o->GetComponent<Transform>()) local = t->Apply(local);
    }
    return local;
}

Vector3 Transform::ToLocal(const GameObject* space, Vector3 world) {
    std::vector<const Transform*> chain;
    for (const GameObject* o = space; o; o = o->Parent()) {
        if (const auto* t = o->GetComponent<Transform>()) chain.push_back(t);
    }
    // ToWorld applies the outermost ancestor last, so it has to be undone first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) world = (*it)->Unapply(world);
    return world;
}

Vector3 Transform::ScaleOf(const GameObject* space) {
    Vector3 s{1, 1, 1};
    for (const GameObject* o = space; o; o = o->Parent()) {
        if (const auto* t = o->GetComponent<Transform>()) s = {s.x * (t->m_mirrored ? -t->m_scale.x : t->m_scale.x), s.y * t->m_scale.y, s.z * t->m_scale.z};
    }
    return s;
}

// m_position is already in the parent's space; starting at the owner would apply this transform to
// it twice.
Vector3 Transform::Position() const { return ToWorld(Owner() ? Owner()->Parent() : nullptr, m_position); }

void Transform::SetPosition(Vector3 world) { SetLocalPosition(ToLocal(Owner() ? Owner()->Parent() : nullptr, world)); }

Vector3 Transform::LossyScale() const { return ScaleOf(Owner()); }

float Transform::Rotation() const {
    float r = 0;
    for (const GameObject* o = Owner(); o; o = o->Parent()) {
        if (const auto* t = o->GetComponent<Transform>()) r += t->m_rotation;
    }
    return r;
}

void Transform::PlaceInWorld(Vector3 position, float rotation, Vector3 scale) {
    const GameObject* parent = Owner() ? Owner()->Parent() : nullptr;
    float parentRotation = 0;
    for (const GameObject* o = parent; o; o = o->Parent()) {
        if (const auto* t = o->GetComponent<Transform>()) parentRotation += t->m_rotation;
    }
    const Vector3 parentScale = ScaleOf(parent);
    const float sx = m_mirrored ? -1.0f : 1.0f;
    m_position = ToLocal(parent, position);
    m_rotation = rotation - parentRotation;
    // The mirror flag negates x again on reading, so that sign is taken out here: for a world x
    // scale of 6 under a parent scale of 2, a mirrored object stores -3, and LossyScale gives 6
    // back.
    m_scale = {SafeDivide(scale.x, parentScale.x) * sx, SafeDivide(scale.y, parentScale.y), SafeDivide(scale.z, parentScale.z)};
    ++s_changes;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return ToWorld(Owner(), local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return ToLocal(Owner(), world); }

}  // namespace engine
