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

    const BuffManager::buffData* m_pBuffData = nullptr;
    bool m_isEnd = false;
    // Its row in the run HUD's buff list, or none.
    engine::WeakRef<engine::GameObject> m_pBuffUiObj;
    float m_fValue = 0;
    float m_fNowConsumeValue = 0;
    int m_iConsumeValue = 0;
};
