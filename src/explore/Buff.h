#pragma once
// One buff held by a unit of a run, made from a buffs row. What a buff of each kind does over its
// life belongs to the buff kinds; the unit's buff list steps it with UpdateBuff once a frame and
// drops it once it has ended (m_isEnd).
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "model/BuffManager.h"

class Buff {
public:
    explicit Buff(const BuffManager::buffData* data) : m_pBuffData(data) {}
    virtual ~Buff() = default;

    // Steps the buff by delta seconds; may mark it ended.
    virtual void UpdateBuff(float delta) { (void)delta; }
    // True for a row whose condition is -1; for the low-HP and low-RP triggers, when the
    // condition is at least value.
    bool ConditionCheck(int value) const {
        if (!m_pBuffData || m_pBuffData->m_iConditionValue == -1) return true;
        const BuffManager::Type type = m_pBuffData->m_eType;
        if (type == BuffManager::Type::HpLessAddBuff || type == BuffManager::Type::RpLessAddBuff)
            return m_pBuffData->m_iConditionValue >= value;
        return false;
    }
    // A counted use: nothing for an unlimited buff; spent reaching the total ends it.
    virtual void CountBuff(float value) {
        if (m_iConsumeValue == 0) return;
        m_fNowConsumeValue += value;
        if (m_fNowConsumeValue >= static_cast<float>(m_iConsumeValue)) m_isEnd = true;
    }

    const BuffManager::buffData* m_pBuffData = nullptr;
    bool m_isEnd = false;
    // A trigger buff that has fired.
    bool m_isLock = false;
    // Its row in the run HUD's buff list, or none.
    engine::WeakRef<engine::GameObject> m_pBuffUiObj;
    float m_fValue = 0;
    float m_fNowConsumeValue = 0;
    int m_iConsumeValue = 0;
};
