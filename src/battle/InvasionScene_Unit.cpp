/*
 * Runs one fighter of either team as a state machine: it walks to its first place, then to the
 * nearest standing opponent, and fights once close enough, while a stun interrupts this and later
 * leads back. SetUnitState starts a state's animation and entry work, which can also pull the
 * opponent into the fight. Hits run on their own clock beside the states and go through the
 * controller to the other team's shared pool. A unit's target therefore decides who may evade a
 * hit, not who loses points. Init must come first, as targets and hits need the controller it
 * stores.
 */
#include "battle/InvasionScene_Unit.h"

#include <cmath>
#include <iterator>

#include "battle/InvasionDraws.h"
#include "battle/InvasionScene_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiTemplates.h"

namespace {

using State = InvasionScene_Unit::UnitState;

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Fallen(const InvasionScene_Unit& unit) { return unit.GetUnitState() == State::Dead; }

}  // namespace

void InvasionScene_Unit::RegisterTemplateType() {
    engine::UiTemplates::Register("InvasionScene_Unit", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* unit = object.AddComponent<InvasionScene_Unit>();
        unit->m_fMoveSpeed = f.Float("moveSpeed", unit->m_fMoveSpeed);
        unit->m_fAttackDelay = f.Float("attackDelay", unit->m_fAttackDelay);
    });
}

// Dresses the skeleton, if there is one, and starts the first walk. The team, first destination,
// AP and rates are left as they are.
void InvasionScene_Unit::Init(const CharacterManager::CharacterOwn& character, InvasionScene_Controller& scene) {
    m_pSkeletonAnim = Owner()->GetComponent<engine::Skeleton>();
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get(); skeleton && character.m_pData) {
        const CharacterManager& characters = CharacterManager::GetInst();
        characters.SetBaseCostume(*skeleton, *character.m_pData);
        characters.SetFaceCostume(*skeleton, *character.m_pData, "nomal");
        characters.SetEquipItemCostume(*skeleton, *character.m_pData, character.m_lEquipItem);
    }
    m_pInvasionScene = &scene;
    // A random start within one delay keeps the units from all hitting in the same frame.
    m_fAttackTimer = InvasionDraws::Float(0, m_fAttackDelay);
    SetUnitState(State::FirstMove);
}

engine::Vector2 InvasionScene_Unit::Position() const {
    const engine::Vector3 at = engine::Transform::Of(Owner())->Position();
    return {at.x, at.y};
}

void InvasionScene_Unit::SetPosition(engine::Vector2 at) {
    // Depth follows height, so units overlap by how far up they stand: y = 2 gives z = 0.2 and y =
    // -2 gives z = -0.2.
    m_vFinalPos = {at.x, at.y, at.y * 0.1f};
    engine::Transform::Of(Owner())->SetPosition(m_vFinalPos);
}

void InvasionScene_Unit::Face(engine::Vector2 at) {
    // Flips when the point lies to the right: from x = 2 towards x = 5 the difference is -3. At
    // equal x the unit is not flipped.
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetFlipX(Position().x - at.x < 0);
}

void InvasionScene_Unit::UnitUpdate(float dt) {
    InvasionScene_Controller* scene = m_pInvasionScene.Get();
    bool tick = false;
    m_fAttackTimer += dt;
    if (m_fAttackTimer >= m_fAttackDelay) {
        // The timer restarts even when no hit is allowed, so hits missed during a stun are lost,
        // not saved up.
        m_fAttackTimer = 0;
        tick = true;
        // Neither distance nor standing is tested: once the battle proper runs, fallen and walking
        // units hit too.
        if (scene && scene->m_isAttacking && m_eState != State::Stun) AttackUnit();
    }
    switch (m_eState) {
        case State::FirstMove: {
            const engine::Vector2 at = Position();
            Face(m_vFirstDestinationPos);
            const float step = m_fMoveSpeed * dt;
            const float left = Distance(at, m_vFirstDestinationPos);
            // Snapping to the place when it is within one step prevents overshooting, and also
            // catches a distance of 0 before the division below.
            if (left <= step) {
                SetPosition(m_vFirstDestinationPos);
                SetUnitState(State::TargetMove);
            } else {
                SetPosition({at.x + (m_vFirstDestinationPos.x - at.x) / left * step,
                             at.y + (m_vFirstDestinationPos.y - at.y) / left * step});
            }
            break;
        }
        case State::TargetMove: {
            InvasionScene_Unit* target = m_pMyTempTargetUnit.Get();
            // The target is picked on entering this state, not on every frame; without one the
            // unit stays where it is.
            if (!target) break;
            const engine::Vector2 at = Position(), to = target->Position();
            Face(to);
            const float distance = Distance(at, to);
            // Two units on the same spot have no direction between them, and dividing by the
            // distance would fail.
            if (distance > 0) {
                const float step = m_fMoveSpeed * dt;
                SetPosition({at.x + (to.x - at.x) / distance * step, at.y + (to.y - at.y) / distance * step});
            }
            if (Distance(Position(), to) <= kEngageDistance) SetUnitState(State::Attack);
            break;
        }
        case State::Attack:
            if (tick && scene && InvasionDraws::Float(0, 100) < kFightEffectChance)
                PlayEffect(scene->m_pAttackEffect.Get(), nullptr, m_vFinalPos, kFightEffectScale, {});
            break;
        case State::Stun:
            m_fStunTimer += dt;
            if (m_fStunTimer >= m_fStunTime) EndStun();
            break;
        case State::Victory:
        case State::Dead: break;
    }
}

// Writes the state before the entry work at the end, because AttackStart of this unit or its
// target looks at the states of both.
void InvasionScene_Unit::SetUnitState(UnitState state) {
    // A stun on top of a stun keeps the state remembered first; otherwise the unit would return to
    // Stun.
    if (state == State::Stun && m_eState != State::Stun) m_eStunBeforeState = m_eState;
    m_eState = state;
    if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) {
        switch (state) {
            case State::FirstMove:
            case State::TargetMove: skeleton->SetAnimation(0, "run", true); break;
            case State::Attack:
                skeleton->SetAnimation(0, kAttackAnimations[InvasionDraws::Int(0, static_cast<int>(std::size(kAttackAnimations)))],
                                       true);
                break;
            case State::Victory: skeleton->SetAnimation(0, "jump", true); break;
            case State::Dead: skeleton->SetAnimation(0, "dead", false); break;
            case State::Stun: skeleton->SetAnimation(0, "stun", true); break;
        }
    }
    if (state == State::TargetMove) SelectTarget();
    if (state == State::Attack) AttackStart();
}

// A new stun replaces the time left: 2 seconds given again after 1.5 end 3.5 seconds after the
// first began.
void InvasionScene_Unit::StunStart(float seconds) {
    m_fStunTime = seconds;
    m_fStunTimer = 0;
    SetUnitState(State::Stun);
}

// Chooses a target afresh, as the old one may have moved or fallen, and then returns to the state
// before the stun. A fight is resumed only if the new target is within reach; otherwise the unit
// walks again.
void InvasionScene_Unit::EndStun() {
    SelectTarget();
    const InvasionScene_Unit* target = m_pMyTempTargetUnit.Get();
    State next = m_eStunBeforeState;
    if (next == State::Stun) next = State::TargetMove;
    if (next == State::Attack && (!target || Distance(Position(), target->Position()) > kEngageDistance)) next = State::TargetMove;
    if (next == State::Dead) {
        // Back down without the fall's animation again.
        m_eState = State::Dead;
        if (engine::Skeleton* skeleton = m_pSkeletonAnim.Get()) skeleton->SetAnimation(0, "dead", false);
        return;
    }
    SetUnitState(next);
}

// Picks the nearest opponent that has not fallen; at equal distance the earlier in the list wins.
// With none left, the current target is cleared.
void InvasionScene_Unit::SelectTarget() {
    InvasionScene_Controller* scene = m_pInvasionScene.Get();
    if (!scene) return;
    InvasionScene_Unit* nearest = nullptr;
    float best = 0;
    const engine::Vector2 at = Position();
    for (const auto& ref : scene->OpponentsOf(m_iTeam).m_lUnitList) {
        InvasionScene_Unit* unit = ref.Get();
        if (!unit || Fallen(*unit)) continue;
        const float distance = Distance(at, unit->Position());
        if (!nearest || distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    if (nearest)
        SetMyRealTarget(*nearest);
    else
        m_pMyTempTargetUnit = nullptr;
}

void InvasionScene_Unit::SetMyRealTarget(InvasionScene_Unit& unit) {
    m_pMyTempTargetUnit = &unit;
    // Only the first target is kept here. AttackUnit goes on asking that unit to evade, even after
    // this one has turned to another.
    if (!m_pMyTargetUnit) m_pMyTargetUnit = &unit;
}

void InvasionScene_Unit::AttackStart() {
    InvasionScene_Unit* target = m_pMyTempTargetUnit.Get();
    if (target) {
        Face(target->Position());
        // Only a walking target is pulled in. The two calls back and forth end here, because this
        // unit is already in Attack when the target runs its own AttackStart.
        if (target->m_eState == State::FirstMove || target->m_eState == State::TargetMove) {
            // Must come before the state change, whose AttackStart turns the target towards its
            // current target.
            target->SetMyRealTarget(*this);
            target->SetUnitState(State::Attack);
        }
    }
    // Reported last, so that the controller's check finds both units engaged.
    if (InvasionScene_Controller* scene = m_pInvasionScene.Get()) scene->AllAttackCheck();
}

// Evasion is settled first, so an evaded hit uses up no sure critical. A critical doubles the AP,
// 30 becoming 60; without a first target the hit cannot be evaded.
void InvasionScene_Unit::AttackUnit() {
    InvasionScene_Controller* scene = m_pInvasionScene.Get();
    if (!scene) return;
    if (InvasionScene_Unit* first = m_pMyTargetUnit.Get(); first && first->AvoidCheck()) return;
    std::int32_t damage = m_iAp;
    if (CriticalCheck()) {
        damage = 2 * m_iAp;
        if (!Fallen(*this)) PlayEffect(scene->m_pUnitEffect.Get(), Owner(), {}, 1, "awaken");
    }
    scene->SufferAp(m_iTeam, damage);
}

// Spends a sure evasion before drawing any chance, so it must be called just once per hit. With a
// rate of 25, draws below 25 evade. A fallen unit can still evade, only without the effect.
bool InvasionScene_Unit::AvoidCheck() {
    bool evaded = false;
    if (m_iUnconditionalAvoidCnt > 0) {
        --m_iUnconditionalAvoidCnt;
        evaded = true;
    } else {
        evaded = InvasionDraws::Float(0, 100) < static_cast<float>(m_iAvoidRate);
    }
    if (evaded && !Fallen(*this))
        if (InvasionScene_Controller* scene = m_pInvasionScene.Get()) PlayEffect(scene->m_pUnitEffect.Get(), Owner(), {}, 1, "evasion");
    return evaded;
}

// Like AvoidCheck, this uses up a counted charge first, so one call stands for one hit.
bool InvasionScene_Unit::CriticalCheck() {
    if (m_iUnconditionalCriticalCnt > 0) {
        --m_iUnconditionalCriticalCnt;
        return true;
    }
    return InvasionDraws::Float(0, 100) < static_cast<float>(m_iCriticalRate);
}

// With a parent the copy sits on it, shifted slightly in depth, and the given place is ignored;
// without one it is put at that place in the world. It lives as long as its "on" animation, or for
// zero seconds if it has no skeleton.
void InvasionScene_Unit::PlayEffect(engine::GameObject* effect, engine::GameObject* parent, engine::Vector3 at, float scale,
                                    std::string_view skin) const {
    if (!effect) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(effect, parent);
    copy->SetActive(true);
    engine::Transform* transform = engine::Transform::Of(copy);
    if (parent) {
        transform->SetLocalPosition({0, 0, -0.01f});
    } else {
        transform->SetPosition(at);
    }
    transform->SetLocalScale(engine::Vector3{scale, scale, 1});
    float length = 0;
    if (auto* skeleton = copy->GetComponent<engine::Skeleton>()) {
        if (!skin.empty()) skeleton->SetSkin(skin);
        skeleton->SetAnimation(0, "on", false);
        length = skeleton->AnimationDuration("on");
    }
    engine::Tasks::After(copy, length, [copy] { engine::GameObject::Destroy(copy); });
}
