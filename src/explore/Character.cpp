/*
 * Builds the explorer and runs its damage, stun, death, revival, movement and pickups. Damage and
 * healing go through SetHp and SetRp, which refresh the controller's bars, fire low-point trigger
 * buffs, step the buff list and, for HP, start death at 0. Steer and Move turn the joystick into a
 * body velocity, while UnitUpdate picks the animation and the tile push that the next Move
 * applies. Stun, invincibility and revival are coroutines held by handles, so a restart stops its
 * predecessor and Die can stop them all. The unit state ties these parts together.
 */
#include "explore/Character.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/core/Wait.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapGroup.h"
#include "engine/ui/UiGrid.h"
#include "explore/MissileObj.h"
#include "explore/PlayScene_Controller.h"
#include "explore/PlayScene_ExploreInfoContent.h"
#include "model/AnalyticsManager.h"
#include "data/GlobalManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "shell/AdManager.h"
#include "shell/SoundManager.h"

namespace {

using Type = BuffManager::Type;
using MessageType = PlayScene_Controller::ShowUpMessageType;

constexpr engine::ColorF kAvoidText{0, 0.835f, 1, 1};
constexpr engine::ColorF kAvoidOutline{0.035f, 0.122f, 0.678f, 1};
constexpr engine::ColorF kDamageText{0.973f, 0, 0, 1};
constexpr engine::ColorF kDamageOutline{0.176f, 0, 0, 1};
constexpr engine::ColorF kShieldTint{0.713f, 0.956f, 1, 1};
constexpr engine::ColorF kStunTint{1, 0.2f, 0, 1};
constexpr float kStunAlpha = 0.8f;
constexpr float kBlinkAlpha = 0.1f;
constexpr float kBlinkTime = 0.2f;
constexpr float kDeadExtra = 1;
constexpr float kRevivalHpFloor = 0.1f;
constexpr int kFootstepSource = 1;
constexpr std::string_view kFootstep = "dh_footstep";
constexpr engine::Vector3 kDebuffGridPos{0, 1.0f, 0};
constexpr engine::Vector2 kDebuffCell{0.3f, 0.3f};
constexpr engine::Vector2 kShieldSize{1.1f, 1.1f};
constexpr engine::Vector3 kShieldPos{0, 0.45f, -0.1f};
constexpr engine::ColorF kShieldLook{0.6f, 0.85f, 1, 0.45f};
constexpr engine::Vector3 kPopUpPos{0, 1.6f, -0.5f};
constexpr engine::Vector2 kPopUpIcon{0.8f, 0.8f};
constexpr engine::Vector3 kPopUpTextPos{0, 0.6f, 0};

void Play(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

void StopSound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Stop(clip);
}

// The shortest decimal form of a float ("12", "7.5").
std::string Shortest(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string MapIdText() {
    const auto map = MapManager::GetInst().GetNowSelectMap();
    return std::to_string(map ? map->m_iId : 0);
}

std::string StageText(const PlayScene_Controller* run) { return std::to_string(run ? run->GetNowStageNum() : 0); }

}  // namespace

// ---- Placing ----

Character* Character::Situate(PlayScene_Controller& run, float x, float y) {
    engine::GameObject* body = engine::GameObject::Create("Character");
    body->SetTag(kBodyTag);
    // Depth is derived from height, and MoveEnd uses the same factor, so the two must change
    // together.
    engine::Transform::Of(body)->SetPosition({x, y, y * kDepthPerHeight});
    body->AddComponent<engine::Rigidbody2D>();
    auto* capsule = body->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize({0.4f, 0.3f});
    capsule->SetCategory(MissileObj::kUnitLayer);
    // The hit area is a separate trigger with its own tag, apart from the body's capsule. Die and
    // CharacterRevival switch both together through SetColliders.
    engine::GameObject* target = engine::GameObject::Create("TargetCollider", body);
    target->SetTag(kTargetTag);
    auto* hitArea = target->AddComponent<engine::CapsuleCollider2D>();
    hitArea->SetSize({0.5f, 0.9f});
    hitArea->SetTrigger(true);
    engine::GameObject* figure = engine::GameObject::Create("SkeletonAnim", body);
    figure->AddComponent<engine::Skeleton>()->SetData(kSkeleton);
    engine::GameObject* debuffs = engine::GameObject::Create("DebuffGird", body);
    engine::Transform::Of(debuffs)->SetLocalPosition(kDebuffGridPos);
    auto* debuffGrid = debuffs->AddComponent<engine::UiGrid>();
    debuffGrid->SetCellSize(kDebuffCell);
    debuffGrid->SetPivot(engine::UiPivot::Center);
    engine::GameObject* shield = engine::GameObject::Create("Shield", body);
    engine::Transform::Of(shield)->SetLocalPosition(kShieldPos);
    auto* shieldSprite = shield->AddComponent<engine::SpriteRenderer>();
    shieldSprite->SetSprite("ingame_buff_df3");
    shieldSprite->SetSize(kShieldSize);
    shieldSprite->SetColor(kShieldLook);
    shield->SetActive(false);
    engine::GameObject* popUp = engine::GameObject::Create("ActiveBuff", body);
    engine::Transform::Of(popUp)->SetLocalPosition(kPopUpPos);
    engine::GameObject::Create("Img", popUp)->AddComponent<engine::SpriteRenderer>()->SetSize(kPopUpIcon);
    engine::GameObject* popUpText = engine::GameObject::Create("TextMesh", popUp);
    engine::Transform::Of(popUpText)->SetLocalPosition(kPopUpTextPos);
    popUpText->AddComponent<engine::TextMesh>();
    popUp->SetActive(false);
    engine::GameObject* dust = engine::GameObject::Create("RunDust", body);
    auto* dustParticles = dust->AddComponent<engine::ParticleSystem>();
    dustParticles->SetLoop(true);
    engine::GameObject* revival = engine::GameObject::Create("Rivival", body);
    auto* revivalParticles = revival->AddComponent<engine::ParticleSystem>();
    revival->SetActive(false);

    auto* explorer = body->AddComponent<Character>();
    explorer->coll_Target = hitArea;
    explorer->m_pRunDust = dustParticles;
    explorer->m_pRivival = revivalParticles;
    explorer->m_pShieldObj = shield;
    explorer->m_pActiveBuff = popUp;
    explorer->m_lBuffList.clear();
    // The controller and the citizen are linked before the buffs below are added, because buff
    // steps read m_pPlayScene, for example to measure a heal by the stage's drain.
    explorer->SetPlayScene(&run);
    explorer->m_pCharacterOwn = PlayerManager::GetInst().m_pSelectCharacter;
    run.m_pChar = explorer;
    // A named id of 0 means there is no named row to take buffs from. Buff ids without a row are
    // skipped.
    if (const auto& own = explorer->m_pCharacterOwn; own && own->m_iNamedId != 0) {
        if (const auto named = CharacterManager::GetInst().GetCitizenNamedData(own->m_iNamedId)) {
            for (const std::int32_t id : named->m_aBuffIds) {
                if (const BuffManager::buffData* row = BuffManager::GetInst().GetBuffData(id)) explorer->AddBuff(*row, 0);
            }
        }
    }
    return explorer;
}

void Character::Start() {
    UnitBase::Start();
    const CharacterManager& citizens = CharacterManager::GetInst();
    // Falls back to the child name used in Situate when the reference was not set.
    if (!coll_Target) {
        if (engine::GameObject* target = Owner()->FindChild("TargetCollider"))
            coll_Target = target->GetComponent<engine::CapsuleCollider2D>();
    }
    if (!m_pCharacterOwn) return;
    const CharacterManager::CharacterOwn& own = *m_pCharacterOwn;
    // Both maxima and both points first: the setters step the buffs, and a buff given before the
    // start (a prepare buff) activates there, so a heal must find the citizen's HP, not 0 of 0.
    m_fMaxRp = static_cast<float>(citizens.GetMaxRp(own));
    SetMaxHp(static_cast<float>(citizens.GetMaxHp(own)));
    m_fRp = std::max(0.0f, static_cast<float>(own.m_iRp));
    // The base setter only puts the HP in place. The two calls below then run the bars, triggers
    // and death check with both points known.
    UnitBase::SetHp(static_cast<float>(own.m_iHp));
    SetRp(GetRp());
    SetHp(GetHp());
    SetMoveSpeed(citizens.GetMaxSpeed(own));
    m_iItemMaxCnt = citizens.GetItemMaxCount(own);
    m_iAvoid = citizens.GetAvoid(own);
    if (engine::Skeleton* figure = GetNowSkeleton(); figure && own.m_pData) {
        citizens.SetBaseCostume(*figure, *own.m_pData);
        citizens.SetFaceCostume(*figure, *own.m_pData, "nomal");
        citizens.SetEquipItemCostume(*figure, *own.m_pData, own.m_lEquipItem);
    }
}

// ---- HP and RP ----

void Character::SetHp(float value) {
    UnitBase::SetHp(value);
    if (m_pCharacterOwn) {
        const float hp = GetHp();
        // The citizen's record holds whole points, so a living fraction is stored as 1, not as 0:
        // 0.4 becomes 1 and 7.9 becomes 7.
        m_pCharacterOwn->m_iHp = hp > 0 && hp < 1 ? 1 : static_cast<std::int32_t>(hp);
    }
    if (m_pPlayScene) m_pPlayScene->SetHpBar();
    const float max = GetMaxHp();
    // The percentage is truncated, so 59.8 of 200 HP counts as 29. A maximum of 0 counts as 0
    // percent instead of dividing by it.
    LessAddBuffs(Type::HpLessAddBuff, max > 0 ? static_cast<int>(GetHp() / max * 100) : 0, GetHp());
    UpdateBuff();
    // Tested last and read afresh, because the triggers and the buff step above may have healed
    // the explorer, or called Die through a nested SetHp. The Dead state keeps death from running
    // twice.
    if (GetHp() <= 0 && GetUnitState() != UnitState::Dead) Die();
}

void Character::SetRp(float value) {
    // Only the lower end is limited here, so callers that restore RP cap it at GetMaxRp first.
    m_fRp = value <= 0 ? 0 : value;
    if (m_pPlayScene) m_pPlayScene->SetShieldBar();
    LessAddBuffs(Type::RpLessAddBuff, m_fMaxRp > 0 ? static_cast<int>(m_fRp / m_fMaxRp * 100) : 0, m_fRp);
    UpdateBuff();
}

void Character::LessAddBuffs(BuffManager::Type type, int percent, float points) {
    for (Buff* trigger : GetBuffList(type, percent, false)) {
        // Marked as fired before its buff is added: a healing buff calls SetHp or SetRp, which
        // leads back into this method.
        trigger->m_isLock = true;
        trigger->CountBuff(1);
        // A trigger's m_fValue is the id of the row to add, not an amount: 120 adds row 120.
        if (const BuffManager::buffData* row = BuffManager::GetInst().GetBuffData(static_cast<int>(trigger->m_fValue)))
            AddBuff(*row, 0);
    }
    for (Buff* trigger : GetBuffList(type, percent, true)) {
        if (points > static_cast<float>(trigger->m_iConsumeValue)) trigger->m_isLock = false;
    }
}

// The order decides what a hit costs: the damage shield stops it outright, then the attack shield,
// then the avoid roll, and only then is HP lost. True means an action hit that went through; false
// does not mean no loss, since damage with isAction false lowers HP and returns false as well.
bool Character::SufferHp(float damage, bool isAction, bool isAvoid) {
    if (GetBuff(Type::DamageShield, 0, false)) return false;
    if (isAction) {
        if (Buff* shield = GetBuff(Type::AttackShield, 0, false)) {
            ShowUp(LanguageManager::GetInst().GetText("BATTLE_SHIELD"), static_cast<int>(MessageType::Avoid), kAvoidText,
                   kAvoidOutline);
            StartInvincible(kShieldInvincible);
            // Only a counted shield pays a use for the block; with a total of 3 it ends on the
            // third blocked hit. A timed one lasts for its time however often it is hit.
            if (shield->m_pBuffData && shield->m_pBuffData->m_iConsumeType == 3) shield->CountBuff(1);
            return false;
        }
    }
    if (isAvoid && isAvoidCheck()) {
        ShowUp(LanguageManager::GetInst().GetText("BATTLE_MISS"), static_cast<int>(MessageType::Avoid), kAvoidText,
               kAvoidOutline);
        StartInvincible(kShieldInvincible);
        return false;
    }
    SetHp(GetHp() - damage);
    if (!isAction) return false;
    ShowUp("HP -" + Shortest(damage), static_cast<int>(MessageType::Normal), kDamageText, kDamageOutline);
    // SetHp may just have run Die, and a stun would then replace the Dead state.
    if (GetHp() > 0) StartStun(kHitStun);
    return true;
}

void Character::SufferRp(float damage) {
    if (GetBuff(Type::DamageShield, 0, false)) return;
    if (m_fRp > 0) {
        // Damage beyond the remaining RP falls on HP: with 5 RP, a damage of 8 costs 3 HP and
        // leaves 0 RP. With exactly 8 RP, HP is untouched.
        if (m_fRp - damage < 0) SufferHp(damage - m_fRp, false, false);
        SetRp(m_fRp - damage);
        return;
    }
    SufferHp(damage, false, false);
}

// The roll starts at 1, so an avoid value of 0 never succeeds, while 100 or more always does.
bool Character::isAvoidCheck() const { return m_iAvoid >= engine::Random::Range(1, 100); }

// ---- Stun and invincibility ----

void Character::StartStun(float time) {
    Play("dh_damage");
    // A stun still waiting would otherwise restore the face and start invincibility in the middle
    // of the new one.
    engine::Tasks::Stop(m_hStun);
    m_hStun = StartTask(Stun(time));
}

void Character::StartInvincible(float time) {
    // The old task would otherwise clear m_isInvincible at its own end, cutting the new period
    // short.
    engine::Tasks::Stop(m_hInvincible);
    m_hInvincible = StartTask(Invincible(time));
}

engine::Task Character::Stun(float time) {
    SetFace("angry");
    SetUnitState(UnitState::Stun);
    co_await engine::Wait::Seconds(time);
    SetFace("nomal");
    // Leaving the stun is left to this call: Invincible sets the Normal state as its first step.
    StartInvincible(kAfterStun);
}

engine::Task Character::Invincible(float time) {
    // The state is set before the fade begins, because SetUnitState puts the alpha back to 1.
    SetUnitState(UnitState::Normal);
    m_isInvincible = true;
    m_pAlphaDGTween.Kill();
    SetSkeletonAlpha(1);
    if (engine::Skeleton* figure = GetNowSkeleton()) {
        m_pAlphaDGTween = engine::Tweens::Fade(figure, kBlinkAlpha, kBlinkTime)
                              .SetEase(engine::Ease::OutQuad)
                              .SetLoops(-1, engine::LoopType::Yoyo);
    }
    co_await engine::Wait::Seconds(time);
    m_isInvincible = false;
    m_pAlphaDGTween.Kill();
    SetSkeletonAlpha(1);
}

void Character::SetUnitState(UnitState state) {
    UnitBase::SetUnitState(state);
    SetSkeletonAlpha(1);
    // The shield's tint takes priority over the state colours, so it survives a stun or any other
    // state change while the flag is set.
    if (m_isDamageShield) {
        SetSkeletonColor(kShieldTint.r, kShieldTint.g, kShieldTint.b);
        return;
    }
    switch (state) {
        case UnitState::Normal:
        case UnitState::Dead:
        case UnitState::Etc: SetSkeletonColor(1, 1, 1); break;
        case UnitState::Stun:
            SetSkeletonColor(kStunTint.r, kStunTint.g, kStunTint.b);
            SetSkeletonAlpha(kStunAlpha);
            break;
        case UnitState::Dig: break;
    }
}

// ---- Death and revival ----

void Character::StopTasks() {
    // The loop goes over pointers so that the members themselves are cleared, not copies of the
    // handles.
    for (engine::TaskHandle* handle : {&m_hStun, &m_hInvincible, &m_hRevival}) {
        engine::Tasks::Stop(*handle);
        *handle = {};
    }
    // A stopped invincibility task never reaches the Kill after its wait, so the endless fade is
    // ended here.
    m_pAlphaDGTween.Kill();
}

void Character::Die() {
    AnalyticsManager::GetInst().RetentionExploreDead(MapIdText(), StageText(m_pPlayScene));
    // A pending stun or invincibility would otherwise wake after death and set the state back to
    // Normal.
    StopTasks();
    SetSkeletonAnimationLoop(false);
    SetFace("sad");
    SetUnitState(UnitState::Dead);
    StopSound("dh_snd_heartbeat");
    Play("dh_die");
    if (m_pPlayScene) {
        m_pPlayScene->CalmNowStage();
        m_pPlayScene->SetStart(false);
        m_pPlayScene->SetJoyStickShown(false);
    }
    SetColliders(false);
    StopDigging();
    SetNowSpeed(0);
    // Writes the zero speed into the body's velocity. Steer returns early for a dead unit, so the
    // walking velocity would otherwise stay.
    Move(GetMoveDir());
    if (!m_pPlayScene) return;
    // A map without a row counts as locked, which lifts the play time condition in
    // AdRevivalOffered.
    const auto map4 = MapManager::GetInst().GetMapData(kAdRevivalMap);
    const int roll = engine::Random::Range(1, 100);
    const AdManager* ads = AdManager::Instance();
    m_pPlayScene->m_isAdRevival =
        AdRevivalOffered(!map4 || map4->m_isLock, m_pPlayScene->m_fGameTimer, roll,
                         GlobalManager::GetInst().GetConstValue_Int("AD_REVIVAL_RATE"), ads && ads->isReady());
    const engine::Skeleton* figure = GetNowSkeleton();
    // The controller gets the length of the death animation plus kDeadExtra: 1.5 gives 2.5, and
    // without a figure the value is 1.
    m_pPlayScene->GameOver((figure ? figure->AnimationDuration("dead") : 0) + kDeadExtra);
}

bool Character::AdRevivalOffered(bool map4Locked, float gameTimer, int roll, int rate, bool adReady) {
    // While the map is locked the game timer does not matter; once it is open, the timer must have
    // reached kAdRevivalTime. A rate of 30 accepts rolls of 1 to 30, and a rate of 0 accepts none
    // of the rolls made in Die.
    return (map4Locked || gameTimer >= kAdRevivalTime) && roll <= rate && adReady;
}

bool Character::RevivalByBuffs() {
    if (GetUnitState() != UnitState::Dead) return false;
    Buff* hpBuff = GetBuff(Type::HpRevival, 0, false);
    Buff* rpBuff = GetBuff(Type::RpRevival, 0, false);
    if (!hpBuff && !rpBuff) return false;
    const CharacterManager& citizens = CharacterManager::GetInst();
    // The new points are only worked out here; CharacterRevival applies them after it has left the
    // Dead state.
    float hp = GetHp();
    float rp = GetRp();
    if (hpBuff) {
        const float max = m_pCharacterOwn ? static_cast<float>(citizens.GetMaxHp(*m_pCharacterOwn)) : GetMaxHp();
        // The share is taken from the citizen's own maximum and the sum is capped at the unit's:
        // from 0 HP, a value of 50 with a citizen maximum of 200 gives 100.
        hp = std::min(hp + hpBuff->m_fValue / 100 * max, GetMaxHp());
        hpBuff->CountBuff(1);
    }
    if (rpBuff) {
        const float max = m_pCharacterOwn ? static_cast<float>(citizens.GetMaxRp(*m_pCharacterOwn)) : GetMaxRp();
        rp = std::min(rp + rpBuff->m_fValue / 100 * max, GetMaxRp());
        rpBuff->CountBuff(1);
        // RP alone cannot revive: with HP still at 0, SetHp in CharacterRevival would call Die
        // again.
        if (!hpBuff) hp = kRevivalHpFloor;
    }
    // Lets the list drop a revival buff that has used its last use before the revival starts.
    UpdateBuff();
    StartRevival(hp, rp);
    return true;
}

void Character::StartRevival(float hp, float rp) {
    Play("dh_snd_rebirth");
    AnalyticsManager::GetInst().RetentionExploreRevival(MapIdText(), StageText(m_pPlayScene));
    engine::Tasks::Stop(m_hRevival);
    m_hRevival = StartTask(CharacterRevival(hp, rp));
}

engine::Task Character::CharacterRevival(float hp, float rp) {
    if (engine::ParticleSystem* effect = m_pRivival.Get()) {
        effect->Owner()->SetActive(true);
        effect->Play();
    }
    // Etc has no animation in UnitUpdate, so the revival animation is not replaced while it plays.
    // It also ends the Dead state before HP is set, so hp must be above 0 here.
    SetUnitState(UnitState::Etc);
    SetSkeletonAnimationLoop(false);
    SetHp(hp);
    SetRp(rp);
    SetColliders(true);
    SetFace("nomal");
    PlayAnimation("revival");
    const engine::Skeleton* figure = GetNowSkeleton();
    co_await engine::Wait::Seconds(figure ? figure->AnimationDuration("revival") : 0);
    if (m_pCharacterOwn && m_pCharacterOwn->m_iNamedId != 0) {
        if (const auto named = CharacterManager::GetInst().GetCitizenNamedData(m_pCharacterOwn->m_iNamedId)) {
            for (const std::int32_t id : named->m_aBuffIds) {
                const BuffManager::buffData* row = BuffManager::GetInst().GetBuffData(id);
                // Only rows marked for it return, and only when no buff of that kind is held, so
                // one that lasted through death is not doubled.
                if (row && row->m_isRevivalReAdd && !IsExistBuff(row->m_eType)) AddBuff(*row, 0);
            }
        }
    }
    // The controller is told after the animation's length has passed, not when the points return.
    if (m_pPlayScene) m_pPlayScene->RevivalStart();
}

// ---- Movement ----

void Character::Steer(engine::Vector2 joystick) {
    if (GetUnitState() == UnitState::Dead || m_isMoveLock) return;
    const bool moving = joystick.x != 0 || joystick.y != 0;
    // Set before Move, which reads the speed. A stunned explorer gets speed 0, but the direction
    // is still passed on.
    SetNowSpeed(moving && GetUnitState() != UnitState::Stun ? GetMoveSpeed() : 0);
    if (GetBuff(Type::ControllReverse, 0, false)) joystick = {-joystick.x, -joystick.y};
    Move(joystick);
}

void Character::Move(engine::Vector2 dir) {
    // The push comes from the tile found by the last UnitUpdate.
    engine::Vector2 push;
    switch (m_eTileState) {
        case TileState::AddForceDown: push = {0, -1}; break;
        case TileState::AddForceUp: push = {0, 1}; break;
        case TileState::AddForceRight: push = {1, 0}; break;
        case TileState::AddForceLeft: push = {-1, 0}; break;
        default: break;
    }
    const float speed = GetNowSpeed();
    const float step = engine::Time::FixedDeltaTime();
    if (engine::Rigidbody2D* body = GetRigidbody()) {
        // The push is added apart from the walking speed, so it also carries an explorer who
        // stands still. With a direction of 1, a speed of 100 and a step of 0.02, walking
        // contributes a velocity of 2.
        body->SetVelocity({(dir.x * speed + push.x * kTilePush) * step, (dir.y * speed + push.y * kTilePush) * step});
    }
    SetMoveDir(dir);
    HeadRotateUpdate();
}

// Both percentages are taken from the stored speed, not from each other: 100 with 30 up and 50
// down gives 100 + 30 - 50 = 80. The stored speed stays unbuffed, so repeated calls do not
// compound.
float Character::GetNowSpeed() const {
    const float s = m_fNowSpeed;
    float speed = s;
    auto* self = const_cast<Character*>(this);
    if (const Buff* up = self->GetBuff(Type::SpeedUp, 0, false)) speed += s * (up->m_fValue / 100);
    if (const Buff* down = self->GetBuff(Type::SpeedDown, 0, false)) speed -= s * (down->m_fValue / 100);
    return speed;
}

void Character::SetNowSpeed(float speed) {
    // Read before the base setter overwrites the field.
    const bool wasMoving = m_fNowSpeed != 0;
    UnitBase::SetNowSpeed(speed);
    engine::ParticleSystem* dust = m_pRunDust.Get();
    if (speed != 0) {
        if (dust && !dust->IsPlaying()) dust->Play();
        // Started once per walk: restarting the loop every step would stutter.
        if (!wasMoving) {
            if (SoundManager* sound = SoundManager::Instance()) sound->Play(kFootstep, kFootstepSource, true);
        }
    } else {
        if (dust) dust->Stop();
        if (wasMoving) StopSound(kFootstep);
    }
}

Character::TileState Character::TileOf(std::optional<int> type) {
    // Tiles without a type, and numbers outside 1 to 5, count as Normal.
    if (!type) return TileState::Normal;
    switch (*type) {
        case 1: return TileState::Safe;
        case 2: return TileState::AddForceDown;
        case 3: return TileState::AddForceUp;
        case 4: return TileState::AddForceRight;
        case 5: return TileState::AddForceLeft;
        default: return TileState::Normal;
    }
}

void Character::UnitUpdate() {
    UnitBase::UnitUpdate();
    const bool moving = GetNowSpeed() != 0;
    switch (GetUnitState()) {
        case UnitState::Normal: PlayAnimation(moving ? "run" : "idle"); break;
        case UnitState::Stun: PlayAnimation("stun"); break;
        case UnitState::Dig: PlayAnimation(moving ? "run" : "pickup"); break;
        case UnitState::Dead: PlayAnimation("dead"); break;
        case UnitState::Etc: break;
    }
    // Reset on each update, so a push ends as soon as the explorer leaves its tile or there is no
    // tilemap to ask.
    m_eTileState = TileState::Normal;
    const PlayScene_Controller::Stage* stage = m_pPlayScene ? m_pPlayScene->GetNowStage() : nullptr;
    engine::GameObject* map = stage ? stage->m_pMap.Get() : nullptr;
    const auto* group = map ? map->GetComponentInChildren<engine::TilemapGroup>(true) : nullptr;
    if (const engine::Tilemap* tiles = group ? group->Layer(0) : nullptr) {
        // The cell drawn under the explorer: its position in the layer's own space, whose grid
        // reaches beyond the stage (the layer object is moved to match).
        const engine::Vector3 at = engine::Transform::ToLocal(tiles->Owner(), engine::Transform::Of(Owner())->Position());
        const engine::Vector2 cell = tiles->CellSize();
        // Positions can be negative, where a plain cast would round toward zero: -0.3 with a cell
        // size of 1 belongs to column -1, not 0.
        const int column = static_cast<int>(std::floor(at.x / cell.x));
        const int row = static_cast<int>(std::floor(at.y / cell.y));
        if (tiles->Get(column, row) != engine::Tilemap::kEmpty) m_eTileState = TileOf(tiles->Param(column, row, "Type"));
    }
    if (GetBuff(Type::MagnetStimulant, 0, false)) UpdateMagnetItem();
}

// Keeps the head between -20 and 10 for angles from 0 to 360. Facing right, 10 gives -10, 90 gives
// -20 and 355 gives 5; facing left, where 180 is straight ahead, 170 gives -10, 185 gives 5 and
// 270 gives 10.
float Character::HeadAngle(Direction facing, float a) {
    if (facing == Direction::Right) {
        if (a >= 180) return a <= 350 ? 10 : 360 - a;
        return a >= 20 ? -20 : -a;
    }
    if (a >= 180) return a >= 190 ? 10 : a - 180;
    return a > 160 ? a - 180 : -20;
}

void Character::HeadRotateUpdate() {
    if (engine::Skeleton* figure = GetNowSkeleton()) figure->SetBoneRotation("head", HeadAngle(GetNowDirection(), GetNowAngle()));
}

void Character::MoveEnd(bool isEnd) {
    if (!m_pPlayScene) return;
    // Stays off for the whole walk; the tween's completion turns it on again.
    m_pPlayScene->m_isFixedUpdate = false;
    float x = 0, y = 0;
    if (const PlayScene_Controller::Stage* stage = m_pPlayScene->GetNowStage()) {
        if (isEnd) {
            stage->GetEndPos(x, y);
        } else {
            stage->GetStartPos(x, y);
        }
    }
    engine::Transform* self = engine::Transform::Of(Owner());
    const engine::Vector3 from = self->Position();
    if (engine::Skeleton* figure = GetNowSkeleton()) figure->SetFlipX(from.x < x);
    // Keeps UnitUpdate from choosing another animation while the tween moves the figure.
    SetUnitState(UnitState::Etc);
    PlayAnimation("run");
    // Leaves the tween as the only thing moving the body.
    if (engine::Rigidbody2D* body = GetRigidbody()) body->SetVelocity({});
    const float distance = std::hypot(x - from.x, y - from.y);
    // The explorer may be gone when the tween completes, so the callback holds a weak reference
    // and checks it.
    const engine::WeakRef<Character> me(this);
    // The duration follows the distance, which keeps the pace constant: 4 units take 2 seconds.
    engine::Tweens::Move(self, {x, y, y * kDepthPerHeight}, distance * 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLink(Owner())
        .OnComplete([me] {
            Character* unit = me.Get();
            if (!unit) return;
            unit->SetNowSpeed(0);
            unit->SetUnitState(UnitState::Normal);
            if (PlayScene_Controller* run = unit->m_pPlayScene) {
                run->m_isFixedUpdate = true;
                run->GameOver(0.5f);
            }
        });
}

void Character::UpdateMagnetItem() {
    const Buff* magnet = GetBuff(Type::MagnetStimulant, 0, false);
    if (!magnet) return;
    const engine::Vector3 at = engine::Transform::Of(Owner())->Position();
    const float step = engine::Time::FixedDeltaTime();
    // The buff's value is used as a diameter: 6 searches a radius of 3.
    for (engine::Collider2D* item : engine::Physics2D::OverlapCircle({at.x, at.y}, magnet->m_fValue * 0.5f)) {
        if (item->Tag() != kItemTag) continue;
        engine::Transform* t = engine::Transform::Of(item->Owner());
        const engine::Vector3 p = t->Position();
        const float dx = at.x - p.x, dy = at.y - p.y;
        const float length = std::hypot(dx, dy);
        // An item exactly at the explorer's position has no direction, and the division below
        // would be by zero.
        if (length == 0) continue;
        // Dividing by the length makes the pull equally strong at any distance: an offset of (3,
        // 4) becomes (0.6, 0.8). The item keeps its own depth.
        t->SetPosition({p.x + dx / length * kMagnetPull * step, p.y + dy / length * kMagnetPull * step, p.z});
    }
}

// ---- Pickups ----

void Character::GetItem(std::int32_t itemId, std::int32_t count) {
    Play("dh_getitem");
    if (!m_pPlayScene) return;
    // The item is added before the label is refreshed, so the refresh comes after the new count is
    // in.
    m_pPlayScene->AddGetItem(itemId, count);
    m_pPlayScene->SetItemCntLabel();
    m_pPlayScene->UpdateExploreInfo("+ " + ItemManager::GetInst().GetItemName(itemId),
                                    static_cast<std::int32_t>(PlayScene_ExploreInfoContent::Type::Item), itemId);
}

void Character::GetGold(std::int32_t gold) {
    Play("dh_getitem");
    if (!m_pPlayScene) return;
    m_pPlayScene->GetGold(gold);
    m_pPlayScene->UpdateExploreInfo("+ " + std::to_string(gold),
                                    static_cast<std::int32_t>(PlayScene_ExploreInfoContent::Type::Gold), 0);
}

void Character::GetRuby(std::int32_t ruby) {
    Play("dh_getitem");
    if (!m_pPlayScene) return;
    m_pPlayScene->GetRuby(ruby);
    m_pPlayScene->UpdateExploreInfo("+ " + std::to_string(ruby),
                                    static_cast<std::int32_t>(PlayScene_ExploreInfoContent::Type::Ruby), 0);
}

void Character::GetCitizen(engine::GameObject* citizen) {
    Play("dh_getitem");
    if (m_pPlayScene && citizen) m_pPlayScene->m_lGetCharacterList.emplace_back(citizen);
}

// ---- Looks ----

void Character::SetFace(std::string_view face) {
    engine::Skeleton* figure = GetNowSkeleton();
    if (figure && m_pCharacterOwn && m_pCharacterOwn->m_pData)
        CharacterManager::GetInst().SetFaceCostume(*figure, *m_pCharacterOwn->m_pData, face);
}

void Character::ShowUp(const std::string& text, int type, engine::ColorF color, engine::ColorF outline) {
    if (!m_pPlayScene) return;
    m_pPlayScene->ShowUpStringEffect(engine::Transform::Of(Owner()), {0, 1.2f, 0}, {0.5f, 0.5f, 1},
                                     {text, static_cast<MessageType>(type)}, color, outline);
}

void Character::SetColliders(bool enabled) {
    if (auto* body = GetComponent<engine::CapsuleCollider2D>()) body->SetEnabled(enabled);
    if (engine::CapsuleCollider2D* target = coll_Target.Get()) target->SetEnabled(enabled);
}

void Character::PlayAnimation(std::string_view name) {
    engine::Skeleton* figure = GetNowSkeleton();
    // UnitUpdate asks for an animation on each update, so one already playing must be left alone
    // or it would keep starting over.
    if (!figure || figure->Animation(0) == name) return;
    // With skeleton data present, a name without a positive length is skipped and the current
    // animation goes on.
    if (figure->Data() && figure->AnimationDuration(name) <= 0) return;
    SetSkeletonAnimation(std::string(name));
}
