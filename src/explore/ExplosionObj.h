#pragma once
// A pooled explosion effect: Init plays its skeleton's "dead" once, and when that animation has
// run its length the copy goes back to its pool (ObjPoolManager::PushExplosion). A copy destroyed
// by an emptying of the pools meanwhile returns nothing.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/skeleton/Skeleton.h"

class ExplosionObj : public engine::Cloneable<ExplosionObj> {
public:
    static constexpr std::string_view kDead = "dead";

    // Starts the effect; called by whoever popped it, after placing it.
    void Init();

    engine::WeakRef<engine::Skeleton> m_pSkeletonAnim;

protected:
    void Awake() override;
};
