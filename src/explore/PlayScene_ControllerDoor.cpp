/*
 * Holds what the exit door does to the current stage and to the units that reach it. The lock is a
 * flag on the stage's map generator, so it belongs to that stage and is gone with its map. The
 * explorer is either held at the door with its speed at 0 or sent walking out, which gives the
 * speed back first; monsters are turned round.
 */
#include "data/LanguageManager.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/ui/UiTemplates.h"
#include "explore/Character.h"
#include "explore/EndTileObj.h"
#include "explore/Monster.h"
#include "explore/PlayScene_Controller.h"

namespace {

constexpr engine::ColorF kLockText{1, 1, 1, 1};
constexpr engine::ColorF kLockOutline{0.067f, 0.067f, 0.067f, 1};

}  // namespace

void PlayScene_Controller::RegisterDoorParts() {
    engine::UiTemplates::Register("EndTileObj", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<EndTileObj>();
    });
}

bool PlayScene_Controller::IsNowStageLock() const {
    // Without a stage or its map the door counts as unlocked, and setting the lock does nothing.
    const MapCreator* generator = m_pNowStage ? m_pNowStage->Generator() : nullptr;
    return generator && generator->m_isLock;
}

void PlayScene_Controller::SetNowStageLock(bool lock) {
    if (MapCreator* generator = m_pNowStage ? m_pNowStage->Generator() : nullptr) generator->m_isLock = lock;
}

void PlayScene_Controller::TurnMonsterBackAtDoor(engine::Collider2D& body) {
    Monster* monster = body.Owner()->GetComponentInParent<Monster>();
    if (!monster) return;
    // A monster in knockback keeps flying, but the other way: direction (0.6, -0.8) becomes (-0.6,
    // 0.8).
    if (monster->GetIsKnockBack()) {
        const engine::Vector2 dir = monster->GetKnockBackDir();
        monster->SetKnockBackDir({-dir.x, -dir.y});
        return;
    }
    monster->ReflectionMove({}, 1);
}

void PlayScene_Controller::HoldExplorer(bool keepBody) {
    Character* explorer = GetExplorer();
    if (!explorer) return;
    explorer->SetMoveLock(true);
    explorer->StopDigging();
    if (!keepBody) {
        if (auto* body = explorer->GetComponent<engine::CapsuleCollider2D>()) body->SetEnabled(false);
    }
    explorer->SetNowSpeed(0);
    // Called after the speed is 0, so the move is made at no speed while the facing direction
    // stays the same.
    explorer->Move(explorer->GetMoveDir());
}

void PlayScene_Controller::ShowLockDoorText() {
    if (Character* explorer = GetExplorer())
        explorer->ShowUpText(LanguageManager::GetInst().GetText(EndTileObj::kLockText), ShowUpMessageType::LockDoor, kLockText,
                             kLockOutline);
}

void PlayScene_Controller::WalkOutOfExit() {
    // HoldExplorer leaves the speed at 0, so it is restored before the walk starts.
    if (Character* explorer = GetExplorer()) explorer->SetNowSpeed(explorer->GetMoveSpeed());
    ExplorerMoveEnd(true);
}
