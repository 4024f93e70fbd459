/*
 * Moves the bot after the explorer and fires at monsters on a charge timer. Init must come first,
 * as it supplies the explorer, the data row and the damage that the other methods read; without a
 * row the bot follows but does not shoot. A physics step moves the bot and then, in a started run,
 * advances the timer, redraws the bar and looks for a target. DetectionRangeCheck leaves its
 * choice in m_pTarget, which MissileFire reads, so the check has to run before the shot.
 */
#include "explore/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/GlobalManager.h"
#include "data/ResourcesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "explore/Character.h"
#include "explore/MissileObj.h"
#include "explore/MissileVolley.h"
#include "explore/Monster.h"
#include "explore/PlaneMath.h"
#include "explore/PlayScene_Controller.h"
#include "model/MissileManager.h"

namespace {

constexpr std::string_view kRun = "run";
constexpr std::string_view kIdle = "idle";
constexpr std::string_view kFill = "Fill";
constexpr engine::Vector3 kRangePos{0, 0.12f, 0};
constexpr engine::Vector3 kBarPos{0.3f, 0.3f, -1};
constexpr engine::Vector3 kBarScale{0.5f, 0.5f, 1};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void Bot::Awake() {
    if (engine::GameObject* figure = Owner()->FindChild("SkeletonAnim")) m_pSkeletonAnim = figure->GetComponent<engine::Skeleton>();
    if (engine::GameObject* range = Owner()->FindChild(kAttackRange)) m_pAttackRange = range->GetComponent<engine::SpriteRenderer>();
}

void Bot::OnEnable() { m_pRigidbody = GetComponent<engine::Rigidbody2D>(); }

void Bot::Init(Character* character, std::int64_t serial) {
    m_pChar = character;
    const ItemManager& items = ItemManager::GetInst();
    m_pBotData = items.GetBotItemDataByItemId(serial);
    botDamage = items.GetBotDamage(serial, nullptr, m_pBotData);
    m_fAttackTimer = m_pBotData ? m_pBotData->m_fAttackDelay : 0;
    if (engine::SpriteRenderer* range = m_pAttackRange.Get()) {
        engine::Transform* t = engine::Transform::Of(range->Owner());
        const float detect = m_pBotData ? m_pBotData->m_fDetectRagne : 0;
        const engine::Vector3 s = t->LocalScale();
        // This multiplies the template's scale, so Init must run once per bot: a second call would
        // apply the range again. With no row the circle shrinks to nothing.
        t->SetLocalScale({s.x * detect, s.y * detect, s.z});
        t->SetLocalPosition(kRangePos);
        // Just the sprite is switched off; its object is left alone, as MissileFire launches from
        // it.
        range->SetEnabled(false);
    }
    if (const auto bar = ResourcesManager::GetInst().GetBotResources(kProgressBar)) {
        engine::GameObject* copy = engine::GameObject::Instantiate(bar->Root(), Owner());
        engine::Transform* t = engine::Transform::Of(copy);
        t->SetLocalPosition(kBarPos);
        t->SetLocalScale(kBarScale);
        if (engine::GameObject* fill = copy->FindChild(kFill)) m_pAttackProgress = fill->GetComponent<engine::SpriteRenderer>();
    }
    AttackProgressUpdate();
}

float Bot::FollowSpeed(float distance, float explorerSpeed, float defaultSpeed) {
    // At distance 0.25 the bot moves at half the explorer's speed and at 0.5 at all of it, so it
    // stops when the explorer does; past 0.5 it runs at the default speed even if the explorer
    // stands still.
    return distance > kNear ? defaultSpeed : explorerSpeed * Clamp01(distance * 2);
}

float Bot::EffectiveDelay() const {
    float delay = m_pBotData ? m_pBotData->m_fAttackDelay : 0;
    if (Character* explorer = m_pChar.Get()) {
        for (const Buff* buff : explorer->GetBuffList(BuffManager::Type::AttackDelay, 0, false)) delay -= buff->m_fValue;
    }
    return std::max(delay, kMinDelay);
}

void Bot::FixedUpdate() {
    Follow();
    const PlayScene_Controller* run = PlayScene_Controller::Instance;
    if (!run || !run->IsStart() || !m_pBotData) return;
    Charge();
}

void Bot::Follow() {
    Character* explorer = m_pChar.Get();
    if (!explorer) return;
    engine::Transform* t = engine::Transform::Of(Owner());
    const engine::Vector3 self = t->Position();
    const engine::Vector3 goal = engine::Transform::Of(explorer->Owner())->Position();
    const engine::Vector3 d{goal.x - self.x, goal.y - self.y, goal.z - self.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // On the same spot the direction stays zero instead of dividing by zero, and the facing below
    // is left as it was.
    const engine::Vector2 n = length > 0 ? engine::Vector2{d.x / length, d.y / length} : engine::Vector2{};
    characterDistance = engine::Vector2::Distance({self.x, self.y}, {goal.x, goal.y});
    const float speed = FollowSpeed(characterDistance, explorer->GetNowSpeed(),
                                    static_cast<float>(GlobalManager::GetInst().GetConstValue_Int("DEFAULT_SPEED")));
    if (engine::Rigidbody2D* body = m_pRigidbody.Get()) body->SetVelocity(n * (speed * engine::Time::FixedDeltaTime()));
    if (engine::Skeleton* figure = m_pSkeletonAnim.Get()) {
        const std::string_view look = speed != 0 ? kRun : kIdle;
        if (figure->Animation(0) != look) figure->SetAnimation(0, look, true);
        if (n != engine::Vector2{}) {
            float a = std::atan2(n.y, n.x) * 57.29578f;
            if (a < 0) a += 360;
            // The unflipped art suits angles from 90 up to but not including 270: heading right
            // (0) flips, heading left (180) does not, and straight down arrives as -90, becomes
            // 270 and flips.
            figure->SetFlipX(!(a >= 90 && a < 270));
        }
    }
    // Depth follows height, so a bot at y 5 gets z 0.5, whatever z it had before.
    m_vPetPos = {self.x, self.y, self.y * 0.1f};
    t->SetPosition(m_vPetPos);
}

void Bot::Charge() {
    const float delay = m_pBotData->m_fAttackDelay;
    const float effective = EffectiveDelay();
    m_fAttackTimer += engine::Time::FixedDeltaTime();
    // A full charge is held at the row's delay until a target turns up. With a delay of 2 and
    // buffs of 0.5, the timer jumps to 2 on reaching 1.5 and is put back to 2 on each further
    // step.
    if (m_fAttackTimer >= effective) m_fAttackTimer = delay;
    AttackProgressUpdate();
    // The range check stands first so that m_pTarget is renewed on each charging step, even before
    // the charge is full.
    if (DetectionRangeCheck() && m_fAttackTimer >= effective) {
        m_fAttackTimer = 0;
        MissileFire();
    }
}

void Bot::AttackProgressUpdate() {
    engine::SpriteRenderer* bar = m_pAttackProgress.Get();
    if (!bar || !m_pBotData) return;
    float less = 0;
    if (Character* explorer = m_pChar.Get()) {
        if (const Buff* first = explorer->GetBuff(BuffManager::Type::AttackDelay, 0, false)) less = first->m_fValue;
    }
    // The lower limit keeps the divisor above zero. A timer of 0.75 against a delay of 2 less 0.5
    // fills half the bar.
    bar->SetFillAmount(Clamp01(m_fAttackTimer / std::clamp(m_pBotData->m_fAttackDelay - less, kMinDelay, kMaxDelay)));
}

bool Bot::DetectionRangeCheck() {
    // Cleared first, so an old target does not survive a search that finds none.
    m_pTarget = {};
    if (!m_pBotData) return false;
    const engine::Vector2 self = Position();
    float nearest = std::numeric_limits<float>::infinity();
    // The range is a diameter: a value of 6 searches 3 units around the bot.
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircle(self, m_pBotData->m_fDetectRagne * 0.5f)) {
        if (collider->Tag() != Monster::kBodyTag) continue;
        engine::GameObject* monster = collider->Owner();
        const engine::Vector3 at = engine::Transform::Of(monster)->Position();
        if (WallCheck({at.x, at.y})) continue;
        const float distance = engine::Vector2::Distance(self, MissileObj::AimPoint(*monster));
        if (distance <= nearest) {
            nearest = distance;
            m_pTarget = monster;
        }
    }
    return static_cast<bool>(m_pTarget);
}

bool Bot::WallCheck(engine::Vector2 target) const {
    return engine::Physics2D::RaycastAny(Position(), target,
                                         [](const engine::Collider2D& c) { return c.Tag() == Monster::kWallTag; },
                                         engine::Physics2D::Among::Still);
}

void Bot::MissileFire() {
    engine::GameObject* target = m_pTarget.Get();
    if (!target || !m_pBotData) return;
    const MissileManager::MissileData* row = MissileManager::GetInst().GetMissileData(m_pBotData->m_iMissileId);
    const engine::Vector2 dir = plane::Normalized(MissileObj::AimPoint(*target) - Position());
    engine::SpriteRenderer* range = m_pAttackRange.Get();
    // A bot without the range sprite launches from its own object.
    engine::GameObject* source = range ? range->Owner() : Owner();
    StartTask(MissileVolley::MissileFire(true, row, source, target, dir, botDamage));
}

engine::Vector2 Bot::Position() const {
    const engine::Vector3 p = engine::Transform::Of(Owner())->Position();
    return {p.x, p.y};
}
