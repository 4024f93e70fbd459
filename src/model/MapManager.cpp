#include "model/MapManager.h"

std::shared_ptr<MapManager::MapData> MapManager::GetMapData(std::int32_t id) const {
    for (const auto& map : m_lMapDataList)
        if (map->m_iId == id) return map;
    return nullptr;
}

std::shared_ptr<MapManager::ThemaData> MapManager::GetMapThemaData(std::int32_t id) const {
    for (const auto& thema : m_lThemaDataList)
        if (thema->m_iId == id) return thema;
    return nullptr;
}
