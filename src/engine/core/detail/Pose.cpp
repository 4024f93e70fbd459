/*
 * Carries a point from the object's origin up through each Transform on the way to the root,
 * summing rotations and multiplying scales.
 */
#include "engine/core/detail/Pose.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::detail {

Pose WorldPose(const GameObject* object) {
    Pose pose;
    Vector3 p;
    for (const GameObject* o = object; o; o = o->Parent()) {
        const Transform* t = o->GetComponent<Transform>();
        if (!t) continue;
        Vector3 s = t->LocalScale();
        if (t->Mirrored()) s.x = -s.x;
        // Scale, then rotation, then offset: a child at (1, 0) under a parent at (5, 0), turned 90
        // degrees with scale 2, goes (2, 0), (0, 2), (5, 2).
        p = {p.x * s.x, p.y * s.y, p.z * s.z};
        if (const float r = t->LocalRotation(); r != 0) {
            const float rad = r * std::numbers::pi_v<float> / 180.0f;
            const float c = std::cos(rad), n = std::sin(rad);
            p = {p.x * c - p.y * n, p.x * n + p.y * c, p.z};
        }
        p += t->LocalPosition();
        pose.rotation += t->LocalRotation();
        pose.scale = {pose.scale.x * s.x, pose.scale.y * s.y};
    }
    pose.position = p;
    return pose;
}

}  // namespace engine::detail
