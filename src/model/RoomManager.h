#pragma once
// The shelter: the room tables (rooms, their levels and work slots), the floors and the floors'
// unlock conditions. The floor records also carry the player's live state of each floor (level,
// lock, the citizens in its work slots), set by server answers; the table loader gives those
// fields their starting values.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/SingleInstance.h"
#include "model/CharacterManager.h"

class RoomManager : public SingleInstance<RoomManager> {
public:
    // One kind of room.
    struct RoomsData {
        std::int32_t m_iId = 0;
        std::int32_t m_iType = 0;
        std::int32_t m_iTypeKind = 0;  // variant of the look within the type
        std::int32_t m_iRelationJobId = 0;
        std::int32_t m_iPlusHappiness = 0;
        std::int32_t m_iRelationAbilityType = 0;  // ability that raises production
        std::int32_t m_iPlusExp = 0;
    };

    // One level of a room.
    struct RoomLevelData {
        std::int32_t m_iLevel = 0;
        std::int32_t m_iCreateGold = 0;  // base gold of one production
        std::int32_t m_iPlusHappiness = 0;
        std::int32_t m_iPlusCitizenLive = 0;  // citizens the floor houses
        std::int32_t m_iUpgradeGold = 0;      // to upgrade from this level
        std::int32_t m_iHp = 0;               // added to the gate
        std::vector<std::int32_t> m_aSlot;    // work slot numbers open at this level
        std::string m_strSkinName;
    };

    // One work slot of a room.
    struct RoomSlotData {
        std::int32_t m_iSlot = 0;
        std::int32_t m_iAnimationtype = 0;
        std::int32_t m_iDirection = 0;
        std::vector<float> m_aPosition;  // [x, y] of a worker in the room
    };

    // One floor of the shelter.
    struct RoomFloorData {
        std::int32_t m_iId = 0;
        std::int32_t m_iNowFloor = 0;
        std::int32_t m_iShelterRoomId = 0;
        std::int32_t m_iLevel = 1;  // live
        std::int32_t m_iUnlockGold = 0;
        std::vector<std::int32_t> m_aUnlockConditionId;  // ids of floor unlock condition rows
        bool m_isLock = true;  // live
        // live: slot number to the citizen working there; occupied slots only
        std::map<std::int32_t, std::shared_ptr<CharacterManager::CharacterOwn>> m_dWorkSlotList{};
    };

    struct FloorUnlockCondition {
        std::int32_t m_iId = 0;
        std::int32_t m_iType = 0;
        std::int32_t m_iRefId = 0;
        std::int32_t m_iRef = 0;  // required amount
    };

    // How long one gold production takes at a production count ("product_cnts").
    struct CreateGoldData {
        std::int32_t m_iCnt = 0;
        std::int32_t m_iSecond = 0;
    };

    std::vector<RoomsData> m_lRoomsData;
    // Room id to that room's rows, in table order.
    std::map<std::int32_t, std::vector<RoomLevelData>> m_dRoomLevelData;
    std::map<std::int32_t, std::vector<RoomSlotData>> m_dRoomSlotData;
    // The player's floors in table order. The second list holds the same objects: the template of
    // other players' shelters.
    std::vector<std::shared_ptr<RoomFloorData>> m_lRoomFloorData;
    std::vector<std::shared_ptr<RoomFloorData>> m_lOriginalRoomFloorData;
    std::vector<FloorUnlockCondition> m_lFloorUnlockConditionData;
    std::vector<CreateGoldData> m_lCreateGoldDataList;

private:
    friend class SingleInstance<RoomManager>;
    RoomManager() = default;
};
