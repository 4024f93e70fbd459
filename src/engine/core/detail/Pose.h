#pragma once
// An object's world placement in one walk up its parents: position, z rotation and lossy scale.
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

struct Pose {
    Vector3 position;
    float rotation = 0;  // degrees, counter-clockwise
    Vector2 scale{1, 1};
    bool operator==(const Pose&) const = default;
};

// The pose of object's origin (null: the world origin).
Pose WorldPose(const GameObject* object);

}  // namespace engine::detail
