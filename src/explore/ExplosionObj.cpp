/*
 * Plays a pooled effect once and times its return by the animation's length, not by a completion
 * event.
 */
#include "explore/ExplosionObj.h"

#include "engine/core/GameObject.h"
#include "explore/ObjPoolManager.h"

void ExplosionObj::Awake() { m_pSkeletonAnim = Owner()->GetComponentInChildren<engine::Skeleton>(true); }

void ExplosionObj::Init() {
    engine::Skeleton* skeleton = m_pSkeletonAnim.Get();
    // Without a skeleton the length is 0, so the copy still goes back to its pool.
    const float length = skeleton ? skeleton->AnimationDuration(kDead) : 0;
    if (skeleton) skeleton->SetAnimation(0, kDead, false);
    engine::GameObject* owner = Owner();
    engine::Tasks::After(owner, length, [self = engine::WeakRef<engine::GameObject>(owner)] {
        if (engine::GameObject* copy = self.Get()) ObjPoolManager::GetInst().PushExplosion(copy);
    });
}
