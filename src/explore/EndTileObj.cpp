/*
 * Runs a stage's exit door. Collisions serve the locked, solid door and triggers the open one, so
 * the collider's mode decides which path runs. The stage clear and the master key both open it
 * through Unlock, and the listener set in Awake then moves the figure on to its open loop. The
 * run's start flag gates what the explorer's touch does, and the paths that leave the stage clear
 * it so that a second contact does nothing.
 */
#include "explore/EndTileObj.h"

#include <string>

#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "shell/SoundManager.h"

namespace {

void PlayShot(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

}  // namespace

void EndTileObj::Awake() {
    if (!m_pCollider) m_pCollider = Owner()->GetComponentInChildren<engine::BoxCollider2D>(true);
    if (!m_pSkeletonAnim) m_pSkeletonAnim = Owner()->GetComponentInChildren<engine::Skeleton>(true);
    // Nothing else sets the open loop after a stage clear: an opened door stays looking open.
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) {
        skeleton->AddCompleteListener(
            [this](int track, const std::string& animation) {
                engine::Skeleton* figure = m_pSkeletonAnim.Get();
                // The name test limits this to the end of the unlocking; any other animation
                // finishing on the figure leaves it as it is.
                if (track == 0 && animation == kUnlockAnimation && figure) figure->SetAnimation(0, kOpenAnimation, true);
            },
            this);
    }
}

float EndTileObj::UnlockDuration() const {
    const engine::Skeleton* skeleton = m_pSkeletonAnim.Get();
    return skeleton ? skeleton->AnimationDuration(kUnlockAnimation) : 0;
}

void EndTileObj::Unlock(Host& host) {
    host.SetNowStageLock(false);
    if (engine::BoxCollider2D* box = m_pCollider.Get()) box->SetTrigger(true);
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetAnimation(0, kUnlockAnimation, false);
}

void EndTileObj::OpenDoor() {
    Host* host = SceneController::Find<Host>();
    // A stage already unlocked, for instance by a master key, returns here, so the sound and the
    // animation do not play again.
    if (!host || !host->IsNowStageLock()) return;
    PlayShot(kOpenSound);
    Unlock(*host);
}

void EndTileObj::UseMasterKey(Host& host) {
    PlayShot(kOpenSound);
    host.MinusMasterKey();
    // Cleared before Unlock turns the collider into a trigger: the explorer is touching the door,
    // and OnTriggerEnter2D would otherwise take that contact as walking through and move on at
    // once.
    host.SetStart(false);
    host.SetNavigatorShown(false);
    Unlock(host);
    host.HoldExplorer(false);
    host.CalmNowStage();
    const float unlock = UnlockDuration();
    // Outlasts the door's animation: an unlock of 1 s gives 1.5 s of invincibility, while the next
    // map starts after 1 s.
    host.StartInvincible(unlock + kInvincibleExtra);
    host.DelayNextMapStart(unlock, Owner());
}

void EndTileObj::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Collider2D* other = collision.otherCollider;
    Host* host = SceneController::Find<Host>();
    if (!other || !host || other->Tag() != kCharacterTag) return;
    if (!host->IsStart() || !host->IsNowStageLock()) return;
    if (host->IsMasterKey()) {
        UseMasterKey(*host);
        return;
    }
    host->ShowLockDoorText();
}

void EndTileObj::OnTriggerEnter2D(engine::Collider2D& other) {
    Host* host = SceneController::Find<Host>();
    if (!host) return;
    // Handled before the start check, so monsters turn back even while the run is stopped.
    if (other.Tag() == kMonsterTag) {
        host->TurnMonsterBackAtDoor(other);
        return;
    }
    if (other.Tag() != kCharacterTag || !host->IsStart()) return;
    host->SetStart(false);
    host->CalmNowStage();
    host->SetNavigatorShown(false);
    // The last stage's number equals the count: of 3 stages, number 2 goes on to the next map and
    // number 3 walks out.
    if (host->GetNowStageNum() != host->GetStageCount()) {
        host->NextMap();
        return;
    }
    host->HoldExplorer(true);
    host->WalkOutOfExit();
}

void EndTileObj::OnTriggerExit2D(engine::Collider2D& other) {
    Host* host = SceneController::Find<Host>();
    if (host && other.Tag() == kCharacterTag) StartTileObj::ResumeOnStepOff(*host);
}
