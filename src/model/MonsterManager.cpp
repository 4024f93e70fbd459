/*
 * Finds monsters and monster sets by a linear scan; a returned pointer is good only until its list
 * is changed or refilled.
 */
#include "model/MonsterManager.h"

const MonsterManager::MonsterData* MonsterManager::GetMonsterData(std::int32_t id) const {
    for (const auto& monster : m_lMonsterDataList)
        if (monster.m_iId == id) return &monster;
    return nullptr;
}

const MonsterManager::MonsterSetData* MonsterManager::GetMonsterSetData(std::int32_t id) const {
    for (const auto& set : m_lMonsterSetDataList)
        if (set.m_iId == id) return &set;
    return nullptr;
}
