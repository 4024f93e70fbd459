#pragma once
// The scripted tutorial's own copies of table records; the tutorial makes them the managers'
// lists when it starts. For now only the lists the table loader fills.
#include <memory>
#include <vector>

#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/RoomManager.h"

class TutorialManager {
public:
    // Made on first use with empty lists; lives for the whole run.
    static TutorialManager& Instance();

    // From the "shelter_floors" rows, never sharing a record with RoomManager's lists.
    std::vector<std::shared_ptr<RoomManager::RoomFloorData>> m_lTutoRoomFloorData;
    // From the "maps" rows, never sharing a record with MapManager's list.
    std::vector<std::shared_ptr<MapManager::MapData>> m_lTutoMapData;
    // From the "map_themas" rows, likewise.
    std::vector<std::shared_ptr<MapManager::ThemaData>> m_lTutoThemaData;
    // From the "missions" rows, likewise.
    std::vector<std::shared_ptr<MissionManager::MissionData>> m_lTutoMissionData;

private:
    inline static std::unique_ptr<TutorialManager> m_pInst;
};
