#pragma once
// A map icon of the map selection panel (a toggle of the panel's group): its sprite by the map's
// state, the pulse of a next map ready to unlock, and its star slots.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "model/MapManager.h"

class LobbyScene_MapSelectPanel;

class LobbyScene_MapSelectContent : public engine::Cloneable<LobbyScene_MapSelectContent> {
public:
    // Redrawn for that map (its record, or null for a map the tables lack: the icon is hidden).
    void InitContent(const std::shared_ptr<MapManager::MapData>& data, const LobbyScene_MapSelectPanel& panel);
    bool IsPulsing() const { return m_pSeq.IsActive(); }

    std::int32_t m_iMapId = 0;
    std::shared_ptr<MapManager::MapData> m_pMapData;
    engine::Tween m_pSeq;

protected:
    void OnDestroy() override { m_pSeq.Kill(); }
};
