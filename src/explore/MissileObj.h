#pragma once
// One flying missile, a pooled copy of "Obj/Missile/<resName>" set up by a volley
// (MissileVolley). The template's root carries MissileObj, a Rigidbody, a capsule and a sprite
// that points left unturned; its children are "IsBomb" (shown for an explosive missile) and
// "DebuffType" (a sprite tinted by what the missile carries).
//
// At each physics step it flies by its move kind: straight (Normal, Reflection) until its range,
// out, hovering and back to its firer (Boomerang), turning toward its target (Guide) or growing
// over its range (SizeUp); Falling does not move. A missile of the explorer's side hits the
// monsters' "Monster_Target" colliders, the monsters' missiles the explorer's "Character_Target";
// a Reflection missile bounces off walls and exit markers ("Untagged", "PrevPos", "NextPos") up
// to its bounce count, every other kind flies through them. A hit explodes (an effect from the
// explosion pools, "Explosion_1" plain or "Explosion_2" over an area) and, unless the missile
// passes, sends the missile back to its pool.
//
// Collision layers: the template puts the capsule on kShotLayer with the mask kHitMask (the
// default layer: walls, exit markers and target colliders), and the units' bodies stand on
// kUnitLayer, so a missile senses no body and, made solid for a bounce, pushes no unit; missiles
// do not meet each other.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "model/BuffManager.h"
#include "model/MissileManager.h"

class Monster;
class PlayScene_Controller;

class MissileObj : public engine::Cloneable<MissileObj>, public engine::PhysicsListener {
public:
    using MoveType = MissileManager::MoveType;

    static constexpr std::uint16_t kUnitLayer = 0x0002;
    static constexpr std::uint16_t kShotLayer = 0x0008;
    static constexpr std::uint16_t kHitMask = engine::Collider2D::kDefaultCategory;
    static constexpr std::string_view kFireSound = "fire";
    static constexpr std::string_view kExplosionSound = "p1";
    static constexpr std::string_view kPlainExplosion = "Explosion_1";
    static constexpr std::string_view kAreaExplosion = "Explosion_2";
    static constexpr std::string_view kTargetCollider = "TargetCollider";
    static constexpr float kPlainExplosionScale = 0.3f;
    static constexpr float kGuideDelay = 0.25f;
    static constexpr float kGuideReach = 99;
    static constexpr float kGuideTurn = 0.05f;
    static constexpr float kBoomerangHome = 0.1f;
    static constexpr float kDepthShift = -10;

    // The middle of a unit's hit area: the world point of its "TargetCollider" capsule (the
    // child's position plus the capsule's offset), or the object's position without one.
    static engine::Vector2 AimPoint(const engine::GameObject& unit);
    // The strength of the poison a hit gives: the whole-number part of the row's value / 100 x
    // the damage, the whole product as the reflected damage reads it. Below 1 it is 0, which the
    // buff takes as "the row's own value".
    static float PoisonStrength(float value, float damage) { return std::trunc(value / 100 * damage); }

    // Sets the missile up for a flight from where it stands: the row's attack kinds, and for the
    // explorer's side the explorer's buffs (AttackUp, MissileMoveType, MissileBuffType,
    // Knockback, ExplosionRange, AttackSpeed), the bomb mark, the tints and the row's size.
    void Init(bool isPlayer, const MissileManager::MissileData& row, engine::GameObject* origin,
              engine::GameObject* target, engine::Vector2 dir, std::int32_t damage);
    // The effect, the area damage of an explosive missile while the run goes, and the way back
    // to the pool unless the missile passes (a forced explosion and a guided missile always go).
    void Explosion(bool forced);
    // Back to the pool, once per flight.
    void MissileDestory();

    // ---- Contacts ----
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    bool isPlayerMissile = false;
    const MissileManager::MissileData* m_pMissileData = nullptr;
    MoveType moveType = MoveType::Normal;
    std::int32_t m_iDamage = 0;
    bool m_bPass = false;
    float m_fExplosionRange = 0;
    float m_fKnockbackPower = 0;
    const BuffManager::buffData* m_PoisonBuff = nullptr;
    const BuffManager::buffData* m_SlowBuff = nullptr;
    float m_fMissileSpeed = 0;
    engine::Vector2 m_vDir;
    float m_fMissileTimer = 0;
    float moveDistance = 0;
    engine::Vector2 m_vBeforePos;
    int boomerangState = 0;
    float boomerangTime = 0;
    float boomerangRemainDistance = 0;
    int reflectCount = 0;
    float currentSize = 0;
    engine::Vector3 m_vMissilePos;
    engine::WeakRef<engine::GameObject> m_pOrigin;
    engine::WeakRef<engine::GameObject> m_pTarget;
    engine::WeakRef<engine::Rigidbody2D> m_pMissileRigidbody;
    engine::WeakRef<engine::CapsuleCollider2D> m_pCapColl;
    PlayScene_Controller* m_pPlayScene = nullptr;
    bool m_isDestory = false;
    // The wall of the last bounce and the flight time then: turned back into a trigger, the
    // missile still touches it for a step or two, which is the same contact, not a new wall.
    engine::WeakRef<engine::Collider2D> m_pBounceWall;
    float m_fBounceTime = 0;
    static constexpr float kBounceEcho = 0.06f;

protected:
    // The flight step; nothing once back in the pool or without a run, a halt while the run
    // does not update.
    void FixedUpdate() override;

private:
    void ApplyAttackTypes(const MissileManager::MissileData& row);
    void ApplyExplorerBuffs();
    void SetTints();
    void MissileDirUpdate();
    void BaseMissileUpdate();
    void CalcMoveDistance();
    void CheckNormalMissile();
    void CheckBoomerangMissile();
    void CheckGuideMissile();
    void CheckSizeUpMissile();
    void SetScale(float size);
    void SetVelocity(engine::Vector2 velocity);
    // A wall or exit marker met by a Reflection missile: a bounce while bounces are left, else
    // the last explosion.
    void Reflect(const engine::Collision2D& collision);
    void CharacterDamage();
    void MonsterDamage(Monster& monster, engine::Vector2 dir);
    engine::Vector2 Position() const;
    bool TargetDead() const;
};
