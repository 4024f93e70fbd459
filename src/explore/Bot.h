#pragma once
// The explorer's bot: follows the explorer (at "DEFAULT_SPEED" beyond 0.5, slowing with the
// explorer's own speed as it closes in), charges its attack over its row's delay less the
// explorer's AttackDelay buffs (at least 0.1 s) while the run clock goes, and fires its row's
// missile at the nearest monster it sees (no wall, "Untagged", between) within half its
// detection range. It never takes damage.
//
// The template "Bot/Bot_<resName>": the root carries Bot and a kinematic Rigidbody; children
// "SkeletonAnim" ("idle", "run"; the art faces left) and "AttackRange" (the hidden range circle,
// a sprite, also the missiles' launch point). Init adds the charge bar, a copy of
// "Bot/Bot_ProgressBar" whose child "Fill" is a sprite filled by the charge.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "model/ItemManager.h"

class Character;

class Bot : public engine::Cloneable<Bot> {
public:
    static constexpr std::string_view kAttackRange = "AttackRange";
    static constexpr std::string_view kProgressBar = "ProgressBar";
    static constexpr float kNear = 0.5f;
    static constexpr float kMinDelay = 0.1f;
    static constexpr float kMaxDelay = 10;

    // The explorer to follow and the worn bot item's serial: its row, its damage with the bot's
    // level, the first shot ready at once, the range circle sized and hidden, the charge bar.
    void Init(Character* character, std::int64_t serial);
    // The charge bar: timer / (delay less the first AttackDelay buff, within 0.1..10), within 0..1.
    void AttackProgressUpdate();
    // The nearest visible monster in range becomes m_pTarget (a later one at the same distance
    // wins); whether there is one.
    bool DetectionRangeCheck();
    // A wall between the bot and the point.
    bool WallCheck(engine::Vector2 target) const;
    // The row's missile at m_pTarget, as a task of the bot, from the range circle.
    void MissileFire();

    // The follow speed at distance d from an explorer running at explorerSpeed.
    static float FollowSpeed(float distance, float explorerSpeed, float defaultSpeed);
    // The row's delay less every AttackDelay buff of the explorer, at least 0.1.
    float EffectiveDelay() const;

    const ItemManager::ItemBotData* m_pBotData = nullptr;
    engine::WeakRef<engine::Skeleton> m_pSkeletonAnim;
    engine::WeakRef<Character> m_pChar;
    engine::Vector3 m_vPetPos;
    engine::WeakRef<engine::Rigidbody2D> m_pRigidbody;
    engine::WeakRef<engine::GameObject> m_pTarget;
    float m_fAttackTimer = 0;
    engine::WeakRef<engine::SpriteRenderer> m_pAttackProgress;
    engine::WeakRef<engine::SpriteRenderer> m_pAttackRange;
    std::int32_t botDamage = 0;
    float characterDistance = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    // Follows, and while the run clock goes charges and shoots.
    void FixedUpdate() override;

private:
    void Follow();
    void Charge();
    engine::Vector2 Position() const;
};
