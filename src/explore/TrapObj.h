#pragma once
// A trap of a map piece: a trigger that, when the explorer's body enters it in state Normal, plays
// "on" on its first child's skeleton and hits the explorer for m_iDamage. Neither invincibility
// nor the run clock is tested.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"

class TrapObj : public engine::Cloneable<TrapObj>, public engine::PhysicsListener {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int m_iDamage = 0;
};
