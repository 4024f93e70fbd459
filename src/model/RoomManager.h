#pragma once
// The shelter: the room tables (rooms, their levels and work slots), the floors and the floors'
// unlock conditions. The floor records also carry the player's live state of each floor (level,
// lock, the citizens in its work slots), set by server answers; the table loader gives those
// fields their starting values.
//
// The rules answer what the shelter produces, houses and needs; the answer parsers of the floor
// requests change the floors, the work slots and the citizens in them, and the gate's HP
// (PlayerManager::m_iGateHP and the lobby's carried gate HP). The floors the lobby shows are the
// carried ones of SceneTransManager (in the own view, these same floor objects). What they ask of
// the lobby and of the sound service they find through SceneHost and SoundHost.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "model/CharacterManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

namespace engine {
class Component;
}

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

    // Room types (RoomsData::m_iType).
    static constexpr std::int32_t kTypeLiving = 1;  // citizens recover HP
    static constexpr std::int32_t kTypeGold = 2;    // gold production
    static constexpr std::int32_t kTypeCure = 3;    // mutants are cured
    static constexpr std::int32_t kTypeGate = 4;
    static constexpr std::int32_t kTypeFactory = 5;  // crafts items
    static constexpr std::int32_t kTypeTrain = 6;

    using FloorList = std::vector<std::shared_ptr<RoomFloorData>>;

    // What the shelter's rules ask of the lobby: LobbyScene_Controller on "SceneController"
    // implements it.
    class SceneHost {
    public:
        virtual ~SceneHost() = default;
        // The lobby's view of the floor with that floor number (a LobbyScene_Room), or null.
        virtual engine::Component* GetRoomByNowFloor(std::int32_t nowFloor) = 0;
    };
    // The sound service: SoundManager, on the kept object "SoundManager", implements it.
    class SoundHost {
    public:
        virtual ~SoundHost() = default;
        virtual void PlayShot(std::string_view clip) = 0;
    };
    static constexpr std::string_view kSoundObjectName = "SoundManager";
    static constexpr std::string_view kCureSound = "etc-sound0005";

    // ---- Lookups: the first match, or null ----
    const RoomsData* GetRoomData(std::int32_t roomId) const;
    const std::vector<RoomLevelData>* GetRoomLevelData(std::int32_t roomId) const;
    const RoomLevelData* GetRoomLevelDataByLevel(std::int32_t roomId, std::int32_t level) const;
    // The row of the floor's room at the floor's level, and at the next level (none at the top).
    const RoomLevelData* GetRoomNowLevelData(const RoomFloorData& floor) const;
    const RoomLevelData* GetRoomNextLevelData(const RoomFloorData& floor) const;
    const RoomLevelData* GetRoomLastLevelData(std::int32_t roomId) const;
    std::int32_t GetRoomMaxLevel(std::int32_t roomId) const;  // the number of level rows
    const std::vector<RoomSlotData>* GetRoomSlotData(std::int32_t roomId) const;
    static std::shared_ptr<RoomFloorData> GetRoomFloorData(const FloorList& floors, std::int32_t floorId);
    std::shared_ptr<RoomFloorData> GetRoomFloorData(std::int32_t floorId) const;
    std::shared_ptr<RoomFloorData> GetRoomFloorDataByFloor(std::int32_t nowFloor) const;
    const FloorUnlockCondition* GetFloorUnlockCondition(std::int32_t conditionId) const;
    // The floor of the lobby's carried floors whose work slots hold that citizen.
    std::shared_ptr<RoomFloorData> GetIsCharacterFloorData(std::int32_t characterSrl) const;
    // The lobby's view of the first gate floor, or null (no gate, or no lobby).
    engine::Component* GetGateRoom() const;

    // ---- Counts and tests ----
    // The highest floor number unlocked; 0 when none is.
    std::int32_t GetLastOpenFloor() const;
    // Citizens the unlocked floors house at their levels.
    std::int32_t GetCitizenMaxCount() const;
    // Unlocked floors of that room; of every room for 0.
    std::int32_t GetFloorUnlockCount(std::int32_t roomId) const;
    // The floor number of an unlocked floor of the lobby's carried floors other than floor 1, drawn
    // uniformly; 0 when there is none.
    std::int32_t GetRandomFloor() const;
    // Some unlocked floor produces gold.
    bool isCreateRoomCheck() const;
    bool IsRoomMaxLevel(const RoomFloorData& floor) const;
    // A locked floor's unlock conditions (citizens of a job, owned items) are all met; gold is the
    // caller's test. False for an unlocked floor.
    bool IsFloorUnlock(const RoomFloorData& floor) const;
    // Seconds before the next gold collection after that many collections ("product_cnts"; the
    // last row when no row has the count).
    std::int32_t GetCreateGoldTime(std::int32_t count) const;
    // Coin icons shown for an amount: one per 100, and one more.
    static std::int32_t GetGoldIconCnt(std::int32_t gold) { return gold / 100 + 1; }
    // Gold of one collection from the floor: its level's base plus, per worker, the ability,
    // happiness and level bonuses.
    std::int32_t GetProductionAmount(const RoomFloorData& floor) const;
    // The unlocked gold rooms' sum with a running production bonus event applied.
    std::int32_t GetTotalProductionAmount() const;
    // The gate's HP: the HP of the level rows of every unlocked floor (of the player's, or of those).
    std::int32_t GetGateHp() const { return GetGateHp(m_lRoomFloorData); }
    std::int32_t GetGateHp(const FloorList& floors) const;
    // The gold of a gate repair: the constant "GATE_REPAIR_PRICE_PER_HP" per HP that currentHp
    // lacks of the floors' full HP (GetGateHp, the same full HP the gate's HP bar is measured
    // against); 0 when nothing lacks, at most the largest int.
    std::int32_t GetGateRepairPrice(const FloorList& floors, std::int32_t currentHp) const;

    // ---- Changes ----
    // Takes the citizen out of its work slot (its task stopped); false when it held none.
    bool RemoveCitizenFromRoom(const CharacterManager::CharacterOwn& character);
    // Elements {"shelterFloorId", "level"}: those floors of the list unlocked at that level.
    static void ParseRoomsData(const platform::JsonList& floorLevels, const FloorList& floors);
    // The answer parsers of "shelterFloor/unlock", "/upgrade", "/entry", "/exit" and
    // "/procProduction" (whose results come in the "global" block).
    void ParseUnlockFloorData(const TovikJson::JsonObjectCollection& answer);
    void ParseUpgradeFloorData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    void ParseFloorSlotEntry(const TovikJson::JsonObjectCollection& answer);
    void ParseFloorSlotExit(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    void ParseProcProduction() {}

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
