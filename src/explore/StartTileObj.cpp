/*
 * Runs the stage's entry tile: a character stepping on it halts the run and goes to the previous
 * map, or walks out from stage 1, and stepping off resumes the run. In a tower not cleared yet,
 * stepping on does nothing, and stepping off makes the tile solid behind the character.
 */
#include "explore/StartTileObj.h"

#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "model/MapManager.h"

void StartTileObj::Awake() {
    m_pCollider = GetComponent<engine::BoxCollider2D>();
    if (!m_pSkeletonAnim) m_pSkeletonAnim = Owner()->GetComponentInChildren<engine::Skeleton>(true);
}

bool StartTileObj::TowerBeforeClear(const Host& host) {
    return MapManager::GetInst().selectPlayType == kTowerPlayType && !host.GetClear();
}

void StartTileObj::OnTriggerEnter2D(engine::Collider2D& other) {
    Host* host = SceneController::Find<Host>();
    if (!host) return;
    // Comes before the start check, so monsters are turned back even while the run is halted.
    if (other.Tag() == kMonsterTag) {
        host->TurnMonsterBack(other);
        return;
    }
    if (other.Tag() != kCharacterTag || TowerBeforeClear(*host) || !host->IsStart()) return;
    // Halting first makes the IsStart test above reject another entry during the map change.
    host->SetStart(false);
    host->SetNavigatorShown(false);
    host->CalmNowStage();
    if (host->GetNowStageNum() != 1) {
        host->PrevMap();
        return;
    }
    host->SetStart(false);
    host->WalkOutOfMap();
}

void StartTileObj::ResumeOnStepOff(Host& host) {
    // Invincibility is given only when the run was halted.
    if (!host.IsStart()) {
        host.StartInvincible(kInvincibleTime);
        host.SetStart(true);
    }
    host.SetNavigatorShown(true);
}

void StartTileObj::OnTriggerExit2D(engine::Collider2D& other) {
    Host* host = SceneController::Find<Host>();
    if (!host || other.Tag() != kCharacterTag) return;
    if (!TowerBeforeClear(*host)) {
        ResumeOnStepOff(*host);
        return;
    }
    host->SetStart(true);
    if (engine::BoxCollider2D* box = m_pCollider.Get()) box->SetTrigger(false);
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetAnimation(0, kLockAnimation, false);
}
