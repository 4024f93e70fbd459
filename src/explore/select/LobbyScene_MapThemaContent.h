#pragma once
// A theme row of the map selection panel: its background and name, and its expedition button by
// the theme's state.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "model/MapManager.h"

class LobbyScene_MapThemaContent : public engine::Cloneable<LobbyScene_MapThemaContent> {
public:
    void InitContent();

    std::int32_t m_iMapThemaId = 0;
    std::shared_ptr<MapManager::ThemaData> m_pThemaData;
};
