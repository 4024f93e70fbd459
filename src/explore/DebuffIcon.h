#pragma once
// An icon in a unit's debuff grid: the buffs row it shows, drawn by the object's sprite (or its
// first child's) as "ingame_buff_" + the row's resName.
#include "engine/core/Component.h"
#include "model/BuffManager.h"

class DebuffIcon : public engine::Cloneable<DebuffIcon> {
public:
    void Init(const BuffManager::buffData& row);

    const BuffManager::buffData* m_pBuffData = nullptr;
};
