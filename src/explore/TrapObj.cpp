/*
 * Filters trigger contacts down to the explorer's body in state Normal, then starts the animation
 * before applying the damage.
 */
#include "explore/TrapObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/Character.h"

void TrapObj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.Tag() != Character::kBodyTag) return;
    Character* explorer = other.Owner()->GetComponent<Character>();
    if (!explorer || explorer->GetUnitState() != UnitBase::UnitState::Normal) return;
    const auto& children = Owner()->Children();
    // A trap with no child, or without a skeleton on the first one, still hurts.
    if (!children.empty()) {
        if (auto* skeleton = children.front()->GetComponent<engine::Skeleton>()) skeleton->SetAnimation(0, "on", false);
    }
    explorer->SufferHp(static_cast<float>(m_iDamage), true, true);
}
