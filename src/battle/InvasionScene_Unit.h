#pragma once
// One figure of an invasion battle (a component on each copy of the scene's unit template, beside
// its skeleton): a citizen of the player's team (1) or a generated enemy (2). It runs to its
// gathering point, takes the nearest living opponent as its target, closes in to kEngageDistance
// and fights. Its hits go to the other side's pool through the driver (SufferAp), which also picks
// the units that fall. The driver calls UnitUpdate once a frame (the player's team first, each in
// its list order), so the units keep no frame hook of their own.
//
// The first opponent a unit aims at or is engaged by is its target for the whole battle
// (m_pMyTargetUnit): that one's evasion is rolled against its hits, even after it has fallen. Sure
// evasions and criticals in store (from the buffs) are spent before any roll; a critical hits for
// twice the AP. Rolls are floats drawn from [0, 100] against the rate in percent, so a rate of 100
// fails only on a draw of exactly 100.
//
// A stun holds the unit (no hits) for its time; at its end the unit takes the nearest living
// opponent as its current target and goes back to the state it was stunned in, but a fight whose
// new target stands farther than kEngageDistance becomes a run to it. A fallen unit so stays
// fallen (it counts as standing only while stunned).
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"
#include "model/CharacterManager.h"

namespace engine {
class Skeleton;
}
class InvasionScene_Controller;

class InvasionScene_Unit : public engine::Cloneable<InvasionScene_Unit> {
public:
    enum class UnitState { FirstMove = 0, TargetMove = 1, Attack = 2, Victory = 3, Dead = 4, Stun = 5 };
    static constexpr float kEngageDistance = 0.3f;
    static constexpr float kFightEffectChance = 10;  // percent of an Attack tick
    static constexpr float kFightEffectScale = 0.4f;
    static constexpr int kTeamPlayer = 1, kTeamEnemy = 2;
    static constexpr std::string_view kAttackAnimations[] = {"attack_bat", "attack_pipewrench", "attack_powersaw"};

    // The layout component type "InvasionScene_Unit".
    static void RegisterTemplateType();

    engine::WeakRef<InvasionScene_Unit> m_pMyTargetUnit;
    engine::WeakRef<InvasionScene_Unit> m_pMyTempTargetUnit;
    UnitState m_eState = UnitState::FirstMove;
    UnitState m_eStunBeforeState = UnitState::FirstMove;
    float m_fMoveSpeed = 0.5f;
    float m_fAttackDelay = 1;
    float m_fAttackTimer = 0;
    engine::Vector3 m_vFinalPos{};
    engine::WeakRef<InvasionScene_Controller> m_pInvasionScene;
    std::int32_t m_iAp = 0;
    std::int32_t m_iDp = 0;
    std::int32_t m_iAvoidRate = 0;
    std::int32_t m_iCriticalRate = 0;
    engine::Vector2 m_vFirstDestinationPos{};
    std::int32_t m_iTeam = kTeamPlayer;
    std::int32_t m_iUnconditionalAvoidCnt = 0;
    std::int32_t m_iUnconditionalCriticalCnt = 0;
    float m_fStunTimer = 0;
    float m_fStunTime = 0;
    engine::WeakRef<engine::Skeleton> m_pSkeletonAnim;
    std::int32_t tempSrl = 0;

    // Looks from the record (skin, hair, the face "nomal", what it wears), the driver, a start of
    // the attack clock drawn from [0, attack delay], and FirstMove.
    void Init(const CharacterManager::CharacterOwn& character, InvasionScene_Controller& scene);
    // The unit's frame: its attack clock (a hit at each tick of the battle proper unless stunned,
    // fallen units too), then its state's work.
    void UnitUpdate(float dt);
    // Enters the state and starts its animation; TargetMove then chooses its target and Attack
    // engages. A stun keeps the state it came from (a second stun keeps the first one's).
    void SetUnitState(UnitState state);
    UnitState GetUnitState() const { return m_eState; }
    void SetMoveSpeed(float speed) { m_fMoveSpeed = speed; }
    void StunStart(float seconds);

    // The nearest opponent not Dead (the earlier in its team's list on equal distances) becomes the
    // current target; none when every opponent has fallen.
    void SelectTarget();
    void SetMyRealTarget(InvasionScene_Unit& unit);
    // On entering Attack: faces the current target and pulls it into the fight when it is still
    // running (it takes this unit as its target), then the driver's all-attack check.
    void AttackStart();
    // One hit of the battle proper on the other side's pool (see above).
    void AttackUnit();
    // Asked of the unit hit; true when it evades.
    bool AvoidCheck();
    // Asked of the unit hitting; true for a critical.
    bool CriticalCheck();

    engine::Vector2 Position() const;
    // The place in the scene, its depth y x 0.1 (lower units in front).
    void SetPosition(engine::Vector2 at);

private:
    void Face(engine::Vector2 at);
    // A copy of an effect skeleton that plays "on" once and goes when it has played.
    void PlayEffect(engine::GameObject* effect, engine::GameObject* parent, engine::Vector3 at, float scale,
                    std::string_view skin) const;
    void EndStun();
};
