/*
 * Puts the camera on its target at once, then eases it closer with each update.
 */
#include "explore/FollowCam.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void FollowCam::SetTarget(engine::Transform* target) {
    m_pTarget = target;
    if (target) engine::Transform::Of(Owner())->SetPosition(target->Position() + m_vOffset);
}

void FollowCam::CameraUpdate(float dt) {
    const engine::Transform* target = m_pTarget.Get();
    if (!target) return;
    engine::Transform* self = engine::Transform::Of(Owner());
    const engine::Vector3 from = self->Position();
    const engine::Vector3 to = target->Position() + m_vOffset;
    // With smoothing 5 and a step of 0.02 s, t is 0.1, a tenth of the remaining way. The cap at 1
    // keeps a long step from overshooting.
    const float t = std::min(m_pfSmoothing * dt, 1.0f);
    self->SetPosition(from + (to - from) * t);
}

void FollowCam::CameraUpdate() { CameraUpdate(engine::Time::DeltaTime()); }
