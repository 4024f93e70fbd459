#pragma once
// An enemy of a run. Its behaviour is a small state machine (StandBy, Detect) whose parameters come
// from the "monsters_move" row its "monsters" row names: the stand-by move and action, detection
// with a line of sight that walls ("Untagged") block, the move after detection (keep moving,
// trace, rush, stop, jump) and its stop range, the action timer of its shots, the bounces off
// monsters, walls and boxes, the knockback and slow decay, its pollution trail and its contact
// damage to the explorer.
//
// The figure (a template "Monster/Monster_<resName>"): the root carries Monster, a Rigidbody and a
// lying capsule tagged "Monster"; children "ProgressBar" (a sprite whose fill is the HP share),
// "DebuffGird", "SkeletonAnim" (animations "idle", "run", "dead", "attack", "jump") and
// "TargetCollider" (a trigger capsule tagged "Monster_Target", through which shots find it).
//
// The placer sets the id, the run scene, m_isBoss, an empty buff list and m_pTargetCollider
// before the unit starts. The run's driver calls SetZPos and Move (with the monster's own move
// direction) at each physics step while the run updates, then UnitUpdate at every physics step.
//
// Seams: shots go through the volley task of SetVolleyTask (none: a shot is logged once and
// dropped); puddles of its "Splatter/<splatterData>" asset through SetSplatterMaker (none: no
// puddles are left).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/IntGrid.h"
#include "engine/core/Tasks.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsListener.h"
#include "explore/SplatterData.h"
#include "explore/UnitBase.h"
#include "model/MissileManager.h"
#include "model/MonsterDefenceManager.h"
#include "model/MonsterManager.h"

class Monster : public engine::Cloneable<Monster, UnitBase>, public engine::PhysicsListener {
public:
    enum class MonsterState : std::int32_t { StandBy = 0, Detect = 1 };
    enum class StandByMove : std::int32_t { Stop = 0, FreeMove = 1, StraightMove = 2, DiagonalMove = 3 };
    enum class DetectionAfterMove : std::int32_t { KeepStandByMove = 0, Trace = 1, Rush = 2, Stop = 3, Jump = 4, Dig = 5 };
    enum class Action : std::int32_t {
        None = 0,
        TargetFire = 1,
        RandomFire = 2,
        LeftFire = 3,
        RightFire = 4,
        BottomFire = 5,
        TopFire = 6
    };
    enum class CollisionAction : std::int32_t { None = 0, Suicide = 1 };
    enum class PatternType : std::int32_t { None = 0, InOrder = 1, Random = 2 };

    static constexpr std::string_view kBodyTag = "Monster";
    static constexpr std::string_view kTargetTag = "Monster_Target";
    static constexpr std::string_view kWallTag = "Untagged";
    static constexpr std::string_view kBoxTag = "Box";
    static constexpr std::string_view kExplorerTag = "Character";
    static constexpr float kKnockbackDecay = 0.9f;
    static constexpr float kKnockbackEnd = 20;
    static constexpr float kHpProgressShowTime = 2;

    // One shot handed to the missiles: not the player's, the row, the source and destination
    // objects, the direction and the damage.
    struct Volley {
        bool isPlayer = false;
        const MissileManager::MissileData* missile = nullptr;
        engine::GameObject* source = nullptr;
        engine::GameObject* destination = nullptr;
        engine::Vector2 dir;
        std::int32_t damage = 0;
    };
    // Runs as a task of the monster, so its death ends unfinished volleys. Cleared by a reset.
    using VolleyTask = std::function<engine::Task(Volley volley)>;
    static void SetVolleyTask(VolleyTask task);
    // One emission of puddles: the splatter asset, the monster's position, the current stage's
    // map and the damage. Cleared by a reset.
    using SplatterMaker = std::function<void(const SplatterData& splatter, engine::Vector2 at, engine::GameObject* map,
                                             std::int32_t damage)>;
    static void SetSplatterMaker(SplatterMaker maker);

    // ---- Set by the placer ----
    void SetId(std::int32_t id) { m_iId = id; }
    std::int32_t GetId() const { return m_iId; }

    // ---- Steps ----
    void Move(engine::Vector2 dir) override;
    // Animation, puddles, the state step, the HP bar's timer.
    void UnitUpdate() override;
    // StandBy also sets up the stand-by move.
    void SetMonsterState(MonsterState state);
    MonsterState GetMonsterState() const { return m_eMonsterState; }

    // ---- Knockback and bounces ----
    void StartKnockback(engine::Vector2 dir, float power);
    bool GetIsKnockBack() const { return m_isKnockBack; }
    engine::Vector2 GetKnockBackDir() const { return m_vKnockbackDir; }
    void SetKnockBackDir(engine::Vector2 dir) { m_vKnockbackDir = dir; }
    // Type 1 reverses the move direction, 0 reflects it on the normal, any other zeroes it; then
    // normalised, and the facing follows.
    void ReflectionMove(engine::Vector2 normal, int type);

    // ---- Buffs ----
    Buff* GetBuff(BuffManager::Type type, int conditionValue, bool isLock) override;
    std::vector<Buff*> GetBuffList(BuffManager::Type type, int conditionValue, bool isLock) override;
    // A row that does not accrue values is taken by the first held buff of its type (not instant),
    // which starts anew (the remaining time added for accrue type 2; refused when the held row's
    // accrue type is 3); else a new buff of this monster, with the debuff icon of a lasting debuff.
    void AddBuff(const BuffManager::buffData& row, float changeValue) override;
    // A poison tick: a hit without reflection (nothing on a dead monster).
    void SufferBuffHp(float damage) override;

    // ---- HP bar ----
    // Unless dead: shown, its 2 s timer restarted.
    void ShowStartHpBar();
    void SetHpBar();

    // ---- Damage and death (MonsterDeath.cpp) ----
    // The floating "HP -" text (brown on white when reflected), HP lowered, the bar shown.
    void SufferHp(std::int32_t damage, bool isReflection);
    // Clamped; at 0 or less the monster dies.
    void SetHp(float value) override;
    // Once: the death sequence, the kill rewards (none for a suicide or while the explorer is
    // dead), the stage clear when no monster of the current stage lives.
    void MonsterDead();
    // A copy of a [count, weight] table whose first row of count 0 has its weight lowered by the
    // luck row of luck (not below 0).
    static IntGrid CalcLuckStat_DropTable(const IntGrid& table, std::int32_t luck);
    // The monster-defence walker: no run set-up; walks by the velocity step.
    void SetMonsterDefenceSetting(const MonsterDefenceManager::MonsterDefenceMonsterData& data);
    // The walker's plain damage: no text, no rewards; at 0 HP Dead and "dead".
    void SufferHp(std::int32_t damage);

    // ---- Contacts ----
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    // ---- Random directions ----
    static engine::Vector2 GetRandomStraightDir();
    static engine::Vector2 GetRandomDiagonalDir();

    std::int32_t m_iId = 0;
    const MonsterManager::MonsterData* m_pMonsterData = nullptr;
    MonsterState m_eMonsterState = MonsterState::StandBy;
    StandByMove m_eStandByMove = StandByMove::Stop;
    Action m_eStandByAction = Action::None;
    bool m_isDetection = false;
    float m_fDetectionRange = 0;
    float m_fDetectionkStopRange = 0;
    DetectionAfterMove m_eDetectionAfterMove = DetectionAfterMove::KeepStandByMove;
    Action m_eDetectionAfterAction = Action::None;
    CollisionAction m_eCollisionAction = CollisionAction::None;
    bool m_isPollutionMove = false;
    std::shared_ptr<const SplatterData> m_pSplatterData;  // null: no puddles
    float m_fPollutionTime = 0;
    float m_fPollutionTimer = 0;
    float m_fTagetDistance = 0;
    float m_fAccrueDistance = 0;
    engine::Vector2 m_fStartPos;
    bool m_isJumping = false;
    engine::WeakRef<engine::GameObject> m_pHpProgress;
    float m_fHpProgressShowTime = kHpProgressShowTime;
    float m_fHpProgressShowTimer = 0;
    bool m_isKnockBack = false;
    engine::Vector2 m_vKnockbackDir;
    float m_fKnockbackPower = 0;
    bool m_isSuicide = false;
    bool m_isBoss = false;
    float m_fAttackTimer = 0;
    engine::WeakRef<engine::GameObject> m_pTargetDetect;
    engine::WeakRef<engine::CapsuleCollider2D> m_pTargetCollider;
    PatternType patternType = PatternType::None;
    const MissileManager::MissileData* currentMissileData = nullptr;
    float patternTimer = 0;
    float patternEndTime = 0;
    int patternIndex = 0;
    bool isAddExp = false;
    bool isDefenceMonster = false;
    const MonsterDefenceManager::MonsterDefenceMonsterData* MD_Data = nullptr;
    float avoid = 0;

protected:
    void Start() override;

private:
    // The velocity of one step: the knockback, or the move slowed by the first SpeedDown buff.
    void SetVelocity();
    void DetectAfterMove();
    void StartDetectAfterMove();
    void MonsterStateUpdate();
    void DetectionRangeCheck();
    void DetectionStopRangeCheck();
    // Walls between the monster and the explorer's target collider.
    bool WallCheck() const;
    void ActionCheck(Action action);
    // The TargetFire aim: from the monster's position plus its target collider's offset to the
    // explorer's plus its own; false without an explorer.
    bool TargetFireDir(engine::Vector2& dir) const;
    void MissileFire(engine::Vector2 dir, const MissileManager::MissileData* missile);
    void SetPattern(int index);
    void PatternUpdate();
    void PollutionMove();
    void CollisionCheck(const engine::Collision2D& collision);
    void CharacterSufferDamage(std::int32_t damage);
    void SetBodyEnabled(bool enabled);
    void StartAppearDelay(float seconds);
    void StartStandbyDelay(float seconds);
    void StartDisAppearDelay(float seconds);
    engine::Task Delay(float seconds, int kind);
    float AnimationLength(std::string_view name) const;
    void PlayOnce(std::string_view name);
    engine::Vector2 Position() const;
    // The explorer's point for aims and ranges (its target collider), or false without one.
    bool ExplorerTarget(engine::Vector2& at) const;
    bool ExplorerPosition(engine::Vector2& at) const;
    // Death's own steps (MonsterDeath.cpp).
    void GiveKillRewards();
    void BossRewards();
    void StageClearCheck();
    void MakeLabels();

    engine::TaskHandle m_hAppear, m_hStandby, m_hDisappear;
    mutable engine::RaycastMemo m_wallMemo;  // the wall WallCheck last found
};
