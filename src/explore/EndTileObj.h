#pragma once
// The exit door of a stage, on its exit edge: a box collider (solid while the stage is locked, a
// trigger once open) with the door's skeleton ("idel_lock", "unlock", "idel_open").
//
// Bumping into the locked door with the run going: with a master key the key is used, the run
// stops, the door opens and, after "unlock", the run goes on from the door (the next stage, or the
// walk out of the last); without one the text "EXPLORE_LOCK_DOOR" rises over the explorer.
// Walking into the open door with the run going goes to the next stage, or from the last stage
// walks the explorer out, which ends the run. Leaving the door's trigger restarts a stopped run
// (the way back onto a stage from a later one). Monsters that enter the open door turn back.
// OpenDoor is the stage clear's opening (after the stage's last monster died).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/StartTileObj.h"

class EndTileObj : public engine::Cloneable<EndTileObj>, public engine::PhysicsListener {
public:
    static constexpr std::string_view kCharacterTag = StartTileObj::kCharacterTag;
    static constexpr std::string_view kMonsterTag = StartTileObj::kMonsterTag;
    static constexpr std::string_view kUnlockAnimation = "unlock";
    static constexpr std::string_view kOpenAnimation = "idel_open";
    static constexpr std::string_view kLockText = "EXPLORE_LOCK_DOOR";
    static constexpr std::string_view kOpenSound = "openroom";
    static constexpr float kInvincibleExtra = 0.5f;

    // What the door asks of the run's driver on "SceneController", besides what the entry tile
    // asks (the run clock, the stage number, the navigator, calming the stage, invincibility).
    class Host : public StartTileObj::Host {
    public:
        // How many stages the run has.
        virtual int GetStageCount() const = 0;
        // The current stage's door lock (its generator's m_isLock).
        virtual bool IsNowStageLock() const = 0;
        virtual void SetNowStageLock(bool lock) = 0;
        virtual bool IsMasterKey() const = 0;
        virtual void MinusMasterKey() = 0;
        virtual void NextMap() = 0;
        // After delay: the explorer's speed and body back, the door open, and the next stage or
        // the walk out of the last.
        virtual void DelayNextMapStart(float delay, engine::GameObject* door) = 0;
        // The monster of that body turns back from the door (a knocked-back one has its knockback
        // reversed).
        virtual void TurnMonsterBackAtDoor(engine::Collider2D& body) = 0;
        // The explorer is held (move lock), stops digging, is stopped (speed 0 and one move), its body collider
        // off unless keepBody; the locked-door text over it.
        virtual void HoldExplorer(bool keepBody) = 0;
        virtual void ShowLockDoorText() = 0;
        // The explorer at its move speed walks out through the exit; the run ends on arrival.
        virtual void WalkOutOfExit() = 0;
    };

    // The stage clear: when the current stage is locked, "openroom" plays, the stage is unlocked,
    // the collider turns into a trigger and the door plays "unlock" and then loops "idel_open".
    void OpenDoor();
    // The duration of "unlock" (0 without the figure).
    float UnlockDuration() const;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    engine::WeakRef<engine::Skeleton> m_pSkeletonAnim;
    engine::WeakRef<engine::BoxCollider2D> m_pCollider;

protected:
    void Awake() override;

private:
    // Unlocks the stage, turns the collider into a trigger and plays "unlock" once, then "idel_open".
    void Unlock(Host& host);
    void UseMasterKey(Host& host);
};
