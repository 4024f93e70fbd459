#pragma once
// One buff held by a unit of a run, made from a buffs row: instant (consume type 1: activates and
// ends at once), timed (2: runs for m_iConsumeValue seconds with a tick every second) or counted
// (3: ends after m_iConsumeValue uses); a total of 0 never ends. The owner's buff list
// (UnitBase::UpdateBuff) steps it once a frame and drops it once it has ended (m_isEnd). What a
// kind does on activation, tick, use and end depends on the owner: the explorer's steps act on
// the Character, a monster's only tick (poison, through UnitBase::SufferBuffHp).
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "model/BuffManager.h"

class Character;
class UnitBase;

class Buff {
public:
    // A buff of the row, not yet active, with the row's total and value.
    Buff(const BuffManager::buffData* data, UnitBase* owner = nullptr);
    virtual ~Buff() = default;

    // One step of delta seconds: the activation when not yet active (an instant row ends at once);
    // then, for a timed row with a total, the end once the spent time reaches it, the one-second
    // tick and the time spent.
    virtual void UpdateBuff(float delta);
    // Marks it active and runs the owner's activation step.
    void ActiveBuff();
    // Marks it ended and runs the owner's end step, once.
    void EndBuff();
    // A counted use: nothing for an unlimited buff; else spent += value, the explorer's count step,
    // the end once spent reaches the total, and its HUD row redrawn.
    virtual void CountBuff(float value);
    // True for a row whose condition is -1; for the low-HP and low-RP triggers, when the
    // condition is at least value.
    bool ConditionCheck(int value) const;
    BuffManager::Type GetType() const { return m_pBuffData ? m_pBuffData->m_eType : BuffManager::Type{}; }
    // Consume type of its row (0 without one).
    int ConsumeType() const { return m_pBuffData ? m_pBuffData->m_iConsumeType : 0; }
    UnitBase* GetUnit() const { return m_pUnitBase.Get(); }

    // The explorer's steps.
    void ActiveCharacterBuff(Character& explorer);
    void EndCharacterBuff(Character& explorer);
    void SecondUpdateCharacterBuff(Character& explorer);
    void CountUpdateCharacterBuff(Character& explorer);
    // A monster's tick.
    void SecondUpdateMonsterBuff(UnitBase& monster);
    // The shield sprite for the uses left: "ingame_buff_df3" while unlimited or more than 2 are
    // left, "ingame_buff_df2" and "ingame_buff_df1" for 2 and 1; empty (unchanged) for none.
    static const char* ShieldSprite(int total, float spent);

    // Its row in the run HUD's buff list, or none (instant buffs and monsters' buffs).
    engine::WeakRef<engine::GameObject> m_pBuffUiObj;
    // Replaced when a copy merges into it.
    const BuffManager::buffData* m_pBuffData = nullptr;
    // Total seconds or uses; 0 unlimited.
    int m_iConsumeValue = 0;
    // Seconds elapsed or uses spent.
    float m_fNowConsumeValue = 0;
    float m_fValue = 0;
    bool m_isActive = false;
    bool m_isEnd = false;
    // A trigger buff that has fired.
    bool m_isLock = false;
    // Seconds since the last tick.
    float m_fBuffTimer = 0;
    engine::WeakRef<UnitBase> m_pUnitBase;
    // The frame of its last step (the list steps a buff once a frame).
    std::uint64_t m_iSteppedFrame = 0;

private:
    Character* Explorer() const;
};
