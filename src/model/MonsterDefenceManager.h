#pragma once
// The monster-defence mode's tables: its monsters and its stages. A service object kept for the
// whole run: every table load empties and refills both lists.
#include <cstdint>
#include <string>
#include <vector>

#include "data/SingleInstance.h"

class MonsterDefenceManager : public SingleInstance<MonsterDefenceManager> {
public:
    // One monster ("monsterdefence_monster").
    struct MonsterDefenceMonsterData {
        std::int32_t id = 0;
        std::string showName;
        std::string resName;
        std::int32_t hp = 0;
        std::int32_t speed = 0;
        std::int32_t avoid = 0;
    };

    // One stage ("monsterdefence_stage").
    struct MonsterDefenceStageData {
        std::int32_t id = 0;
        std::string name;
        std::vector<std::int32_t> monsters;  // ids of li_Monster
        std::int32_t clearPackageId = 0;     // a reward package
    };

    static MonsterDefenceManager& Instance() { return GetInst(); }

    std::vector<MonsterDefenceStageData> li_Stage;
    std::vector<MonsterDefenceMonsterData> li_Monster;

private:
    friend class SingleInstance<MonsterDefenceManager>;
    MonsterDefenceManager() = default;
};
