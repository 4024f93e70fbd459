#pragma once
// The entry tile of a stage, on its entry edge: a box trigger with the tile's skeleton. Leaving it
// starts the run clock (with 2 s of invincibility); walking back onto it with the clock running
// calms the stage and goes to the previous stage, or on stage 1 walks the explorer out of the map,
// which ends the run. Monsters that walk into it turn back. On a tower floor before the run's
// first clear the clock starts on leaving and the tile shuts ("idel_lock") for the rest of the run.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/skeleton/Skeleton.h"

class StartTileObj : public engine::Cloneable<StartTileObj>, public engine::PhysicsListener {
public:
    static constexpr std::string_view kCharacterTag = "Character";
    static constexpr std::string_view kMonsterTag = "Monster";
    static constexpr std::string_view kLockAnimation = "idel_lock";
    static constexpr float kInvincibleTime = 2;
    static constexpr int kTowerPlayType = 3;

    // What the tile asks of the run's driver on "SceneController".
    class Host {
    public:
        virtual ~Host() = default;
        virtual bool IsStart() const = 0;
        virtual void SetStart(bool start) = 0;
        virtual bool GetClear() const = 0;
        virtual int GetNowStageNum() const = 0;
        // The navigator's distance label and stick.
        virtual void SetNavigatorShown(bool shown) = 0;
        // Every monster of the current stage to StandBy; an open box closed and a rescue broken
        // off, both forgotten by the explorer.
        virtual void CalmNowStage() = 0;
        virtual void PrevMap() = 0;
        // The explorer locked, stopped and walked to the stage's start position; the run ends on arrival.
        virtual void WalkOutOfMap() = 0;
        virtual void StartInvincible(float seconds) = 0;
        // The monster of that body reverses its move direction.
        virtual void TurnMonsterBack(engine::Collider2D& body) = 0;
    };

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // Stepping off a tile onto its stage: a stopped run starts again with 2 s of invincibility;
    // the navigator shows.
    static void ResumeOnStepOff(Host& host);

    engine::WeakRef<engine::Skeleton> m_pSkeletonAnim;
    engine::WeakRef<engine::BoxCollider2D> m_pCollider;

protected:
    void Awake() override;

private:
    static bool TowerBeforeClear(const Host& host);
};
