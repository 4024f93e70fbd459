#pragma once
// The monster tables of runs: the monsters (normal ones, then those of the tower), their drop sets,
// their behaviours and the monster sets that stages place.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"

class MonsterManager : public SingleInstance<MonsterManager> {
public:
    // One drop set ("monsters_drop"); both grids are weighted [value, weight] tables.
    struct MonsterDropData {
        std::int32_t m_iId = 0;
        IntGrid m_aMonsterItemCntRate;  // [count, weight]
        IntGrid m_aMonsterItemSetRate;  // [item id, weight]
    };

    // One monster kind ("monsters", "monsters_infinity").
    struct MonsterData {
        std::int32_t m_iId = 0;
        std::string m_strResName;
        std::string m_strThumbnailName;
        std::int32_t m_iGrade = 0;
        std::int32_t m_iHp = 0;
        std::int32_t m_iSpeed = 0;
        std::int32_t m_iCollisionDamage = 0;
        std::int32_t m_iExp = 0;
        std::string m_strShowName;
        std::int32_t m_iLongAttackMissileId = 0;
        std::int32_t m_iLongAttackDamage = 0;
        float m_fLongAttackDelay = 0;
        std::int32_t m_iPollutionDamage = 0;
        bool m_isKill = false;  // live: counts as killed in the collection book
        std::vector<std::int32_t> m_aDropId;
        // The drop sets of m_aDropId in that order, shared with m_lMonsterDropDataList; an id
        // without a drop set is left out.
        std::vector<std::shared_ptr<MonsterDropData>> li_MonsterDrop{};
        std::int32_t m_iMoveId = 0;
        std::int32_t m_iPatternType = 0;
        std::vector<std::int32_t> m_aPatternId;
    };

    // One behaviour ("monsters_move").
    struct MonsterMoveData {
        std::int32_t id = 0;
        std::string name;
        std::int32_t standByMove = 0;
        std::int32_t standByAction = 0;
        float detectionRange = 0;
        float detectionStopRange = 0;
        std::int32_t detectionAfterMove = 0;
        std::int32_t detectionAfterAction = 0;
        std::int32_t collisionAction = 0;
        float splatterDistance = 0;
        std::string splatterData;
        bool isDetection = false;      // detectionRange > 0
        bool isPollutionMove = false;  // splatterDistance > 0
    };

    // One monster set ("stage_monster_sets"): a weighted [monster id, weight] table.
    struct MonsterSetData {
        std::int32_t m_iId = 0;
        IntGrid m_aSet;
    };

    // The first row of that id (monsters and tower monsters), or null.
    const MonsterData* GetMonsterData(std::int32_t id) const;
    const MonsterSetData* GetMonsterSetData(std::int32_t id) const;

    // "monsters" rows, then "monsters_infinity" rows.
    std::vector<MonsterData> m_lMonsterDataList;
    std::vector<std::shared_ptr<MonsterDropData>> m_lMonsterDropDataList;
    std::vector<MonsterMoveData> m_lMonsterMoveDataList;
    std::vector<MonsterSetData> m_lMonsterSetDataList;

private:
    friend class SingleInstance<MonsterManager>;
    MonsterManager() = default;
};
