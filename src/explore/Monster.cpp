/*
 * Runs a monster from its data rows: standing by, noticing the explorer, moving, shooting,
 * touching and carrying buffs. Start copies the monster and move rows into fields; after that
 * UnitUpdate advances the timers and the StandBy/Detect state, while Move turns the current speed
 * and direction into the body's velocity. Both paths share the state, speed and direction fields,
 * which contacts and the delay tasks also change. Shots and splatters leave through two functions
 * installed from outside, so these have to be set before a monster can fire or pollute. Jumps are
 * spread over several delay tasks that switch the body, speed and unit state in turn.
 */
#include "explore/Monster.h"

#include <algorithm>
#include <cmath>

#include "data/GameState.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "explore/Character.h"
#include "explore/PlayScene_Controller.h"

namespace {

constexpr std::string_view kIdle = "idle";
constexpr std::string_view kRun = "run";
constexpr std::string_view kDead = "dead";
constexpr std::string_view kAttack = "attack";
constexpr std::string_view kJump = "jump";
constexpr engine::ColorF kRed{1, 0, 0, 1};

enum DelayKind { kAppear = 0, kStandby = 1, kDisappear = 2 };

// The installed functions are shared by all monsters. Clearing them also resets warnedVolley, so
// the warning about dropped shots can be given once more.
struct Seams {
    Monster::VolleyTask volley;
    Monster::SplatterMaker splatter;
    bool warnedVolley = false;
};

Seams& TheSeams() {
    static Seams seams;
    return seams;
}

void ClearSeams() { TheSeams() = {}; }

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A zero or non-finite vector gives the zero vector instead of a division by zero, so two units on
// the same spot yield no direction.
engine::Vector2 Normalized(engine::Vector2 v) {
    const float length = Length(v);
    if (length == 0 || !std::isfinite(length)) return {};
    return {v.x / length, v.y / length};
}

// Positive angles turn counterclockwise: (1, 0) by 90 degrees becomes (0, 1).
engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
    const float r = degrees / UnitBase::kRadToDeg;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Returns the first row with the id, or null. The pointer leads into the manager's own list, so it
// holds only while that list is left unchanged.
const MonsterManager::MonsterMoveData* MoveRow(std::int32_t id) {
    for (const auto& row : MonsterManager::GetInst().m_lMonsterMoveDataList) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

engine::Vector2 WorldXY(const engine::GameObject* object) {
    const engine::Vector3 at = engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position();
    return {at.x, at.y};
}

engine::GameObject* MakeLabel(engine::GameObject* parent, std::string_view name, std::string_view text,
                              engine::Vector3 at, float scale) {
    engine::GameObject* label = engine::GameObject::Create(name, parent);
    label->SetLayer(parent->Layer());
    engine::Transform* t = engine::Transform::Of(label);
    t->SetLocalPosition(at);
    t->SetLocalScale({scale, scale, 1});
    auto* mesh = label->AddComponent<engine::TextMesh>();
    mesh->SetText(std::string(text));
    mesh->SetColor(kRed);
    mesh->SetOutline(0.05f, engine::ColorF{0, 0, 0, 1});
    return label;
}

}  // namespace

void Monster::SetVolleyTask(VolleyTask task) {
    GameState::TrackRegistry(&ClearSeams);
    TheSeams().volley = std::move(task);
}

void Monster::SetSplatterMaker(SplatterMaker maker) {
    GameState::TrackRegistry(&ClearSeams);
    TheSeams().splatter = std::move(maker);
}

// ---- Set-up ----

void Monster::Start() {
    // Defence monsters skip the whole set-up but still pass the check in UnitUpdate, so code
    // reached from there has to cope with a null m_pMonsterData.
    if (isDefenceMonster) return;
    UnitBase::Start();
    m_fPollutionTimer = 0;
    m_pHpProgress = Owner()->FindChild("ProgressBar");
    m_pMonsterData = MonsterManager::GetInst().GetMonsterData(m_iId);
    if (!m_pMonsterData) engine::Log::Warning("monster " + std::to_string(m_iId) + " has no monster row");
    const MonsterManager::MonsterMoveData* move = m_pMonsterData ? MoveRow(m_pMonsterData->m_iMoveId) : nullptr;
    if (m_pMonsterData && !move)
        engine::Log::Warning("monster " + std::to_string(m_iId) + " has no move row " + std::to_string(m_pMonsterData->m_iMoveId));
    if (move) {
        m_eStandByMove = static_cast<StandByMove>(move->standByMove);
        m_eStandByAction = static_cast<Action>(move->standByAction);
        m_isDetection = move->isDetection;
        m_fDetectionRange = move->detectionRange;
        m_fDetectionkStopRange = move->detectionStopRange;
        m_eDetectionAfterMove = static_cast<DetectionAfterMove>(move->detectionAfterMove);
        m_eDetectionAfterAction = static_cast<Action>(move->detectionAfterAction);
        m_eCollisionAction = static_cast<CollisionAction>(move->collisionAction);
        m_isPollutionMove = move->isPollutionMove;
    }
    // The row's splatterDistance is used as a time here: PollutionMove compares it with summed
    // seconds.
    m_fPollutionTime = m_isPollutionMove ? move->splatterDistance : 0;
    m_pSplatterData = m_isPollutionMove ? SplatterData::Load(move->splatterData) : nullptr;
    patternIndex = 0;
    // Without a monster row the type is None, which keeps SetPattern, where the row is read
    // unchecked, from being called. Index and type are set first because SetPattern uses both to
    // choose the following pattern.
    patternType = m_pMonsterData ? static_cast<PatternType>(m_pMonsterData->m_iPatternType) : PatternType::None;
    if (patternType != PatternType::None) SetPattern(0);
    const float hp = m_pMonsterData ? static_cast<float>(m_pMonsterData->m_iHp) : 0;
    SetMaxHp(hp);
    m_fHp = hp;  // the full HP; a row of HP 0 dies at its first hit
    // The move speed has to be in place before StandBy is entered, since SetMonsterState copies it
    // into the current speed.
    SetMoveSpeed(m_pMonsterData ? m_pMonsterData->m_iSpeed : 0);
    SetMonsterState(MonsterState::StandBy);
    SetHpBar();
    MakeLabels();
    isAddExp = false;
}

void Monster::MakeLabels() {
    engine::GameObject* owner = Owner();
    if (m_isBoss) MakeLabel(owner, "Boss", "Boss", {0, 0, -1}, 0.85f);
    engine::Vector3 grid;
    if (engine::GameObject* debuffs = m_pDebuffGrid.Get()) grid = engine::Transform::Of(debuffs)->LocalPosition();
    // The icon mirrors the debuff grid across the monster's middle: a grid at x 0.5 puts it at x
    // -0.5, at the same height. It starts hidden, and MonsterStateUpdate shows it while the
    // monster is in Detect.
    engine::GameObject* icon = MakeLabel(owner, "DetectIcon", "!", {-grid.x, grid.y, -5}, 0.75f);
    icon->SetActive(false);
    m_pTargetDetect = icon;
}

// ---- States ----

void Monster::SetMonsterState(MonsterState state) {
    m_eMonsterState = state;
    // Each entry into StandBy sets the speed and draws a new direction, so a monster that loses
    // the explorer does not resume its old path. The matching work for Detect is in
    // StartDetectAfterMove.
    if (state != MonsterState::StandBy) return;
    switch (m_eStandByMove) {
        case StandByMove::Stop: SetNowSpeed(0); break;
        case StandByMove::FreeMove:
            SetNowSpeed(GetMoveSpeed());
            SetMoveDir(SubUtill::GetRandomMoveDir());
            break;
        case StandByMove::StraightMove:
            SetNowSpeed(GetMoveSpeed());
            SetMoveDir(GetRandomStraightDir());
            break;
        case StandByMove::DiagonalMove:
            SetNowSpeed(GetMoveSpeed());
            SetMoveDir(GetRandomDiagonalDir());
            break;
        default: break;
    }
}

engine::Vector2 Monster::GetRandomStraightDir() {
    static constexpr engine::Vector2 kDirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return kDirs[engine::Random::Range(0, 4)];
}

// The result has length 1, for example about (-0.71, 0.71) for 135 degrees.
engine::Vector2 Monster::GetRandomDiagonalDir() {
    static constexpr float kAngles[] = {45, 135, 225, 315};
    return Rotated({1, 0}, kAngles[engine::Random::Range(0, 4)]);
}

// ---- Movement ----

void Monster::Move(engine::Vector2) {
    // The detection move runs in the Normal state, or in Etc while a jump is under way. In other
    // cases, such as the attack animation after landing, SetVelocity alone runs, so knockback and
    // the current speed still apply.
    const UnitState unit = GetUnitState();
    if ((unit == UnitState::Normal || (unit == UnitState::Etc && m_isJumping)) && m_eMonsterState == MonsterState::Detect) {
        DetectAfterMove();
        return;
    }
    SetVelocity();
}

void Monster::SetVelocity() {
    const float step = engine::Time::FixedDeltaTime();
    engine::Vector2 velocity;
    // Knockback replaces walking instead of adding to it. Its power shrinks by a fixed factor per
    // call, and once it reaches kKnockbackEnd the next call walks again.
    if (m_isKnockBack) {
        velocity = {m_vKnockbackDir.x * m_fKnockbackPower * step, m_vKnockbackDir.y * m_fKnockbackPower * step};
        m_fKnockbackPower *= kKnockbackDecay;
        if (m_fKnockbackPower <= kKnockbackEnd) m_isKnockBack = false;
    } else {
        const float now = GetNowSpeed();
        float slow = 0;
        // The buff's value is a percentage: speed 100 with a SpeedDown of 30 leaves 70. Values
        // above 100 are cut off at zero below, so that a slowed monster cannot walk backwards.
        if (const Buff* down = GetBuff(BuffManager::Type::SpeedDown, 0, false)) slow = now * down->m_fValue / 100;
        const float speed = std::max(0.0f, now - slow) * step;
        velocity = {m_vMoveDir.x * speed, m_vMoveDir.y * speed};
    }
    if (engine::Rigidbody2D* body = GetRigidbody()) body->SetVelocity(velocity);
}

// A new push overwrites one still running. The direction is not normalized here, so its length
// scales the push.
void Monster::StartKnockback(engine::Vector2 dir, float power) {
    m_isKnockBack = true;
    m_vKnockbackDir = dir;
    m_fKnockbackPower = power;
}

void Monster::DetectAfterMove() {
    switch (m_eDetectionAfterMove) {
        case DetectionAfterMove::KeepStandByMove:
        case DetectionAfterMove::Rush:
        case DetectionAfterMove::Stop: SetVelocity(); break;
        case DetectionAfterMove::Trace: {
            engine::Vector2 at;
            // Trace aims anew at each call. When there is no explorer, the last direction is kept.
            if (ExplorerPosition(at)) {
                const engine::Vector2 self = Position();
                SetMoveDir(Normalized({at.x - self.x, at.y - self.y}));
            }
            SetVelocity();
            break;
        }
        case DetectionAfterMove::Jump: {
            SetVelocity();
            const engine::Vector2 self = Position();
            // Adds the distance covered since the previous call. With a target 3 away and 1.2
            // covered per step, the sums run 1.2, 2.4, 3.6 and the monster lands at the third. The
            // target distance was measured at take-off, so an explorer who moves is not followed.
            m_fAccrueDistance += Length({self.x - m_fStartPos.x, self.y - m_fStartPos.y});
            m_fStartPos = self;
            if (m_isJumping && m_fTagetDistance <= m_fAccrueDistance) {
                // Cleared first, so that Move stops coming here while the unit stays in Etc for
                // the attack animation.
                m_isJumping = false;
                SetUnitState(UnitState::Etc);
                PlayOnce(kAttack);
                SetNowSpeed(0);
                const float attack = AnimationLength(kAttack);
                // With an animation of 0.8 s and an attack delay of 2 s, the body and the Normal
                // state return after 0.8 s and StandBy follows after 2.8 s.
                StartAppearDelay(attack);
                StartStandbyDelay(attack + (m_pMonsterData ? m_pMonsterData->m_fLongAttackDelay : 0));
            }
            break;
        }
        default: break;  // Dig: no move
    }
}

void Monster::StartDetectAfterMove() {
    engine::Vector2 at;
    const bool seen = ExplorerPosition(at);
    const engine::Vector2 self = Position();
    switch (m_eDetectionAfterMove) {
        case DetectionAfterMove::KeepStandByMove:
        case DetectionAfterMove::Trace: SetNowSpeed(GetMoveSpeed()); break;
        case DetectionAfterMove::Rush:
            // The rush is aimed once, at double speed; DetectAfterMove then keeps the line without
            // aiming again, until CollisionCheck ends it.
            SetNowSpeed(2 * GetMoveSpeed());
            if (seen) SetMoveDir(Normalized({at.x - self.x, at.y - self.y}));
            break;
        case DetectionAfterMove::Stop: SetNowSpeed(0); break;
        case DetectionAfterMove::Jump: {
            m_isJumping = true;
            // The monster stands still while the jump animation plays. The disappear delay started
            // below gives it its speed, and the covered distance begins to grow from there.
            SetNowSpeed(0);
            if (seen) {
                const engine::Vector3 from = engine::Transform::Of(Owner())->Position();
                // Read without a check because seen is true only when both the scene and m_pChar
                // exist.
                const engine::Vector3 to = engine::Transform::Of(m_pPlayScene->m_pChar->Owner())->Position();
                const engine::Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
                const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
                // Divided by the length in three dimensions, so a gap in depth shortens the flat
                // direction: an offset of (3, 0, 4) hands (0.6, 0) to SetMoveDir. The distance to
                // cover, taken below, is the flat one, here 3.
                if (length > 0) SetMoveDir({d.x / length, d.y / length});
                m_fTagetDistance = Length({at.x - self.x, at.y - self.y});
            }
            SetUnitState(UnitState::Etc);
            PlayOnce(kJump);
            m_fAccrueDistance = 0;
            m_fStartPos = self;
            StartDisAppearDelay(AnimationLength(kJump));
            break;
        }
        default: break;
    }
}

// ---- The step's work ----

void Monster::UnitUpdate() {
    if (!m_pMonsterData && !isDefenceMonster) return;  // not set up
    UnitBase::UnitUpdate();
    engine::Skeleton* figure = GetNowSkeleton();
    // Sets the animation only when it differs from the current one, as setting it at every step
    // would keep restarting it.
    const auto show = [figure, this](std::string_view name) {
        if (figure && figure->Animation(0) != name) SetSkeletonAnimation(std::string(name));
    };
    if (GetUnitState() == UnitState::Dead) {
        show(kDead);
    } else if (GetUnitState() == UnitState::Normal) {
        // Etc has no branch here, so the jump and attack animations started by PlayOnce are not
        // replaced by run or idle.
        show(GetNowSpeed() != 0 ? kRun : kIdle);
    }
    if (GetUnitState() != UnitState::Dead) {
        if (m_isPollutionMove) PollutionMove();
        MonsterStateUpdate();
    }
    if (engine::GameObject* bar = m_pHpProgress.Get(); bar && bar->ActiveSelf()) {
        m_fHpProgressShowTimer += engine::Time::FixedDeltaTime();
        if (m_fHpProgressShowTimer > m_fHpProgressShowTime) bar->SetActive(false);
    }
}

void Monster::PollutionMove() {
    m_fPollutionTimer += engine::Time::FixedDeltaTime();
    if (m_fPollutionTimer < m_fPollutionTime) return;
    // Restarted before the checks below, so a splatter that cannot be made is skipped for this
    // interval, not retried at the next step.
    m_fPollutionTimer = 0;
    const Seams& seams = TheSeams();
    if (!seams.splatter || !m_pPlayScene || !m_pSplatterData) return;
    const PlayScene_Controller::Stage* stage = m_pPlayScene->GetNowStage();
    seams.splatter(*m_pSplatterData, Position(), stage ? stage->m_pMap.Get() : nullptr,
                   m_pMonsterData ? m_pMonsterData->m_iPollutionDamage : 0);
}

void Monster::MonsterStateUpdate() {
    const float delay = m_pMonsterData ? m_pMonsterData->m_fLongAttackDelay : 0;
    // Capped at the delay, so waiting longer stores no extra shots: with a delay of 2 the timer
    // stops at 2 until ActionCheck fires and sets it to 0.
    m_fAttackTimer = std::min(m_fAttackTimer + engine::Time::FixedDeltaTime(), delay);
    const bool started = m_pPlayScene && m_pPlayScene->IsStart();
    engine::GameObject* icon = m_pTargetDetect.Get();
    if (m_eMonsterState == MonsterState::Detect) {
        if (icon) icon->SetActive(true);
        // These three moves lose the explorer by distance. A rush ends on a collision instead, and
        // a jump through its standby delay.
        switch (m_eDetectionAfterMove) {
            case DetectionAfterMove::KeepStandByMove:
            case DetectionAfterMove::Trace:
            case DetectionAfterMove::Stop: DetectionStopRangeCheck(); break;
            default: break;
        }
        // If the range check has just returned the monster to StandBy, this step still uses the
        // detection action; the stand-by action and the hidden icon follow at the next step.
        if (started) {
            ActionCheck(m_eDetectionAfterAction);
            PatternUpdate();
        }
        return;
    }
    if (icon) icon->SetActive(false);
    if (m_isDetection) DetectionRangeCheck();
    if (started) ActionCheck(m_eStandByAction);
}

void Monster::DetectionRangeCheck() {
    if (!m_pPlayScene || !m_pPlayScene->IsStart()) return;
    engine::Vector2 target;
    if (!ExplorerTarget(target)) return;
    const engine::Vector2 self = Position();
    // The range is a diameter: a value of 6 notices the explorer at a distance of 3 or less. The
    // wall ray is cast only after this cheaper test has passed.
    if (Length({target.x - self.x, target.y - self.y}) > m_fDetectionRange * 0.5f) return;
    if (WallCheck()) return;
    m_eMonsterState = MonsterState::Detect;
    StartDetectAfterMove();
}

void Monster::DetectionStopRangeCheck() {
    engine::Vector2 at;
    if (!ExplorerPosition(at)) return;
    const engine::Vector2 self = Position();
    // Also a diameter, so 10 lets go at a distance of 5 or more. A stop range no larger than the
    // detection range can make the monster flip between the two states. Walls play no part in
    // losing the explorer.
    if (Length({at.x - self.x, at.y - self.y}) >= m_fDetectionkStopRange * 0.5f) SetMonsterState(MonsterState::StandBy);
}

bool Monster::WallCheck() const {
    engine::Vector2 target;
    if (!ExplorerTarget(target)) return false;
    // Just colliders with the wall tag block the view; boxes and other bodies in between do not.
    return engine::Physics2D::RaycastAny(Position(), target,
                                         [](const engine::Collider2D& c) { return c.Tag() == kWallTag; },
                                         engine::Physics2D::Among::Still, &m_wallMemo);
}

// ---- Shots ----

void Monster::ActionCheck(Action action) {
    const float delay = m_pMonsterData ? m_pMonsterData->m_fLongAttackDelay : 0;
    if (m_fAttackTimer < delay) return;
    engine::Vector2 dir;
    switch (action) {
        case Action::TargetFire:
            // Returns before the timer is reset, so with no explorer to aim at the shot stays
            // ready for a later step.
            if (!TargetFireDir(dir)) return;
            break;
        case Action::RandomFire: dir = SubUtill::GetRandomMoveDir(); break;
        case Action::LeftFire: dir = {-1, 0}; break;
        case Action::RightFire: dir = {1, 0}; break;
        case Action::BottomFire: dir = {0, -1}; break;
        case Action::TopFire: dir = {0, 1}; break;
        default: return;  // None keeps the timer full; unknown actions do nothing
    }
    MissileFire(dir, MissileManager::GetInst().GetMissileData(m_pMonsterData ? m_pMonsterData->m_iLongAttackMissileId : 0));
    m_fAttackTimer = 0;
}

// Aims from this monster's target collider to the explorer's by adding both offsets, each taken as
// zero if its collider is missing. Returns false only when there is no explorer; dir is then left
// as it was. If both points coincide, it returns true with a zero direction.
bool Monster::TargetFireDir(engine::Vector2& dir) const {
    engine::Vector2 at;
    if (!ExplorerPosition(at)) return false;
    const Character* explorer = m_pPlayScene->GetExplorer();
    const engine::CapsuleCollider2D* aim = explorer ? explorer->coll_Target.Get() : nullptr;
    const engine::CapsuleCollider2D* own = m_pTargetCollider.Get();
    const engine::Vector2 a = aim ? aim->Offset() : engine::Vector2{};
    const engine::Vector2 b = own ? own->Offset() : engine::Vector2{};
    const engine::Vector2 self = Position();
    dir = Normalized({at.x + a.x - self.x - b.x, at.y + a.y - self.y - b.y});
    return true;
}

void Monster::MissileFire(engine::Vector2 dir, const MissileManager::MissileData* missile) {
    Seams& seams = TheSeams();
    if (!seams.volley) {
        // Warned once for all monsters, since a missing function would otherwise log at every
        // shot.
        if (!seams.warnedVolley) engine::Log::Warning("monster shots are not built: shot dropped");
        seams.warnedVolley = true;
        return;
    }
    Volley volley;
    volley.missile = missile;
    volley.source = Owner();
    volley.destination = m_pPlayScene && m_pPlayScene->m_pChar ? m_pPlayScene->m_pChar->Owner() : nullptr;
    volley.dir = dir;
    volley.damage = m_pMonsterData ? m_pMonsterData->m_iLongAttackDamage : 0;
    // Started as a task of this monster, so the volleys are tied to the object that fires them.
    StartTask(seams.volley(volley));
}

// Needs m_pMonsterData to be set. Loads the pattern at index, draws how long it lasts and stores
// in patternIndex the one to follow, not the current one. In sequence with 3 ids, SetPattern(0)
// leaves 1, the next call leaves 2 and the one after that 0.
void Monster::SetPattern(int index) {
    const std::vector<std::int32_t>& ids = m_pMonsterData->m_aPatternId;
    if (ids.empty()) return;
    const int length = static_cast<int>(ids.size());
    index = std::clamp(index, 0, length - 1);
    currentMissileData = MissileManager::GetInst().GetMissileData(ids[static_cast<std::size_t>(index)]);
    patternEndTime = currentMissileData ? engine::Random::Range(currentMissileData->minTime, currentMissileData->maxTime) : 0;
    patternTimer = 0;
    if (patternType == PatternType::Random) {
        patternIndex = engine::Random::Range(0, length);
    } else {
        patternIndex = (patternIndex + 1) % length;
    }
}

void Monster::PatternUpdate() {
    if (patternType == PatternType::None || !m_pMonsterData) return;
    patternTimer += engine::Time::FixedDeltaTime();
    // The shot comes at the end of a pattern's time, not at its start. This timer is separate from
    // m_fAttackTimer, so a pattern shot and an action shot can leave in the same step. It runs
    // only in Detect and keeps its value during StandBy.
    if (patternEndTime > patternTimer) return;
    engine::Vector2 dir;
    if (TargetFireDir(dir)) MissileFire(dir, currentMissileData);
    SetPattern(patternIndex);
}

// ---- Contacts ----

void Monster::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const std::string& tag = collision.otherCollider ? collision.otherCollider->Tag() : std::string();
    if (tag == kExplorerTag) {
        // Handled as a lasting contact, so the first touch already hurts.
        OnCollisionStay2D(collision);
        return;
    }
    CollisionCheck(collision);
}

void Monster::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (!collision.otherCollider || collision.otherCollider->Tag() != kExplorerTag) return;
    if (!m_pPlayScene || !m_pPlayScene->IsStart() || !m_pMonsterData) return;
    Character* explorer = m_pPlayScene->GetExplorer();
    // The monster has no contact timer of its own: between hits, just the explorer's invincibility
    // and unit state hold back the damage.
    if (!explorer || explorer->m_isInvincible) return;
    const UnitState state = explorer->GetUnitState();
    if (state != UnitState::Normal && state != UnitState::Dig) return;
    CharacterSufferDamage(m_pMonsterData->m_iCollisionDamage);
}

void Monster::CharacterSufferDamage(std::int32_t damage) {
    Character* explorer = m_pPlayScene->GetExplorer();
    // Reflects a percentage of the damage, with the fraction dropped: 25 percent of 10 is 2.5 and
    // costs the monster 2. The caller has to make sure that the scene and the explorer exist.
    if (const Buff* reflection = explorer->GetBuff(BuffManager::Type::DamageReflection, 0, false))
        SufferHp(static_cast<std::int32_t>(reflection->m_fValue / 100 * static_cast<float>(damage)), true);
    explorer->SufferHp(static_cast<float>(damage), true, true);
    // The reflected damage may already have killed the monster, so the state is tested again
    // before the suicide. The flag is set ahead of SetHp so that whatever SetHp sets off can read
    // it.
    if (m_eCollisionAction == CollisionAction::Suicide && GetUnitState() != UnitState::Dead) {
        m_isSuicide = true;
        SetHp(0);
    }
}

void Monster::CollisionCheck(const engine::Collision2D& collision) {
    const std::string& tag = collision.otherCollider ? collision.otherCollider->Tag() : std::string();
    // The contact count is tested because the first contact is read right below.
    if ((tag != kBodyTag && tag != kWallTag && tag != kBoxTag) || collision.contactCount < 1) return;
    const engine::Vector2 normal = collision.contacts[0].normal;
    if (m_eMonsterState == MonsterState::Detect) {
        if (m_eDetectionAfterMove == DetectionAfterMove::Rush) {
            // Hitting an obstacle ends a rush. The monster has to notice the explorer again before
            // it can start another.
            SetMonsterState(MonsterState::StandBy);
        } else if (m_eDetectionAfterMove == DetectionAfterMove::KeepStandByMove) {
            ReflectionMove(normal, engine::Random::Range(0, 2));
        }
        return;
    }
    switch (m_eStandByMove) {
        case StandByMove::FreeMove: ReflectionMove(normal, engine::Random::Range(0, 2)); break;
        case StandByMove::StraightMove:
        case StandByMove::DiagonalMove: ReflectionMove(normal, 1); break;
        default: break;
    }
}

// Type 1 turns straight back and type 0 mirrors the direction on the surface: (0.6, -0.8) against
// a normal of (0, 1) becomes (0.6, 0.8). A normal pointing the opposite way gives the same result.
// Any other type leaves a zero direction.
void Monster::ReflectionMove(engine::Vector2 normal, int type) {
    const engine::Vector2 d = GetMoveDir();
    engine::Vector2 out;
    if (type == 1) {
        out = {-d.x, -d.y};
    } else if (type == 0) {
        const float dot = d.x * normal.x + d.y * normal.y;
        out = {d.x - 2 * dot * normal.x, d.y - 2 * dot * normal.y};
    }
    SetMoveDir(Normalized(out));
    UpdateDirection();
}

// ---- Delays ----

void Monster::StartAppearDelay(float seconds) {
    // Stops the pending delay of the same kind first, so that an older one cannot fire in the
    // middle of a newer jump. The other two starters do the same with their own handles.
    engine::Tasks::Stop(m_hAppear);
    m_hAppear = StartTask(Delay(seconds, kAppear));
}

void Monster::StartStandbyDelay(float seconds) {
    engine::Tasks::Stop(m_hStandby);
    m_hStandby = StartTask(Delay(seconds, kStandby));
}

void Monster::StartDisAppearDelay(float seconds) {
    engine::Tasks::Stop(m_hDisappear);
    m_hDisappear = StartTask(Delay(seconds, kDisappear));
}

engine::Task Monster::Delay(float seconds, int kind) {
    co_await engine::Wait::Seconds(seconds);
    switch (kind) {
        case kDisappear:
            // End of the jump animation: the body's collider goes off for the flight, and the
            // speed set here is what carries the monster towards its target.
            SetBodyEnabled(false);
            SetNowSpeed(GetMoveSpeed());
            break;
        case kAppear:
            SetUnitState(UnitState::Normal);
            // PlayOnce played the attack animation without looping, so looping is turned on again
            // for run and idle.
            SetSkeletonAnimationLoop(true);
            SetBodyEnabled(true);
            break;
        default: SetMonsterState(MonsterState::StandBy); break;
    }
}

// ---- Buffs ----

Buff* Monster::GetBuff(BuffManager::Type type, int conditionValue, bool isLock) {
    for (const auto& buff : m_lBuffList) {
        const BuffManager::buffData* row = buff->m_pBuffData;
        // The lock state must match exactly, so false finds unlocked buffs and does not mean
        // either kind. The list keeps ownership; the returned pointer is good only while the buff
        // stays in it.
        if (row && row->m_eType == type && buff->ConditionCheck(conditionValue) && buff->m_isLock == isLock) return buff.get();
    }
    return nullptr;
}

// Uses the same test as GetBuff, but collects every match in list order. A change to one condition
// belongs in both.
std::vector<Buff*> Monster::GetBuffList(BuffManager::Type type, int conditionValue, bool isLock) {
    std::vector<Buff*> found;
    for (const auto& buff : m_lBuffList) {
        const BuffManager::buffData* row = buff->m_pBuffData;
        if (row && row->m_eType == type && buff->ConditionCheck(conditionValue) && buff->m_isLock == isLock)
            found.push_back(buff.get());
    }
    return found;
}

void Monster::AddBuff(const BuffManager::buffData& row, float changeValue) {
    // A row that does not accrue by value renews a buff of the same type if it can. An accruing
    // row goes straight to adding a separate buff.
    if (!row.m_isValueAccrue) {
        for (const auto& buff : m_lBuffList) {
            const BuffManager::buffData* old = buff->m_pBuffData;
            // Buffs of consume type 1 are passed over, so they are not renewed and a new one is
            // added beside them.
            if (!old || old->m_eType != row.m_eType || old->m_iConsumeType == 1) continue;
            // An old buff with accrue type 3 blocks the new row entirely: neither its value nor
            // its duration changes.
            if (old->m_iConsumeAccrueType == 3) return;
            // Taken anew: its next step activates it again from 0 spent, with what was left of it
            // added for an accruing row.
            const int remaining = std::max(0, buff->m_iConsumeValue - static_cast<int>(buff->m_fNowConsumeValue));
            // The address of the row is kept, so the row must outlive the buff. A renewed buff
            // takes the row's value and ignores changeValue, which counts only for a new buff.
            buff->m_pBuffData = &row;
            buff->m_fValue = row.m_fValue;
            if (row.m_iConsumeValue == 0) {
                buff->m_iConsumeValue = 0;
            } else if (row.m_iConsumeAccrueType == 2) {
                // With 10 to spend, 4 spent and a new row of 10, the buff gets 6 + 10 = 16. Under
                // other accrue types it would get just the new 10.
                buff->m_iConsumeValue = remaining + row.m_iConsumeValue;
            } else {
                buff->m_iConsumeValue = row.m_iConsumeValue;
            }
            buff->m_fNowConsumeValue = 0;
            buff->m_isActive = false;
            buff->m_isEnd = false;
            return;
        }
    }
    auto buff = std::make_shared<Buff>(&row, this);
    buff->m_fValue = changeValue != 0 ? changeValue : row.m_fValue;
    if (row.m_isDebuff && row.m_iConsumeType != 1) AddDebuffIcon(row);
    m_lBuffList.push_back(std::move(buff));
}

void Monster::SufferBuffHp(float damage) {
    // The fraction is dropped, so a damage of 2.9 takes 2 and one below 1 takes nothing.
    if (GetUnitState() != UnitState::Dead) SufferHp(static_cast<std::int32_t>(damage), false);
}

// ---- HP bar ----

void Monster::ShowStartHpBar() {
    if (GetUnitState() == UnitState::Dead) return;
    if (engine::GameObject* bar = m_pHpProgress.Get()) bar->SetActive(true);
    // Restarts the countdown in UnitUpdate, so repeated calls keep the bar visible.
    m_fHpProgressShowTimer = 0;
}

void Monster::SetHpBar() {
    engine::GameObject* bar = m_pHpProgress.Get();
    engine::GameObject* fill = bar ? bar->FindChild("Fill") : nullptr;
    auto* sprite = fill ? fill->GetComponent<engine::SpriteRenderer>() : nullptr;
    // 30 of 120 HP fills a quarter of the bar. A maximum of 0 shows an empty bar instead of
    // dividing by zero.
    if (sprite) sprite->SetFillAmount(GetMaxHp() > 0 ? GetHp() / GetMaxHp() : 0);
}

// ---- Helpers ----

void Monster::SetBodyEnabled(bool enabled) {
    if (auto* body = GetComponent<engine::CapsuleCollider2D>()) body->SetEnabled(enabled);
}

float Monster::AnimationLength(std::string_view name) const {
    const engine::Skeleton* figure = GetNowSkeleton();
    // Without a figure the length is 0, so the jump's delays add no animation time but still run
    // their steps.
    return figure ? figure->AnimationDuration(name) : 0;
}

void Monster::PlayOnce(std::string_view name) {
    if (engine::Skeleton* figure = GetNowSkeleton()) figure->SetAnimation(0, name, false);
}

engine::Vector2 Monster::Position() const { return WorldXY(Owner()); }

// Gives the position of the explorer's object, without any collider offset. On false, at is left
// untouched, so callers test the result before using it.
bool Monster::ExplorerPosition(engine::Vector2& at) const {
    const UnitBase* explorer = m_pPlayScene ? m_pPlayScene->m_pChar.Get() : nullptr;
    if (!explorer) return false;
    at = WorldXY(explorer->Owner());
    return true;
}

// Prefers the centre of the explorer's target collider and falls back to the object's position if
// the collider is missing. The offset is added as it is, without the scale or rotation of its
// object.
bool Monster::ExplorerTarget(engine::Vector2& at) const {
    const Character* explorer = m_pPlayScene ? m_pPlayScene->GetExplorer() : nullptr;
    if (!explorer) return ExplorerPosition(at);
    const engine::CapsuleCollider2D* target = explorer->coll_Target.Get();
    if (!target) return ExplorerPosition(at);
    const engine::Vector2 o = target->Offset();
    const engine::Vector2 p = WorldXY(target->Owner());
    at = {p.x + o.x, p.y + o.y};
    return true;
}
