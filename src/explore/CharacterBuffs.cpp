// The explorer's buff operations: lookups with the pop-up, adding with the merge, refuse and
// accrue rules, the HUD row and debuff icon, buff packs.
#include <memory>
#include <string>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "explore/Character.h"
#include "explore/PlayScene_BuffListContent.h"

namespace {

// These three values are codes read from the buff rows: the first is compared with the consume
// type, the other two with the accrue type.
constexpr int kInstant = 1;
constexpr int kRefused = 3;
constexpr int kAccrued = 2;
constexpr float kPopUpScale = 0.6f;
constexpr float kPopUpIn = 0.2f;
constexpr float kPopUpHold = 1.5f;
constexpr float kPopUpOutlineWidth = 0.04f;

// The row pointer is tested first because the type is read through it; a buff without a row
// matches nothing.
bool Matches(const Buff& buff, BuffManager::Type type, int conditionValue, bool isLock) {
    return buff.m_pBuffData && buff.m_pBuffData->m_eType == type && buff.ConditionCheck(conditionValue) &&
           buff.m_isLock == isLock;
}

// Reads the row without a null test, so it may be called only on a buff that Matches has accepted.
bool PopsUp(const Buff& buff, bool isLock) { return !isLock && buff.m_pBuffData->m_isActiveEffectShow; }

}  // namespace

// The pointer returned is borrowed: the explorer's list keeps ownership, so it must not outlive
// the buff's place there. Asking is not free of effects, since an unlocked match can start the
// pop-up.
Buff* Character::GetBuff(BuffManager::Type type, int conditionValue, bool isLock) {
    for (const auto& buff : m_lBuffList) {
        if (!Matches(*buff, type, conditionValue, isLock)) continue;
        if (PopsUp(*buff, isLock)) ActiveBuffEffect(*buff->m_pBuffData);
        return buff.get();
    }
    return nullptr;
}

std::vector<Buff*> Character::GetBuffList(BuffManager::Type type, int conditionValue, bool isLock) {
    std::vector<Buff*> found;
    for (const auto& buff : m_lBuffList) {
        if (!Matches(*buff, type, conditionValue, isLock)) continue;
        // With several matches the pop-up restarts for each one, so the last one to show it in
        // list order is the one that stays visible.
        if (PopsUp(*buff, isLock)) ActiveBuffEffect(*buff->m_pBuffData);
        found.push_back(buff.get());
    }
    return found;
}

// The buff keeps the row's address, not a copy, so the row must outlive it. A merge returns before
// the code that adds a HUD row and debuff icon, so neither is duplicated; changeValue counts only
// for a newly appended buff.
void Character::AddBuff(const BuffManager::buffData& row, float changeValue) {
    if (!row.m_isValueAccrue) {
        // An ended buff only waits to be dropped: a new one does not vanish into it.
        for (const auto& held : m_lBuffList) {
            // Instant buffs are passed over as well, so they never absorb a new row.
            if (held->GetType() != row.m_eType || held->ConsumeType() == kInstant || held->m_isEnd) continue;
            // The refusal is read from the row already held, while the accrual below is decided by
            // the incoming row.
            if (held->m_pBuffData->m_iConsumeAccrueType == kRefused) return;
            // Saved before the fields are overwritten, as accrual needs the old amount. With 3
            // left and a new row of 5, accrue type 2 gives 8 and other types give 5.
            const int total = held->m_iConsumeValue;
            held->m_pBuffData = &row;
            held->m_isActive = false;
            if (row.m_iConsumeValue == 0) {
                held->m_iConsumeValue = 0;
            } else {
                held->m_iConsumeValue = row.m_iConsumeAccrueType == kAccrued ? total + row.m_iConsumeValue : row.m_iConsumeValue;
            }
            held->m_fValue = row.m_fValue;
            if (engine::GameObject* shown = held->m_pBuffUiObj.Get()) {
                // The HUD row already exists, so it is initialised again with the changed buff
                // instead of adding a second one.
                if (auto* content = shown->GetComponent<PlayScene_BuffListContent>()) content->Init(held);
            }
            return;
        }
    }
    auto buff = std::make_shared<Buff>(&row, this);
    buff->m_fValue = changeValue != 0 ? changeValue : row.m_fValue;
    const bool instant = row.m_iConsumeType == kInstant;
    if (m_pPlayScene) {
        // The HUD gets the shared pointer itself, and the buff remembers its HUD object so that a
        // later merge can refresh it.
        if (!instant) buff->m_pBuffUiObj = m_pPlayScene->AddBuffRow(buff);
        m_pPlayScene->RepositionBuffGrid();
    }
    if (!instant && row.m_isDebuff) AddDebuffIcon(row);
    // Moving empties the local pointer, so this has to stay after its last use.
    m_lBuffList.push_back(std::move(buff));
}

// A buff that was just merged has its active flag cleared, so it does not count here until it is
// activated again.
bool Character::IsExistBuff(BuffManager::Type type) const {
    for (const auto& buff : m_lBuffList) {
        if (buff->GetType() == type && buff->m_isActive && !buff->m_isEnd) return true;
    }
    return false;
}

void Character::ActiveBuffEffect(const BuffManager::buffData& row) {
    // The running sequence is killed before anything else; otherwise its closing callback could
    // hide the pop-up while the new text is showing.
    m_pActiveBuffSeq.Kill();
    m_pActiveBuffSeq = {};
    engine::GameObject* popUp = m_pActiveBuff.Get();
    if (!popUp) return;
    popUp->SetActive(true);
    engine::Transform* at = engine::Transform::Of(popUp);
    // Starts from zero so that a restart in mid-animation grows from the beginning again.
    at->SetLocalScale(engine::Vector3{0, 0, 1});
    if (engine::GameObject* label = popUp->FindChild("TextMesh")) {
        if (auto* text = label->GetComponent<engine::TextMesh>()) {
            text->SetText(LanguageManager::GetInst().GetText("BUFF_NAME_" + std::to_string(row.m_iId)));
            text->SetColor(Character::kPopUpText);
            text->SetOutline(kPopUpOutlineWidth, Character::kPopUpOutline);
        }
    }
    if (engine::GameObject* img = popUp->FindChild("Img")) {
        if (auto* sprite = img->GetComponent<engine::SpriteRenderer>()) sprite->SetSprite("ingame_buff_item_" + row.m_strResName);
    }
    // The callback holds a weak reference, so it does nothing if the pop-up object is gone by the
    // time it runs, 1.9 seconds after the start.
    const engine::WeakRef<engine::GameObject> shown(popUp);
    m_pActiveBuffSeq = engine::Tweens::Sequence()
                           .Append(engine::Tweens::ScaleTo(at, engine::Vector3{kPopUpScale, kPopUpScale, 1}, kPopUpIn))
                           .AppendInterval(kPopUpHold)
                           .Append(engine::Tweens::ScaleTo(at, engine::Vector3{0, 0, 1}, kPopUpIn))
                           .AppendCallback([shown] {
                               if (engine::GameObject* o = shown.Get()) o->SetActive(false);
                           })
                           .SetLink(popUp);
}

void Character::GetBuffPack(std::int32_t packId) {
    const BuffManager& buffs = BuffManager::GetInst();
    const BuffManager::BuffSetData* pack = buffs.GetBuffPackData(packId);
    if (!pack) {
        engine::Log::Warning("buff pack " + std::to_string(packId) + " has no row: nothing given");
        return;
    }
    ShowUpText(LanguageManager::GetInst().GetText("BUFF_PACK_" + std::to_string(packId)),
               PlayScene_Controller::ShowUpMessageType::Buff, kPackText, kPackOutline);
    for (const std::int32_t id : pack->m_aBuffIds) {
        const BuffManager::buffData* row = buffs.GetBuffData(id);
        if (!row) {
            engine::Log::Warning("buff pack " + std::to_string(packId) + " names buff " + std::to_string(id) +
                                 ", which has no row: skipped");
            continue;
        }
        // Passing 0 makes a newly added buff take the value of its own row.
        AddBuff(*row, 0);
    }
}

void Character::ShowUpText(const std::string& text, PlayScene_Controller::ShowUpMessageType type, engine::ColorF color,
                           engine::ColorF outline) {
    ShowUp(text, static_cast<int>(type), color, outline);
}

// Goes through GetBuffList, so locked buffs are left out and a call may trigger the pop-up.
float Character::PollutionStimulantSum() {
    float sum = 0;
    for (const Buff* buff : GetBuffList(BuffManager::Type::PollutionStimulant, 0, false)) sum += buff->m_fValue;
    return sum;
}

float Character::ReducedPollutionDrain(float drain) {
    // The percentages add up rather than compound: a drain of 10 with values 30 and 20 becomes 5,
    // and a sum of 120 would give -2, which is returned as 0.
    const float reduced = drain - drain * PollutionStimulantSum() / 100;
    return reduced < 0 ? 0 : reduced;
}
