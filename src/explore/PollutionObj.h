#pragma once
// A pollution puddle left on a stage: a trigger that hits the explorer's body for m_iAttackPower
// while the run has started, the explorer is Normal or Dig and not invincible, and the puddle's
// sprite is at least half opaque (a fading puddle is harmless).
#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"

class PollutionObj : public engine::Cloneable<PollutionObj>, public engine::PhysicsListener {
public:
    static constexpr float kHarmlessAlpha = 0.5f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int m_iAttackPower = 0;
};
