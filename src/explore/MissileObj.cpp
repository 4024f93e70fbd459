/*
 * Flies a pooled missile from launch to its return to the pool. Init resets the state of the last
 * flight and mixes the row's values with the explorer's buffs; after that FixedUpdate moves the
 * missile by its move kind, while the contact callbacks handle hits and bounces. Range ends and
 * hits both lead to Explosion, which deals area damage and decides whether the flight goes on.
 * m_isDestory closes the flight: once it is set, steps, contacts and explosions do nothing until
 * the next Init.
 */
#include "explore/MissileObj.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/Character.h"
#include "explore/ExplosionObj.h"
#include "explore/Monster.h"
#include "explore/ObjPoolManager.h"
#include "explore/PlaneMath.h"
#include "explore/PlayScene_Controller.h"
#include "shell/SoundManager.h"

namespace {

using Type = BuffManager::Type;
using AttackType = MissileManager::AttackType;

constexpr std::string_view kIsBomb = "IsBomb";
constexpr std::string_view kDebuffType = "DebuffType";
constexpr engine::Vector2 kLeft{-1, 0};

void PlayShot(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

bool IsWall(const std::string& tag) { return tag == "Untagged" || tag == "PrevPos" || tag == "NextPos"; }

// The cast only satisfies Transform::Of, which is given a non-const object; nothing but the
// position is read.
engine::Vector2 WorldXY(const engine::GameObject& object) {
    const engine::Vector3 p = engine::Transform::Of(const_cast<engine::GameObject*>(&object))->Position();
    return {p.x, p.y};
}

float Whole(float value) { return std::trunc(value); }

// The sum of the values of every such buff of the explorer.
float Sum(Character& explorer, Type type) {
    float sum = 0;
    for (const Buff* buff : explorer.GetBuffList(type, 0, false)) sum += buff->m_fValue;
    return sum;
}

}  // namespace

engine::Vector2 MissileObj::AimPoint(const engine::GameObject& unit) {
    const engine::GameObject* target = unit.FindChild(kTargetCollider);
    const auto* capsule = target ? target->GetComponent<engine::CapsuleCollider2D>() : nullptr;
    if (!capsule) return WorldXY(unit);
    return WorldXY(*target) + capsule->Offset();
}

// ---- Set-up ----

void MissileObj::Init(bool isPlayer, const MissileManager::MissileData& row, engine::GameObject* origin,
                      engine::GameObject* target, engine::Vector2 dir, std::int32_t damage) {
    m_pCapColl = GetComponent<engine::CapsuleCollider2D>();
    m_pMissileRigidbody = GetComponent<engine::Rigidbody2D>();
    m_pPlayScene = PlayScene_Controller::Instance;
    PlayShot(kFireSound);
    m_isDestory = false;
    if (engine::CapsuleCollider2D* capsule = m_pCapColl.Get()) {
        capsule->SetEnabled(true);
        capsule->SetTrigger(true);
    }
    // Only the address is kept, and range, size and pool name are read from it during the flight,
    // so the row must outlive the missile's use of it.
    m_pMissileData = &row;
    isPlayerMissile = isPlayer;
    m_vDir = dir;
    MissileDirUpdate();
    m_pOrigin = origin;
    m_pTarget = target;
    // Distance is measured from here; a position left from the last flight would add the jump
    // between the two places to the range.
    m_vBeforePos = Position();
    moveDistance = 0;
    m_fMissileTimer = 0;
    m_bPass = false;
    m_fExplosionRange = 0;
    m_fKnockbackPower = 0;
    m_fMissileSpeed = row.speed;
    m_PoisonBuff = m_SlowBuff = nullptr;
    boomerangState = 0;
    boomerangTime = 0;
    boomerangRemainDistance = 0;
    reflectCount = 0;
    m_pBounceWall = {};
    // The attack kinds add to knockback and explosion range, so both must have been zeroed above.
    // Move kind and damage are set before the explorer's buffs change them, and the bomb mark and
    // tints come last because they show the final values.
    ApplyAttackTypes(row);
    moveType = static_cast<MoveType>(row.moveType);
    m_iDamage = damage;
    if (isPlayerMissile) ApplyExplorerBuffs();
    if (engine::GameObject* bomb = Owner()->FindChild(kIsBomb)) bomb->SetActive(m_fExplosionRange != 0);
    SetTints();
    SetScale(row.size);
}

// Kind i takes the first number of value list i. Repeated knockback or explosion kinds add up, so
// 3 and 4 give 7, while for poison or slow the last one stands.
void MissileObj::ApplyAttackTypes(const MissileManager::MissileData& row) {
    const BuffManager& buffs = BuffManager::GetInst();
    for (std::size_t i = 0; i < row.attackType.size(); ++i) {
        // A kind without its value list counts as value 0.
        const std::vector<std::int32_t>* values = i < row.attackValue.size() ? &row.attackValue[i] : nullptr;
        const std::int32_t v = values && !values->empty() ? values->front() : 0;
        switch (static_cast<AttackType>(row.attackType[i])) {
            case AttackType::KnockBack: m_fKnockbackPower += static_cast<float>(v); break;
            case AttackType::Pass: m_bPass = true; break;
            case AttackType::Explore: m_fExplosionRange += static_cast<float>(v); break;
            case AttackType::Poison: m_PoisonBuff = buffs.GetBuffData(v); break;
            case AttackType::Slow: m_SlowBuff = buffs.GetBuffData(v); break;
            default: break;
        }
    }
}

void MissileObj::ApplyExplorerBuffs() {
    Character* explorer = m_pPlayScene ? m_pPlayScene->GetExplorer() : nullptr;
    if (!explorer) return;
    // Each buff is cut to a whole number before it is added: two buffs of 1.6 raise the damage by
    // 2, not 3. The sums further down keep their fractions.
    for (const Buff* up : explorer->GetBuffList(Type::AttackUp, 0, false))
        m_iDamage += static_cast<std::int32_t>(Whole(up->m_fValue));
    // The one number is compared with a move kind and with an attack kind, so a buff can make the
    // missile guided or passing; other numbers leave the row's choice.
    if (const Buff* move = explorer->GetBuff(Type::MissileMoveType, 0, false)) {
        const int kind = static_cast<int>(Whole(move->m_fValue));
        if (kind == static_cast<int>(MoveType::Guide)) moveType = MoveType::Guide;
        if (kind == static_cast<int>(AttackType::Pass)) m_bPass = true;
    }
    // A poison or slow carried by the explorer replaces the one of the row; an unknown buff number
    // changes nothing.
    if (const Buff* carried = explorer->GetBuff(Type::MissileBuffType, 0, false)) {
        const BuffManager::buffData* row = BuffManager::GetInst().GetBuffData(static_cast<std::int32_t>(Whole(carried->m_fValue)));
        if (row && row->m_eType == Type::Poison) m_PoisonBuff = row;
        if (row && row->m_eType == Type::SpeedDown) m_SlowBuff = row;
    }
    m_fKnockbackPower += Sum(*explorer, Type::Knockback);
    m_fExplosionRange += Sum(*explorer, Type::ExplosionRange);
    m_fMissileSpeed += Sum(*explorer, Type::AttackSpeed);
}

// The first matching trait picks the colour, so a guided missile that also passes shows as guided.
// Poison and slow tint the child mark, and only when no trait before them applies.
void MissileObj::SetTints() {
    struct Rgb {
        int r, g, b;
    };
    constexpr Rgb kPlainMark{23, 59, 101};
    Rgb body{152, 207, 214}, mark = kPlainMark;
    if (moveType == MoveType::Guide) {
        body = {234, 172, 162};
    } else if (m_bPass) {
        body = {214, 213, 213};
    } else if (m_fExplosionRange != 0) {
        body = {127, 127, 127};
    } else if (m_fKnockbackPower >= 10) {
        body = {217, 217, 173};
    } else if (m_PoisonBuff) {
        mark = {96, 38, 98};
    } else if (m_SlowBuff) {
        mark = {52, 49, 48};
    }
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetTint(SubUtill::GetFloatColor(body.r, body.g, body.b));
    engine::GameObject* debuff = Owner()->FindChild(kDebuffType);
    if (auto* sprite = debuff ? debuff->GetComponent<engine::SpriteRenderer>() : nullptr)
        sprite->SetTint(SubUtill::GetFloatColor(mark.r, mark.g, mark.b));
}

void MissileObj::SetScale(float size) {
    currentSize = size;
    engine::Transform::Of(Owner())->SetLocalScale({size, size, 1});
}

// ---- Flight ----

void MissileObj::FixedUpdate() {
    if (m_isDestory || !m_pPlayScene || !m_pMissileData) return;
    if (!m_pPlayScene->GetUpdate()) {
        // The body would keep its last velocity and drift on through a pause. Timer and distance
        // stand still as well, so the flight resumes where it stopped.
        SetVelocity({});
        return;
    }
    switch (moveType) {
        case MoveType::Normal:
        case MoveType::Reflection: CheckNormalMissile(); break;
        case MoveType::Boomerang: CheckBoomerangMissile(); break;
        case MoveType::Guide: CheckGuideMissile(); break;
        case MoveType::SizeUp: CheckSizeUpMissile(); break;
        default: break;  // Falling and unknown kinds do not fly
    }
}

void MissileObj::MissileDirUpdate() {
    // The sprite points left when unturned, so a flight to the left needs no rotation and other
    // directions are measured from there.
    engine::Transform::Of(Owner())->SetLocalRotation(plane::SignedAngle(kLeft, m_vDir));
}

void MissileObj::SetVelocity(engine::Vector2 velocity) {
    if (engine::Rigidbody2D* body = m_pMissileRigidbody.Get()) body->SetVelocity(velocity);
}

void MissileObj::BaseMissileUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    MissileDirUpdate();
    // The speed is scaled by the step to give the body's velocity, and the body covers that
    // velocity times the step. For a direction of length 1, speed 500 and a step of 0.02 give
    // velocity 10, or 0.2 per step.
    SetVelocity(m_vDir * (m_fMissileSpeed * step));
    engine::Transform* t = engine::Transform::Of(Owner());
    const engine::Vector3 p = t->Position();
    // Depth follows height: at y = 5 the z is 0.5 - 10 = -9.5. Explosion places its effect by the
    // same formula.
    m_vMissilePos = {p.x, p.y, p.y * 0.1f + kDepthShift};
    t->SetPosition(m_vMissilePos);
    m_fMissileTimer += step;
}

// Adds up the path piece by piece instead of measuring from the start, so the way flown before a
// bounce still counts toward the range.
void MissileObj::CalcMoveDistance() {
    const engine::Vector2 now = Position();
    moveDistance += engine::Vector2::Distance(m_vBeforePos, now);
    m_vBeforePos = now;
}

void MissileObj::CheckNormalMissile() {
    BaseMissileUpdate();
    // Distance 0 means no range limit. moveDistance then stays at 0, so a guided missile does not
    // run out of its steering reach either.
    if (m_pMissileData->distance == 0) return;
    CalcMoveDistance();
    // Forced, because a passing missile must also end at its range.
    if (m_pMissileData->distance <= moveDistance) Explosion(true);
}

void MissileObj::CheckBoomerangMissile() {
    const float step = engine::Time::FixedDeltaTime();
    const float range = m_pMissileData->distance;
    switch (boomerangState) {
        case 0:
            BaseMissileUpdate();
            if (range == 0) return;  // never turns back
            CalcMoveDistance();
            if (range <= moveDistance) {
                moveDistance = 0;
                boomerangState = 1;
                boomerangTime = 0;
                SetVelocity({});
            }
            return;
        case 1:
            SetVelocity({});
            boomerangTime += step;
            // Here moveValue is the time to hover, in seconds; the way back begins with the next
            // step.
            if (boomerangTime >= m_pMissileData->moveValue) boomerangState = 2;
            return;
        default: {
            const engine::GameObject* origin = m_pOrigin.Get();
            if (!origin) {
                MissileDestory();  // the firer is gone: nothing to come back to
                return;
            }
            // The goal is taken anew at each step, so the missile follows a firer that moves.
            // Coming home ends in MissileDestory rather than Explosion, without effect, sound or
            // damage.
            const engine::Vector2 goal = AimPoint(*origin);
            m_vDir = plane::Normalized(goal - Position());
            BaseMissileUpdate();
            boomerangRemainDistance = engine::Vector2::Distance(Position(), goal);
            // Home within 0.1, or within one step's flight: a fast missile would else step
            // over its goal and back for ever.
            if (boomerangRemainDistance <= std::max(kBoomerangHome, m_fMissileSpeed * step * step)) MissileDestory();
            return;
        }
    }
}

// A target that no longer exists counts as dead; one without a UnitBase counts as alive, since it
// has no state to ask.
bool MissileObj::TargetDead() const {
    const engine::GameObject* target = m_pTarget.Get();
    const UnitBase* unit = target ? target->GetComponent<UnitBase>() : nullptr;
    return !target || (unit && unit->GetUnitState() == UnitBase::UnitState::Dead);
}

void MissileObj::CheckGuideMissile() {
    // Steering starts after a short straight flight and ends once the missile has covered
    // kGuideReach; outside that window it flies straight on.
    if (m_fMissileTimer > kGuideDelay && moveDistance < kGuideReach) {
        if (TargetDead()) {
            // The missile keeps its last direction. As it is no longer a guided one, m_bPass
            // counts again when Explosion decides whether it goes on.
            moveType = MoveType::Normal;
        } else {
            const engine::Vector2 toGoal = AimPoint(*m_pTarget.Get()) - Position();
            const float distance = toGoal.Length();
            // The share of the turn made per step grows as the target nears: at distance 0.5 it is
            // 0.1, so 90 degrees off turns by 9, and at 0.05 or less it turns fully. Distance 0 is
            // set apart to avoid dividing by it.
            const float t = distance > 0 ? std::clamp(kGuideTurn / distance, 0.0f, 1.0f) : 1.0f;
            m_vDir = plane::Rotated(m_vDir, plane::SignedAngle(m_vDir, toGoal) * t);
        }
    }
    CheckNormalMissile();
}

// The size runs in a straight line from the row's size to moveValue over the range: from 1 to 3
// over 10 units, it is 2 after 5. It uses the distance up to the previous step, as
// CheckNormalMissile adds the new part afterwards.
void MissileObj::CheckSizeUpMissile() {
    const float range = m_pMissileData->distance;
    const float from = m_pMissileData->size;
    // Without a range there is no way to grow over: the start size stays.
    SetScale(range != 0 ? moveDistance / range * (m_pMissileData->moveValue - from) + from : from);
    CheckNormalMissile();
}

// ---- Hits ----

void MissileObj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_isDestory || !m_pMissileData) return;
    const std::string& tag = other.Tag();
    if (tag == Character::kTargetTag) {
        if (isPlayerMissile) return;
        // An explosive missile deals its damage inside Explosion; hitting here too would count the
        // same contact twice.
        if (m_fExplosionRange == 0) CharacterDamage();
        Explosion(false);
    } else if (tag == Monster::kTargetTag) {
        if (!isPlayerMissile) return;
        // The target collider sits on a child object, and the Monster is looked for on its parent.
        engine::GameObject* parent = other.Owner()->Parent();
        Monster* monster = parent ? parent->GetComponent<Monster>() : nullptr;
        // A dead monster does not stop the missile, which flies on without exploding.
        if (!monster || monster->GetUnitState() == UnitBase::UnitState::Dead) return;
        if (m_fExplosionRange == 0) MonsterDamage(*monster, plane::Normalized(m_vDir));
        Explosion(false);
    } else if (IsWall(tag)) {
        if (moveType != MoveType::Reflection) return;
        // A wall just bounced off is ignored for kBounceEcho seconds of flight: after a bounce at
        // 1.00 a contact at 1.04 is skipped, one at 1.10 counts.
        if (m_pBounceWall.Is(&other) && m_fMissileTimer - m_fBounceTime <= kBounceEcho) return;
        engine::CapsuleCollider2D* capsule = m_pCapColl.Get();
        // For this move kind moveValue is the number of bounces: with 2, the first two walls turn
        // the missile and the third ends it. The count rises in Reflect, not here, because the
        // solid contact is still to come.
        if (static_cast<float>(reflectCount) < m_pMissileData->moveValue) {
            if (capsule) capsule->SetTrigger(false);  // solid, so that the contact reports its normal
        } else {
            if (capsule) capsule->SetTrigger(true);
            Explosion(true);
        }
    }
}

void MissileObj::OnCollisionEnter2D(const engine::Collision2D& collision) { Reflect(collision); }

void MissileObj::OnCollisionStay2D(const engine::Collision2D& collision) { Reflect(collision); }

void MissileObj::Reflect(const engine::Collision2D& collision) {
    if (m_isDestory || !m_pMissileData) return;
    const engine::Collider2D* other = collision.otherCollider;
    if (other && IsWall(other->Tag()) && moveType == MoveType::Reflection) {
        if (static_cast<float>(reflectCount) < m_pMissileData->moveValue) {
            ++reflectCount;
            // The wall and time are stored for the echo test in OnTriggerEnter2D, which would
            // otherwise take the lingering touch for a new wall.
            m_pBounceWall = const_cast<engine::Collider2D*>(other);
            m_fBounceTime = m_fMissileTimer;
            // Flying down to the right onto a floor with normal (0, 1) turns into flying up to the
            // right. Without a contact point the direction stays, yet the bounce is used up.
            if (collision.contactCount > 0) m_vDir = plane::Normalized(plane::Reflect(m_vDir, collision.contacts[0].normal));
        } else {
            Explosion(true);
        }
    }
    // Done whatever was touched, so the capsule is solid for a single contact and senses targets
    // again afterwards.
    if (engine::CapsuleCollider2D* capsule = m_pCapColl.Get()) capsule->SetTrigger(true);
}

void MissileObj::CharacterDamage() {
    Character* explorer = m_pPlayScene ? m_pPlayScene->GetExplorer() : nullptr;
    if (!explorer || !m_pPlayScene->IsStart() || explorer->m_isInvincible) return;
    const UnitBase::UnitState state = explorer->GetUnitState();
    // In other states the explorer takes neither damage nor buffs, though the missile still
    // explodes on contact.
    if (state != UnitBase::UnitState::Normal && state != UnitBase::UnitState::Dig) return;
    const float damage = static_cast<float>(m_iDamage);
    // Poison and slow depend on the damage being accepted; when SufferHp returns false, nothing is
    // added.
    if (!explorer->SufferHp(damage, true, true)) return;
    // A poison value of 25 with damage 10 gives 2.5, cut to 2.
    if (m_PoisonBuff) explorer->AddBuff(*m_PoisonBuff, PoisonStrength(m_PoisonBuff->m_fValue, damage));
    if (m_SlowBuff) explorer->AddBuff(*m_SlowBuff, m_SlowBuff->m_fValue);
}

void MissileObj::MonsterDamage(Monster& monster, engine::Vector2 dir) {
    if (monster.GetUnitState() == UnitBase::UnitState::Dead) return;
    monster.StartKnockback(dir, m_fKnockbackPower);
    const float damage = static_cast<float>(m_iDamage);
    if (m_PoisonBuff) monster.AddBuff(*m_PoisonBuff, PoisonStrength(m_PoisonBuff->m_fValue, damage));
    if (m_SlowBuff) monster.AddBuff(*m_SlowBuff, m_SlowBuff->m_fValue);
    // Damage comes last because it may kill the monster and end the stage; knockback and buffs
    // need it still in play.
    monster.SufferHp(m_iDamage, false);
}

// ---- Explosion and the way back ----

void MissileObj::Explosion(bool forced) {
    if (m_isDestory) return;
    PlayShot(kExplosionSound);
    const engine::Vector2 at = Position();
    const PlayScene_Controller::Stage* stage = m_pPlayScene ? m_pPlayScene->GetNowStage() : nullptr;
    const std::string key(m_fExplosionRange == 0 ? kPlainExplosion : kAreaExplosion);
    // Without an effect from the pool only the picture is left out; damage and the way back go on.
    if (engine::GameObject* effect = ObjPoolManager::GetInst().PopExplosion(key)) {
        if (stage && stage->m_pMap) effect->SetParent(stage->m_pMap.Get());
        engine::Transform* t = engine::Transform::Of(effect);
        const float scale = m_fExplosionRange == 0 ? kPlainExplosionScale : m_fExplosionRange;
        t->SetLocalScale({scale, scale, scale});
        // The world position is set after the parent, so that the map's own place does not shift
        // the effect.
        t->SetPosition({at.x, at.y, at.y * 0.1f + kDepthShift});
        if (auto* explosion = effect->GetComponent<ExplosionObj>()) explosion->Init();
    }
    if (m_fExplosionRange != 0 && m_pPlayScene && m_pPlayScene->IsStart()) {
        // Who is in the circle is settled first: a hit may end the stage and empty the pools.
        std::vector<engine::WeakRef<Monster>> monsters;
        bool explorerHit = false;
        // The explosion range is a diameter: range 3 reaches 1.5 from the centre. The effect is
        // scaled by the same range.
        for (engine::Collider2D* collider : engine::Physics2D::OverlapCircle(at, m_fExplosionRange * 0.5f)) {
            if (isPlayerMissile && collider->Tag() == Monster::kTargetTag) {
                engine::GameObject* parent = collider->Owner()->Parent();
                if (Monster* monster = parent ? parent->GetComponent<Monster>() : nullptr) monsters.emplace_back(monster);
            } else if (!isPlayerMissile && collider->Tag() == Character::kTargetTag) {
                // A flag rather than a list, so several explorer colliders in the circle still
                // give one hit.
                explorerHit = true;
            }
        }
        for (const engine::WeakRef<Monster>& ref : monsters) {
            // The weak reference is asked again for each monster, since an earlier hit may have
            // removed it. The push goes outward from the centre, unlike a direct hit, which pushes
            // along the flight.
            if (Monster* monster = ref.Get()) MonsterDamage(*monster, plane::Normalized(WorldXY(*monster->Owner()) - at));
        }
        if (explorerHit) CharacterDamage();
    }
    if (forced || moveType == MoveType::Guide || !m_bPass) MissileDestory();
}

void MissileObj::MissileDestory() {
    if (m_isDestory) return;
    // Set before anything else, so that a call caused by the steps below returns at once and the
    // object is not pushed to the pool twice.
    m_isDestory = true;
    Owner()->SetActive(false);
    if (engine::CapsuleCollider2D* capsule = m_pCapColl.Get()) capsule->SetEnabled(false);
    if (m_pMissileData) ObjPoolManager::GetInst().PushMissile(m_pMissileData->resourceName, Owner());
}

engine::Vector2 MissileObj::Position() const { return WorldXY(*Owner()); }
