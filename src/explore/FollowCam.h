#pragma once
// Trails a target: the camera's position moves from where it is towards the target's position +
// m_vOffset by m_pfSmoothing x the step's time (at most the whole way) each CameraUpdate. The run
// steps it in the physics step, or each frame while a tween walks the explorer.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"

class FollowCam : public engine::Cloneable<FollowCam> {
public:
    // The target, and the camera there at once.
    void SetTarget(engine::Transform* target);
    // One smoothing step of dt seconds; nothing without a target.
    void CameraUpdate(float dt);
    // With the current step's time.
    void CameraUpdate();

    engine::WeakRef<engine::Transform> m_pTarget;
    engine::Vector3 m_vOffset;
    float m_pfSmoothing = 5;
};
