#pragma once
// Small game worlds the answer fuzz targets parse into.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "data/GlobalManager.h"
#include "model/RoomManager.h"
#include "platform/JsonText.h"

namespace fuzz {

// Each named constant of the tables set to "10".
inline void SetConstants(std::initializer_list<const char*> names) {
    GlobalManager& global = GlobalManager::GetInst();
    for (const char* name : names) global.m_dGlobalMap.insert_or_assign(platform::JsonText(name), "10");
}

// Floors 1..count, one room each with two levels, as the tables' start values leave them.
inline void AddFloors(std::int32_t count) {
    RoomManager& rooms = RoomManager::GetInst();
    for (std::int32_t id = 1; id <= count; ++id) {
        rooms.m_lRoomsData.push_back({id, id, 1, 1, 1, 1, 1});
        rooms.m_dRoomLevelData[id] = {{1, 10, 1, 1, 10, 5, {1, 2}, "a"}, {2, 20, 2, 2, 0, 9, {1, 2}, "b"}};
        auto floor = std::make_shared<RoomManager::RoomFloorData>();
        floor->m_iId = id;
        floor->m_iNowFloor = id;
        floor->m_iShelterRoomId = id;
        rooms.m_lRoomFloorData.push_back(floor);
    }
}

}  // namespace fuzz
