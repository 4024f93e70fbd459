#pragma once
// The buff tables of runs: the buff kinds, the buff packs that pickups, boxes and ad boxes hand
// out, and the prepare buffs bought before a run with the count the player owns of each.
#include <cstdint>
#include <string>
#include <vector>

#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"

class BuffManager : public SingleInstance<BuffManager> {
public:
    // What a buff does; the same numbers name the buffs of prepare buffs and rewards.
    enum class Type : std::int32_t {
        HpPlus = 1,
        RpPlus = 2,
        PollutionStimulant = 3,
        FocusStimulant = 4,
        MagnetStimulant = 5,
        HpMinus = 6,
        RpMinus = 7,
        SpeedUp = 8,
        SpeedDown = 9,
        ControllReverse = 10,
        Stun = 11,
        AttackUp = 12,
        AttackSpeed = 13,
        AttackDelay = 14,
        AttackShield = 15,
        MissileMoveType = 16,
        MissilePlusCnt = 17,
        MissileBuffType = 18,
        Poison = 19,
        Knockback = 20,
        ExplosionRange = 21,
        Small = 22,
        HpRevival = 23,
        RpRevival = 24,
        HpPlusUp = 25,
        RpPlusUp = 26,
        DamageReflection = 27,
        DamageShield = 28,
        HpLessAddBuff = 29,
        RpLessAddBuff = 30,
        RescueHpPlusRate = 31,
        RescueRpPlusRate = 32,
        RescueExpPlusRate = 33,
        OpenBoxExpPlusRate = 34,
    };

    // One buff kind ("buffs").
    struct buffData {
        std::int32_t m_iId = 0;
        Type m_eType{};
        std::int32_t m_iConditionValue = 0;  // -1 always; else the HP or RP percent of a trigger
        std::int32_t m_iConsumeType = 0;     // 1 instant, 2 timed, 3 counted
        std::int32_t m_iConsumeValue = 0;    // seconds or uses; 0 unlimited
        std::int32_t m_iConsumeAccrueType = 0;
        float m_fValue = 0;
        bool m_isValueAccrue = false;
        bool m_isDebuff = false;
        bool m_isGetEffectShow = false;
        bool m_isActiveEffectShow = false;
        std::string m_strResName;
        bool m_isRevivalReAdd = false;
    };

    // One buff pack ("buff_packs").
    struct BuffSetData {
        std::int32_t m_iId = 0;
        std::vector<std::int32_t> m_aBuffIds;
        std::string m_strResName;
    };

    // One prepare buff ("prepare_buffs") and how many the player owns.
    struct PrepareBuff {
        std::int32_t m_iId = 0;
        std::string m_strResName;
        std::int32_t m_iCount = 0;  // live: set from the server's counts
    };

    // The row of that id, or null.
    const buffData* GetBuffData(std::int32_t id) const;
    const BuffSetData* GetBuffPackData(std::int32_t id) const;
    // The prepare buff of that id, or null.
    PrepareBuff* GetPrepareBuff(std::int32_t id);
    const PrepareBuff* GetPrepareBuffData(std::int32_t id) const;
    // Adds count to the owned count of the prepare buff; an id without a row is ignored.
    void AddPrepareBuff(std::int32_t id, std::int32_t count);
    // Subtracts count from the owned count, floored at 0; an id without a row is ignored.
    void MinusPrepareBuff(std::int32_t id, std::int32_t count);
    // Members named by prepare-buff id, valued by count: each sets the owned count of its row.
    // Names of no row, and members that are not whole numbers, are skipped.
    void ParsePrepareBuff(const TovikJson::JsonObjectCollection& counts);
    // Every owned count to 0.
    void ParsePrepareBuffClear();

    std::vector<buffData> m_lBuffDataList;
    std::vector<BuffSetData> m_lBuffPackDataList;
    std::vector<PrepareBuff> m_lPrepareBuffDataList;
    // The prepare buffs chosen for the next run: sent with "explore/start", read when the run starts.
    std::vector<std::int32_t> m_lSelectPrepareBuffIds;

private:
    friend class SingleInstance<BuffManager>;
    BuffManager() = default;
};
