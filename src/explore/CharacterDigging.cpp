// Character: the box opening and the rescue it may be busy with.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "explore/BoxObj.h"
#include "explore/Character.h"
#include "explore/CharacterObj.h"

// Either reference may be empty. Both are cleared here because RescueOut leaves the explorer's
// reference alone; the ad box reference is kept.
void Character::StopDigging() {
    if (engine::GameObject* box = m_pNowGetBox.Get()) {
        if (auto* opening = box->GetComponent<BoxObj>()) opening->CloseBox();
    }
    if (engine::GameObject* citizen = m_pNowRescueCharacter.Get()) {
        if (auto* rescue = citizen->GetComponent<CharacterObj>()) rescue->RescueOut();
    }
    m_pNowGetBox = nullptr;
    m_pNowRescueCharacter = nullptr;
}

// The tag is tested first, so the explorer's other colliders do not count; null also when no
// parent holds a Character.
Character* Character::OfTarget(engine::Collider2D& other) {
    if (other.Tag() != kTargetTag) return nullptr;
    return other.Owner()->GetComponentInParent<Character>();
}
