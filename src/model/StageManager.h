#pragma once
// The stages of exploration runs as the stage tables give them; the run builds each stage of a run
// from its record. Every grid is a weighted [value, weight] table.
#include <cstdint>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"

class StageManager : public SingleInstance<StageManager> {
public:
    struct StageData {
        std::int32_t m_iId = 0;
        std::int32_t m_iSizeX = 0;
        std::int32_t m_iSizeY = 0;
        IntGrid m_aMonsterSetRate;      // [monster set id or -1, weight]
        IntGrid m_aMonsterItemCntRate;  // [count, weight] of items a monster drops
        IntGrid m_aMonsterItemSetRate;  // [item id, weight]
        std::int32_t m_iBuffBoxCnt = 0;
        IntGrid m_aBoxBuffCntRate;
        IntGrid m_aBoxBuffSetRate;
        IntGrid m_aBuffCntRate;  // buffs lying on the stage
        IntGrid m_aBuffSetRate;
        std::int32_t m_iItemBoxCnt = 0;
        IntGrid m_aBoxItemCntRate;
        IntGrid m_aBoxItemSetRate;
        IntGrid m_aCitizenCntRate;   // citizens to rescue
        IntGrid m_aCitizenSetRate;   // their citizen gen rows
        IntGrid m_aCitizenDefault;   // their default gen rows
        IntGrid m_aMutationCntRate;  // mutants to rescue
        IntGrid m_aMutationSetRate;
        IntGrid m_aMutationDefault;
        std::int32_t m_iGoldRate = 0;  // percent
        std::int32_t m_iMinGold = 0;
        std::int32_t m_iMaxGold = 0;
        float m_fRubyRate = 0;  // percent
        std::int32_t m_iMinRuby = 0;
        std::int32_t m_iMaxRuby = 0;
        std::vector<std::int32_t> m_aMapPieces;
        float m_fSufferDamageTime = 0;
        float m_fSufferDamage = 0;
        std::int32_t m_iRescueExp = 0;
        std::int32_t m_iBoxExp = 0;
        float m_fItemBoxOpenTime = 0;
        float m_fBuffBoxOpenTime = 0;
        float m_fRescueTime = 0;
        std::int32_t m_iRevivalRuby = 0;
    };

    // The first stage of that id (normal and tower stages), or null.
    const StageData* GetStageById(std::int32_t id) const;

    // "map_stages" rows, then "map_stages_infinity" rows.
    std::vector<StageData> m_lStageDataList;

private:
    friend class SingleInstance<StageManager>;
    StageManager() = default;
};
