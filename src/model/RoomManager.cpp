/*
 * Turns the room tables and floor records into the shelter's figures and applies server answers to
 * those same records. Production, housing and gate HP follow one path: a floor gives its room id
 * and level, these pick a level row, and a missing row adds nothing to the sum. The tables must be
 * filled first, since the answer parsers find their floors and room types in them. Two floor lists
 * are in play: the rules use the player's own, while GetRandomFloor and GetIsCharacterFloorData
 * use the one SceneTransManager carries, so their results can differ when the lobby shows another
 * shelter.
 */
#include "model/RoomManager.h"

#include <algorithm>
#include <limits>

#include "data/FirstOf.h"
#include "data/GlobalManager.h"
#include "data/SceneController.h"
#include "data/json/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/BonusEventManager.h"
#include "model/InventoryManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/SceneTransManager.h"

namespace {

using TovikJson::JsonRead;

// The condition type decides how m_iRefId is read: as a job id for this type, as an item id for
// the next. In both cases m_iRef is the amount needed.
constexpr std::int32_t kConditionJobCitizens = 1;
constexpr std::int32_t kConditionItem = 2;

// Uses find, so asking for an unknown room id adds no empty entry to the map. The returned pointer
// refers to the map's own rows and lasts as long as that entry does.
template <class Map>
auto Rows(const Map& map, std::int32_t roomId) -> decltype(&map.begin()->second) {
    const auto it = map.find(roomId);
    return it == map.end() ? nullptr : &it->second;
}

// The first slot of the floors holding the citizen of that serial.
struct SlotOf {
    // Shares ownership, so the floor outlives the search even if its list changes afterwards.
    std::shared_ptr<RoomManager::RoomFloorData> floor;
    std::int32_t slot = 0;
};
// Searches floors in list order and slots in ascending number, comparing serials rather than
// pointers. Slots with a null citizen are skipped, and nullopt means that no floor of the list
// holds the serial.
std::optional<SlotOf> FindSlot(const RoomManager::FloorList& floors, std::int32_t characterSrl) {
    for (const auto& floor : floors)
        for (const auto& [slot, citizen] : floor->m_dWorkSlotList)
            if (citizen && citizen->m_iId == characterSrl) return SlotOf{floor, slot};
    return std::nullopt;
}

}  // namespace

// ---- Lookups ----

const RoomManager::RoomsData* RoomManager::GetRoomData(std::int32_t roomId) const {
    // The pointer refers into m_lRoomsData, so it must not be kept across a change of that vector.
    return FirstOf(m_lRoomsData, [&](const RoomsData& r) { return r.m_iId == roomId; });
}

const std::vector<RoomManager::RoomLevelData>* RoomManager::GetRoomLevelData(std::int32_t roomId) const {
    return Rows(m_dRoomLevelData, roomId);
}

// Matches the level stored in the row, not its position, so a gap in the table gives null for the
// missing level instead of a neighbouring row.
const RoomManager::RoomLevelData* RoomManager::GetRoomLevelDataByLevel(std::int32_t roomId, std::int32_t level) const {
    const auto* levels = GetRoomLevelData(roomId);
    return levels ? FirstOf(*levels, [&](const RoomLevelData& r) { return r.m_iLevel == level; }) : nullptr;
}

const RoomManager::RoomLevelData* RoomManager::GetRoomNowLevelData(const RoomFloorData& floor) const {
    return GetRoomLevelDataByLevel(floor.m_iShelterRoomId, floor.m_iLevel);
}

const RoomManager::RoomLevelData* RoomManager::GetRoomNextLevelData(const RoomFloorData& floor) const {
    return GetRoomLevelDataByLevel(floor.m_iShelterRoomId, floor.m_iLevel + 1);
}

// Takes the last row in table order, which is the highest level provided that the rows are sorted
// by level.
const RoomManager::RoomLevelData* RoomManager::GetRoomLastLevelData(std::int32_t roomId) const {
    const auto* levels = GetRoomLevelData(roomId);
    return levels && !levels->empty() ? &levels->back() : nullptr;
}

std::int32_t RoomManager::GetRoomMaxLevel(std::int32_t roomId) const {
    const auto* levels = GetRoomLevelData(roomId);
    return levels ? static_cast<std::int32_t>(levels->size()) : 0;
}

const std::vector<RoomManager::RoomSlotData>* RoomManager::GetRoomSlotData(std::int32_t roomId) const {
    return Rows(m_dRoomSlotData, roomId);
}

// The search yields a pointer to the list's shared_ptr. Copying it hands the caller shared
// ownership of the live floor, so changes made through the result show up in the list.
std::shared_ptr<RoomManager::RoomFloorData> RoomManager::GetRoomFloorData(const FloorList& floors, std::int32_t floorId) {
    const auto* found = FirstOf(floors, [&](const auto& floor) { return floor->m_iId == floorId; });
    return found ? *found : nullptr;
}

std::shared_ptr<RoomManager::RoomFloorData> RoomManager::GetRoomFloorData(std::int32_t floorId) const {
    return GetRoomFloorData(m_lRoomFloorData, floorId);
}

std::shared_ptr<RoomManager::RoomFloorData> RoomManager::GetRoomFloorDataByFloor(std::int32_t nowFloor) const {
    const auto* found = FirstOf(m_lRoomFloorData, [&](const auto& floor) { return floor->m_iNowFloor == nowFloor; });
    return found ? *found : nullptr;
}

const RoomManager::FloorUnlockCondition* RoomManager::GetFloorUnlockCondition(std::int32_t conditionId) const {
    return FirstOf(m_lFloorUnlockConditionData, [&](const FloorUnlockCondition& c) { return c.m_iId == conditionId; });
}

// Looks through the carried floors, whereas RemoveCitizenFromRoom looks through the player's own.
// Both reach the same floor objects when the lobby shows the player's shelter.
std::shared_ptr<RoomManager::RoomFloorData> RoomManager::GetIsCharacterFloorData(std::int32_t characterSrl) const {
    const auto slot = FindSlot(SceneTransManager::GetInst().GetRoomFloorDataList(), characterSrl);
    return slot ? slot->floor : nullptr;
}

engine::Component* RoomManager::GetGateRoom() const {
    // A floor whose room id has no row is passed over. The lock is not tested, so a locked gate
    // floor counts too.
    const auto* gate = FirstOf(m_lRoomFloorData, [&](const auto& floor) {
        const RoomsData* room = GetRoomData(floor->m_iShelterRoomId);
        return room && room->m_iType == kTypeGate;
    });
    // The lobby is looked up only once a gate floor is known, and its absence, as in another
    // scene, ends in null.
    SceneHost* lobby = gate ? SceneController::Find<SceneHost>() : nullptr;
    return lobby ? lobby->GetRoomByNowFloor((*gate)->m_iNowFloor) : nullptr;
}

// ---- Counts and tests ----

std::int32_t RoomManager::GetLastOpenFloor() const {
    // Starting from 0 and keeping the maximum makes the result independent of list order and gives
    // 0 when all floors are locked.
    std::int32_t last = 0;
    for (const auto& floor : m_lRoomFloorData)
        if (!floor->m_isLock) last = std::max(last, floor->m_iNowFloor);
    return last;
}

std::int32_t RoomManager::GetCitizenMaxCount() const {
    std::int32_t count = 0;
    for (const auto& floor : m_lRoomFloorData)
        if (!floor->m_isLock)
            if (const RoomLevelData* level = GetRoomNowLevelData(*floor)) count += level->m_iPlusCitizenLive;
    return count;
}

std::int32_t RoomManager::GetFloorUnlockCount(std::int32_t roomId) const {
    return static_cast<std::int32_t>(std::count_if(m_lRoomFloorData.begin(), m_lRoomFloorData.end(), [&](const auto& floor) {
        return !floor->m_isLock && (roomId == 0 || floor->m_iShelterRoomId == roomId);
    }));
}

// Collects the candidates first and then draws one index, so each has the same chance. With floors
// 1, 2 and 4 unlocked, the draw is between 2 and 4.
std::int32_t RoomManager::GetRandomFloor() const {
    std::vector<std::int32_t> floors;
    for (const auto& floor : SceneTransManager::GetInst().GetRoomFloorDataList())
        if (!floor->m_isLock && floor->m_iNowFloor != 1) floors.push_back(floor->m_iNowFloor);
    // The draw needs at least one element, because index 0 of an empty vector would be out of
    // range.
    if (floors.empty()) return 0;
    // The index relies on Range leaving out its upper bound, since floors.size() is one past the
    // last element.
    return floors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(floors.size())))];
}

bool RoomManager::isCreateRoomCheck() const {
    return std::any_of(m_lRoomFloorData.begin(), m_lRoomFloorData.end(), [&](const auto& floor) {
        const RoomsData* room = GetRoomData(floor->m_iShelterRoomId);
        return !floor->m_isLock && room && room->m_iType == kTypeGold;
    });
}

// A room without level rows counts as being at its maximum, so it does not appear upgradable.
// Using >= also covers a floor whose level lies above the last row.
bool RoomManager::IsRoomMaxLevel(const RoomFloorData& floor) const {
    const RoomLevelData* last = GetRoomLastLevelData(floor.m_iShelterRoomId);
    return !last || floor.m_iLevel >= last->m_iLevel;
}

// Counts the met conditions and compares that with the number of listed ids. An empty list is met
// at once (0 == 0), while an id without a row, or of another type, adds nothing and so keeps the
// result false.
bool RoomManager::IsFloorUnlock(const RoomFloorData& floor) const {
    if (!floor.m_isLock) return false;
    const auto& inside = PlayerManager::GetInst().m_lCharacterList;
    std::size_t met = 0;
    for (const std::int32_t id : floor.m_aUnlockConditionId) {
        const FloorUnlockCondition* condition = GetFloorUnlockCondition(id);
        if (!condition) continue;
        if (condition->m_iType == kConditionItem) {
            const auto stack = InventoryManager::GetInst().GetItem(condition->m_iRefId);
            // The comparison adds 0 or 1. Holding 3 of an item where 3 are required counts as met,
            // and a missing stack counts as 0.
            met += stack && stack->m_iCount >= condition->m_iRef;
        } else if (condition->m_iType == kConditionJobCitizens) {
            // Counts characters of the citizen grade with the required job in the player's list,
            // whether or not they occupy a work slot.
            const auto count = std::count_if(inside.begin(), inside.end(), [&](const auto& own) {
                return own->m_pData->m_iGrade == CharacterManager::kGradeCitizen && own->m_pData->m_iJobId == condition->m_iRefId;
            });
            met += count >= condition->m_iRef;
        }
    }
    return met == floor.m_aUnlockConditionId.size();
}

std::int32_t RoomManager::GetCreateGoldTime(std::int32_t count) const {
    // Guards the call to back() below, which is undefined on an empty vector.
    if (m_lCreateGoldDataList.empty()) return 0;
    // Counts are matched exactly. With rows for 1, 2 and 3, a count of 7 finds no match and takes
    // the seconds of the row for 3.
    const auto* row = FirstOf(m_lCreateGoldDataList, [&](const CreateGoldData& r) { return r.m_iCnt == count; });
    return row ? row->m_iSecond : m_lCreateGoldDataList.back().m_iSecond;
}

// Adds up to three bonuses per worker to the base. A base of 50 with one worker giving 5 for
// ability, 3 for happiness and 2 for level comes to 60. The lock and the room type are not tested
// here; GetTotalProductionAmount does that before calling.
std::int32_t RoomManager::GetProductionAmount(const RoomFloorData& floor) const {
    const CharacterManager& rules = CharacterManager::GetInst();
    const RoomLevelData* level = GetRoomNowLevelData(floor);
    const RoomsData* room = GetRoomData(floor.m_iShelterRoomId);
    std::int32_t gold = level ? level->m_iCreateGold : 0;
    for (const auto& [slot, citizen] : floor.m_dWorkSlotList) {
        if (!citizen) continue;
        // The room's relation ability picks which stat of the worker earns the ability bonus. An
        // unknown room or any other value skips that bonus, but the happiness and level bonuses
        // below still apply.
        switch (room ? room->m_iRelationAbilityType : 0) {
            case 1:
                if (const auto* row = rules.GetConData(citizen->GetCon())) gold += row->m_iPlusCreateGold;
                break;
            case 2:
                if (const auto* row = rules.GetDexData(citizen->GetDex())) gold += row->m_iPlusCreateGold;
                break;
            case 3:
                if (const auto* row = rules.GetStrData(citizen->GetStr())) gold += row->m_iPlusCreateGold;
                break;
            case 4:
                if (const auto* row = rules.GetLuckData(citizen->GetLuck())) gold += row->m_iPlusCreateGold;
                break;
            default: break;
        }
        gold += rules.GetCreateGoldByHappinessRate(rules.GetNowHappinessRate(*citizen));
        // Experience is first turned into a level, and that level's row holds the bonus.
        if (const auto* row = rules.GetCitizenLevelData(rules.GetCitizenLevelByExp(citizen->GetExp()))) gold += row->m_iPlusCreateGold;
    }
    return gold;
}

std::int32_t RoomManager::GetTotalProductionAmount() const {
    std::int32_t total = 0;
    for (const auto& floor : m_lRoomFloorData) {
        const RoomsData* room = GetRoomData(floor->m_iShelterRoomId);
        if (!floor->m_isLock && room && room->m_iType == kTypeGold) total += GetProductionAmount(*floor);
    }
    // The event is applied once to the whole sum rather than per floor, so any rounding it does
    // happens a single time.
    return BonusEventManager::Instance()->CalcEventApplyValue(BonusEventType::PRODUCTION_COIN, total);
}

std::int32_t RoomManager::GetGateHp(const FloorList& floors) const {
    std::int32_t hp = 0;
    for (const auto& floor : floors)
        if (!floor->m_isLock)
            if (const RoomLevelData* level = GetRoomNowLevelData(*floor)) hp += level->m_iHp;
    return hp;
}

// With a full HP of 500, a current HP of 380 and a price of 3, the result is 120 * 3 = 360.
std::int32_t RoomManager::GetGateRepairPrice(const FloorList& floors, std::int32_t currentHp) const {
    // Widened to 64 bits before subtracting, so that neither the difference nor the product below
    // overflows ahead of the cap. A current HP above the full value gives 0 instead of a negative
    // price.
    const std::int64_t missing = std::max<std::int64_t>(0, std::int64_t{GetGateHp(floors)} - currentHp);
    const std::int64_t perHp = std::max<std::int64_t>(0, GlobalManager::GetInst().GetConstValue_Int("GATE_REPAIR_PRICE_PER_HP"));
    return static_cast<std::int32_t>(std::min<std::int64_t>(missing * perHp, std::numeric_limits<std::int32_t>::max()));
}

// ---- Changes ----

bool RoomManager::RemoveCitizenFromRoom(const CharacterManager::CharacterOwn& character) {
    const auto slot = FindSlot(m_lRoomFloorData, character.m_iId);
    if (!slot) return false;
    // The flag is cleared before the erase, because the map entry is what leads to the citizen
    // here. The citizen object itself lives on through its other owners.
    slot->floor->m_dWorkSlotList.at(slot->slot)->m_isSlotStart = false;
    slot->floor->m_dWorkSlotList.erase(slot->slot);
    return true;
}

// Changes just the floors named in the list; the others keep their level and lock. An id that
// matches no floor is passed over silently, while an entry lacking a field is logged.
void RoomManager::ParseRoomsData(const platform::JsonList& floorLevels, const FloorList& floors) {
    for (const platform::JsonValue& element : floorLevels) {
        const platform::JsonMap entry = element.IsMap() ? element.AsMap() : platform::JsonMap();
        const auto id = JsonRead::Int(entry, "shelterFloorId");
        const auto level = JsonRead::Int(entry, "level");
        if (!id || !level) {
            engine::Log::Warning("shelter floors: skipped an entry without a floor id and level");
            continue;
        }
        if (const auto floor = GetRoomFloorData(floors, *id)) {
            floor->m_iLevel = *level;
            floor->m_isLock = false;
        }
    }
}

void RoomManager::ParseUnlockFloorData(const TovikJson::JsonObjectCollection& answer) {
    const auto id = JsonRead::Int(JsonRead::MapOf(answer), "unlockId");
    // GetRoomFloorData returns the shared live record, so clearing the lock below takes effect
    // everywhere the floor is held.
    const auto floor = id ? GetRoomFloorData(*id) : nullptr;
    if (!floor) {
        engine::Log::Warning("shelterFloor/unlock: the answer names no floor of the shelter");
        return;
    }
    floor->m_isLock = false;
    // Item conditions are paid for by taking their amounts from the inventory, while job
    // conditions cost nothing. This comes after the floor check, so an answer that names no floor
    // removes no items.
    for (const std::int32_t conditionId : floor->m_aUnlockConditionId) {
        const FloorUnlockCondition* condition = GetFloorUnlockCondition(conditionId);
        if (condition && condition->m_iType == kConditionItem) InventoryManager::GetInst().MinusItem(condition->m_iRefId, condition->m_iRef);
    }
}

// The floor comes from the request and the new level from the answer. Both are checked before
// anything changes, so a failed answer leaves level, gate HP and missions as they were.
void RoomManager::ParseUpgradeFloorData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    const auto id = JsonRead::Int(request, "id");
    const auto level = JsonRead::Int(JsonRead::MapOf(answer), "level");
    const auto floor = id ? GetRoomFloorData(*id) : nullptr;
    if (!floor || !level) {
        engine::Log::Warning("shelterFloor/upgrade: no floor of the request, or no level in the answer");
        return;
    }
    // Must come before GetGateHp, which reads the level row for the floor's current level;
    // otherwise the old HP would be stored. The gate then stands at full HP, in the player's state
    // and in the lobby's carried value alike.
    floor->m_iLevel = *level;
    const std::int32_t gateHp = GetGateHp();
    PlayerManager::GetInst().m_iGateHP = gateHp;
    SceneTransManager::GetInst().SetGateHp(gateHp);
    MissionManager& missions = MissionManager::GetInst();
    // One upgrade advances two missions: the one for this kind of room and the one counting all
    // structures.
    missions.IncreaseActiveMissionData(MissionManager::MissionType::SpecificStructure, floor->m_iShelterRoomId, 1, 0);
    missions.IncreaseActiveMissionData(MissionManager::MissionType::TotalStructure, 0, 1, 0);
}

// Seats a citizen in a work slot. All fields are read and checked before the first change, so an
// incomplete entry alters nothing. An answer without "onEntryCharacter" is ignored without a
// warning.
void RoomManager::ParseFloorSlotEntry(const TovikJson::JsonObjectCollection& answer) {
    const auto entry = JsonRead::Map(JsonRead::MapOf(answer), "onEntryCharacter");
    if (!entry) return;
    const auto data = JsonRead::Map(*entry, "data");
    const auto srl = JsonRead::Int(*entry, "srl");
    const auto floorId = data ? JsonRead::Int(*data, "shelterFloorId") : std::nullopt;
    const auto startTs = data ? JsonRead::Int(*data, "shelterRoomTaskStartTs") : std::nullopt;
    const auto slot = data ? JsonRead::Int(*data, "shelterRoomSlot") : std::nullopt;
    const auto floor = floorId ? GetRoomFloorData(*floorId) : nullptr;
    if (!srl || !startTs || !slot || !floor) {
        engine::Log::Warning("shelterFloor/entry: the entry lacks its citizen, floor, slot or start time");
        return;
    }
    const RoomsData* room = GetRoomData(floor->m_iShelterRoomId);
    const std::int32_t type = room ? room->m_iType : 0;
    PlayerManager& player = PlayerManager::GetInst();
    std::shared_ptr<CharacterManager::CharacterOwn> citizen;
    // The room type tells which list the citizen comes from: the waiting list for a cure room, the
    // inside list for the other four types. Any other type, or an unknown room, leaves citizen
    // null and the entry is dropped below.
    if (type == kTypeLiving || type == kTypeGold || type == kTypeGate || type == kTypeFactory) {
        citizen = CharacterManager::FindCharacter(player.m_lCharacterList, *srl);
    } else if (type == kTypeCure) {
        citizen = CharacterManager::FindCharacter(player.m_lWaitCharacterList, *srl);
    }
    if (!citizen) return;
    // One slot a citizen: it leaves any slot it held, and whoever held this slot stops.
    RemoveCitizenFromRoom(*citizen);
    // Looked up after the citizen has left its old slot, so someone entering the slot they already
    // hold is not found here as a previous holder.
    if (const auto held = floor->m_dWorkSlotList.find(*slot); held != floor->m_dWorkSlotList.end() && held->second)
        held->second->m_isSlotStart = false;
    // Entering a factory does not start a task; in the other rooms the task runs from the moment
    // of entry.
    citizen->m_isSlotStart = type != kTypeFactory;
    citizen->m_iSlotStartTime = *startTs;
    floor->m_dWorkSlotList[*slot] = citizen;
    // A citizen entering a cure room moves from the waiting list to the inside list. The local
    // shared_ptr keeps it alive between the erase and the push_back, and std::find succeeds
    // because the citizen was taken from this very list.
    if (type == kTypeCure) {
        auto& waiting = player.m_lWaitCharacterList;
        waiting.erase(std::find(waiting.begin(), waiting.end(), citizen));
        player.m_lCharacterList.push_back(citizen);
    }
}

// Handles two separate results that one answer may carry: a citizen leaving its slot with new HP
// and experience, and a citizen removed from the shelter altogether.
void RoomManager::ParseFloorSlotExit(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    PlayerManager& player = PlayerManager::GetInst();
    const platform::JsonMap ret = JsonRead::MapOf(answer);
    if (const auto onCharacter = JsonRead::Map(ret, "onCharacter")) {
        const auto srl = JsonRead::Int(request, "characterSrl");
        if (const auto citizen = srl ? CharacterManager::FindCharacter(player.m_lCharacterList, *srl) : nullptr) {
            if (const auto startTs = JsonRead::Int(*onCharacter, "shelterRoomTaskStartTs")) citizen->m_iSlotStartTime = *startTs;
            // The floor has to be found before RemoveCitizenFromRoom, because the lookup goes by
            // the occupied slot. It serves just to decide on the sound, which needs a living room
            // and a request containing "onAccelIfEffect".
            const auto floor = GetIsCharacterFloorData(citizen->m_iId);
            const RoomsData* room = floor ? GetRoomData(floor->m_iShelterRoomId) : nullptr;
            if (room && room->m_iType == kTypeLiving && request.Contains("onAccelIfEffect")) {
                const engine::GameObject* sound = engine::GameObject::Find(kSoundObjectName);
                if (SoundHost* host = sound ? sound->GetComponent<SoundHost>() : nullptr) host->PlayShot(kCureSound);
            }
            RemoveCitizenFromRoom(*citizen);
            CharacterManager::ApplyHpAndExp(*citizen, *onCharacter, "ShelterEntry");
        }
    }
    if (const auto removed = JsonRead::Int(ret, "onRemoveCharacterSrl")) {
        auto& inside = player.m_lCharacterList;
        const auto it = std::find_if(inside.begin(), inside.end(), [&](const auto& own) { return own->m_iId == *removed; });
        if (it != inside.end()) inside.erase(it);
        // The slot map holds its own shared_ptr, so erasing the citizen from the inside list does
        // not empty the slot. Without this erase the removed citizen would still count in the
        // floor's production.
        if (const auto slot = FindSlot(m_lRoomFloorData, *removed)) slot->floor->m_dWorkSlotList.erase(slot->slot);
    }
    // Comes last, so the scores are reported after both results have been applied.
    player.ReportTotalScores();
}
