#pragma once
// The run's ad box: its row and the buff pack drawn from the row's m_aAddBuffPackSetRate. Opening
// it belongs to the boxes' own behaviour.
#include <cstdint>

#include "engine/Component.h"
#include "model/MapManager.h"

class AdBoxObj : public engine::Cloneable<AdBoxObj> {
public:
    void Init(const MapManager::InGameAdBoxData& row);

    const MapManager::InGameAdBoxData* m_pAdBoxData = nullptr;
    std::int32_t m_iBuffPackId = 0;
};
