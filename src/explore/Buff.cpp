/*
 * Carries one buff through activation, ticks, uses and end, and turns its kind into changes on the
 * owner. UpdateBuff activates on the first step and then counts time for timed rows, while
 * CountBuff spends uses; both arrive at EndBuff, whose end step runs once. Activation, use and end
 * have effects only for an owner that is a Character; the tick also has a monster branch. Kinds
 * without a case here, such as HpPlusUp, act by being looked up through GetBuff.
 */
#include "explore/Buff.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/Character.h"
#include "explore/PlayScene_BuffListContent.h"
#include "explore/PlayScene_Controller.h"
#include "explore/UnitBase.h"
#include "model/StageManager.h"

namespace {

using Type = BuffManager::Type;

constexpr int kInstant = 1;
constexpr int kTimed = 2;
constexpr float kTick = 1;
constexpr float kTargetOffsetY = 0.08f;
constexpr engine::ColorF kPoisonText{0.973f, 0, 0, 1};
constexpr engine::ColorF kPoisonOutline{0.176f, 0, 0, 1};

// Seconds of pollution drain as points: value x drain / drain time of the current stage (0 with a
// warning when the stage row has no drain time).
float DrainSeconds(const Character& explorer, float value) {
    const PlayScene_Controller* run = explorer.m_pPlayScene;
    const StageManager::StageData* stage = run ? StageManager::GetInst().GetStageById(run->NowStageId()) : nullptr;
    // Keeps a zero drain time out of the division below. With a value of 10, a drain of 6 and a
    // drain time of 3, the result is 10 x 6 / 3 = 20 points.
    if (!stage || stage->m_fSufferDamageTime <= 0) {
        engine::Log::Warning("a restoring buff found no stage drain to measure by; it restores nothing");
        return 0;
    }
    return value * stage->m_fSufferDamage / stage->m_fSufferDamageTime;
}

void SetTargetScale(Character& explorer, float s) {
    // Both settings are absolute, so a call with 1 undoes any earlier scale.
    engine::Transform::Of(explorer.Owner())->SetLocalScale(engine::Vector3{s, s, 1});
    if (engine::CapsuleCollider2D* target = explorer.coll_Target.Get()) target->SetOffset({0, kTargetOffsetY * s});
}

void ShowShield(Character& explorer, bool shown) {
    if (engine::GameObject* shield = explorer.m_pShieldObj.Get()) shield->SetActive(shown);
}

}  // namespace

// Total and value are copied so they can change for this buff alone; EndCharacterBuff zeroes
// m_fValue without touching the row.
Buff::Buff(const BuffManager::buffData* data, UnitBase* owner) : m_pBuffData(data), m_pUnitBase(owner) {
    if (data) {
        m_iConsumeValue = data->m_iConsumeValue;
        m_fValue = data->m_fValue;
    }
}

Character* Buff::Explorer() const { return dynamic_cast<Character*>(m_pUnitBase.Get()); }

bool Buff::ConditionCheck(int value) const {
    if (!m_pBuffData || m_pBuffData->m_iConditionValue == -1) return true;
    const Type type = m_pBuffData->m_eType;
    // A condition of 30 passes for 30 and below and fails for 31.
    if (type == Type::HpLessAddBuff || type == Type::RpLessAddBuff) return m_pBuffData->m_iConditionValue >= value;
    return false;
}

void Buff::UpdateBuff(float delta) {
    if (!m_isActive) {
        m_fBuffTimer = 0;
        m_fNowConsumeValue = 0;
        ActiveBuff();
        if (ConsumeType() == kInstant) EndBuff();
    }
    // A timed row with a total of 0 leaves here too, so it neither ends nor ticks.
    if (ConsumeType() != kTimed || m_iConsumeValue <= 0) return;
    // Ending does not return, so a tick due on the same step still runs. With a total of 3 and
    // steps of 0.5, ticks fall on steps 3, 5 and 7, and step 7 is also the end.
    if (m_fNowConsumeValue >= static_cast<float>(m_iConsumeValue)) EndBuff();
    if (m_fBuffTimer >= kTick) {
        // Time beyond the tick is dropped, so one long step gives a single tick.
        m_fBuffTimer = 0;
        if (Character* explorer = Explorer()) {
            SecondUpdateCharacterBuff(*explorer);
        } else if (UnitBase* unit = m_pUnitBase.Get()) {
            SecondUpdateMonsterBuff(*unit);
        }
    }
    m_fNowConsumeValue += delta;
    m_fBuffTimer += delta;
}

void Buff::ActiveBuff() {
    // Set before the step runs: a heal calls SetHp, which calls the owner's UpdateBuff, and a buff
    // still marked inactive there could activate again.
    m_isActive = true;
    if (Character* explorer = Explorer()) ActiveCharacterBuff(*explorer);
}

void Buff::EndBuff() {
    if (m_isEnd) return;
    m_isEnd = true;
    if (Character* explorer = Explorer()) EndCharacterBuff(*explorer);
}

void Buff::CountBuff(float value) {
    if (m_iConsumeValue == 0) return;
    m_fNowConsumeValue += value;
    // Comes after the spending, so the sprite matches the uses left, and before EndBuff hides the
    // shield.
    if (Character* explorer = Explorer()) CountUpdateCharacterBuff(*explorer);
    if (m_fNowConsumeValue >= static_cast<float>(m_iConsumeValue)) EndBuff();
    if (engine::GameObject* row = m_pBuffUiObj.Get()) {
        if (auto* content = row->GetComponent<PlayScene_BuffListContent>()) {
            content->ValueUpdate();
            content->SliderUpdate();
        }
    }
}

const char* Buff::ShieldSprite(int total, float spent) {
    // Spent uses are truncated: a total of 3 with 1.9 spent leaves 3 - 1 = 2.
    const int left = total - static_cast<int>(spent);
    if (total == 0 || left > 2) return "ingame_buff_df3";
    if (left == 2) return "ingame_buff_df2";
    if (left == 1) return "ingame_buff_df1";
    return "";
}

// ---- The explorer's steps ----

void Buff::ActiveCharacterBuff(Character& explorer) {
    switch (GetType()) {
        case Type::HpPlus: {
            float heal = DrainSeconds(explorer, m_fValue);
            // The bonus is a percentage of the heal: 20 points with a value of 50 become 30.
            if (const Buff* up = explorer.GetBuff(Type::HpPlusUp, 0, false)) heal += heal * (up->m_fValue / 100);
            const float hp = explorer.GetHp() + heal;
            explorer.SetHp(hp >= explorer.GetMaxHp() ? explorer.GetMaxHp() : hp);
            break;
        }
        case Type::RpPlus: {
            float restore = DrainSeconds(explorer, m_fValue);
            if (const Buff* up = explorer.GetBuff(Type::RpPlusUp, 0, false)) restore += restore * (up->m_fValue / 100);
            const float rp = explorer.GetRp() + restore;
            explorer.SetRp(rp >= explorer.GetMaxRp() ? explorer.GetMaxRp() : rp);
            break;
        }
        case Type::HpMinus: {
            // Bypasses SufferHp, so neither shields nor the avoid roll apply, and reaching 0 leads
            // to Die through SetHp.
            const float hp = explorer.GetHp() - m_fValue;
            explorer.SetHp(hp <= 0 ? 0 : hp);
            break;
        }
        case Type::RpMinus: explorer.SetRp(std::max(0.0f, explorer.GetRp() - m_fValue)); break;
        case Type::Stun: explorer.StartStun(m_fValue); break;
        case Type::AttackShield: {
            ShowShield(explorer, true);
            CountUpdateCharacterBuff(explorer);
            break;
        }
        case Type::Small: SetTargetScale(explorer, m_fValue / 100); break;
        case Type::DamageShield:
            // The flag changes before SetUnitState, which reads it to choose the tint; the end
            // step keeps the same order.
            explorer.m_isDamageShield = true;
            explorer.SetUnitState(UnitBase::UnitState::Normal);
            break;
        default: break;
    }
}

void Buff::EndCharacterBuff(Character& explorer) {
    switch (GetType()) {
        case Type::PollutionStimulant:
            // Cleared before the controller is told, so a reader of this buff during that call
            // finds 0.
            m_fValue = 0;
            if (PlayScene_Controller* run = explorer.m_pPlayScene) run->PollutionDrainChanged();
            break;
        case Type::AttackShield: ShowShield(explorer, false); break;
        case Type::Small: SetTargetScale(explorer, 1); break;
        case Type::DamageShield:
            explorer.m_isDamageShield = false;
            explorer.SetUnitState(UnitBase::UnitState::Normal);
            break;
        default: break;
    }
}

void Buff::SecondUpdateCharacterBuff(Character& explorer) {
    if (GetType() != Type::Poison) return;
    // Whole points keep loss and text equal: 7.9 takes 7 and shows "HP -7". The false flags below
    // skip the attack shield, the avoid roll and the stun.
    const int damage = static_cast<int>(m_fValue);
    explorer.SufferHp(static_cast<float>(damage), false, false);
    explorer.ShowUpText("HP -" + std::to_string(damage), PlayScene_Controller::ShowUpMessageType::Normal, kPoisonText,
                        kPoisonOutline);
}

void Buff::CountUpdateCharacterBuff(Character& explorer) {
    if (GetType() != Type::AttackShield) return;
    engine::GameObject* shield = explorer.m_pShieldObj.Get();
    auto* sprite = shield ? shield->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    const std::string name = ShieldSprite(m_iConsumeValue, m_fNowConsumeValue);
    if (sprite && !name.empty()) sprite->SetSprite(name);
}

void Buff::SecondUpdateMonsterBuff(UnitBase& monster) {
    if (GetType() == Type::Poison) monster.SufferBuffHp(static_cast<float>(static_cast<int>(m_fValue)));
}
