#pragma once
// An icon in a unit's debuff grid: the buffs row it shows.
#include "engine/Component.h"
#include "model/BuffManager.h"

class DebuffIcon : public engine::Cloneable<DebuffIcon> {
public:
    const BuffManager::buffData* m_pBuffData = nullptr;
};
