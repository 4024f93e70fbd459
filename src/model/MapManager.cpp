#include "model/MapManager.h"

MapManager& MapManager::GetInst() {
    if (!m_pInst) m_pInst = std::make_unique<MapManager>();
    return *m_pInst;
}

void MapManager::Destroy() { m_pInst.reset(); }
