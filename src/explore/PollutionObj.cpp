/*
 * Turns a touch on the puddle's trigger into damage through a chain of checks, where the first
 * that fails returns with nothing changed.
 */
#include "explore/PollutionObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/Character.h"
#include "explore/PlayScene_Controller.h"

void PollutionObj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.Tag() != Character::kBodyTag) return;
    Character* explorer = other.Owner()->GetComponent<Character>();
    if (!explorer || explorer->m_isInvincible) return;
    const UnitBase::UnitState state = explorer->GetUnitState();
    if (state != UnitBase::UnitState::Normal && state != UnitBase::UnitState::Dig) return;
    if (!explorer->m_pPlayScene || !explorer->m_pPlayScene->IsStart()) return;
    // A puddle without a sprite renderer skips the fade test and still hurts; alpha 0.5 hurts too,
    // 0.49 does not.
    const auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite && sprite->Alpha() < kHarmlessAlpha) return;
    explorer->SufferHp(static_cast<float>(m_iAttackPower), true, true);
}
