/*
 * Keeps map and theme progress in step with server answers and derives from it which maps are
 * open, cleared or ready for a challenge. The parsers find a record by id and write its live
 * fields in place, so holders of the shared pointers, the current selection included, see the
 * change at once. The tables must be loaded before answers are parsed, since an entry whose id
 * matches no row changes nothing. A citizen on an expedition is tied to its theme by serial:
 * starting takes it out of its room, ending queues it at the gate and zeroes the theme's
 * expedition fields.
 */
#include "model/MapManager.h"

#include <algorithm>
#include <optional>

#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SocialManager.h"

// Hands out the shared record itself, not a copy, so a write through the result changes what the
// rules see. With a duplicate id the later row is never found.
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

// The pointer leads into the vector's own storage, so it must not be kept across a reload or
// growth of the list.
const MapManager::UnlockConditionData* MapManager::GetUnlockConditionData(std::int32_t id) const {
    for (const auto& condition : m_lUnlockConditionDataList)
        if (condition.m_iId == id) return &condition;
    return nullptr;
}

const MapManager::InGameAdBoxData* MapManager::GetInGameAdBoxData(std::int32_t id) const {
    for (const auto& box : m_lInGameAdBoxDataList)
        if (box.m_iId == id) return &box;
    return nullptr;
}

// ---- Rules ----

bool MapManager::IsUnlockConditionCheck(const MapData& map) const {
    // Stops at the first condition that fails. An id without a condition row counts as failed, so
    // a wrong id in the table keeps the map shut.
    return std::all_of(map.m_aUnlockCondition.begin(), map.m_aUnlockCondition.end(), [&](std::int32_t id) { return ConditionCheck(id); });
}

bool MapManager::ConditionCheck(std::int32_t conditionId) const {
    const UnlockConditionData* condition = GetUnlockConditionData(conditionId);
    // A missing row and a kind that cannot be counted both end as an empty count. The return tests
    // the count first, so the condition is dereferenced only when it exists.
    const std::optional<std::int32_t> count = condition ? ConditionCount(*condition) : std::nullopt;
    return count && *count >= condition->m_iRef;
}

std::optional<std::int32_t> MapManager::ConditionCount(const UnlockConditionData& condition) const {
    const PlayerManager& player = PlayerManager::GetInst();
    switch (condition.m_iType) {
        case 1: return RoomManager::GetInst().GetFloorUnlockCount(condition.m_iRefId);
        case 2: return player.m_iShelterUpgradeCnt;
        case 3: return player.m_iMissionClearCnt;
        case 4: {
            // The cure list's row at that position; a position outside it is never met.
            const auto& cures = player.list_CureList;
            // The reference is a position here, not an id: with 4 rows, 0 to 3 give a count, while
            // 4 or -1 gives none.
            if (condition.m_iRefId < 0 || static_cast<std::size_t>(condition.m_iRefId) >= cures.size()) return std::nullopt;
            return cures[static_cast<std::size_t>(condition.m_iRefId)].count;
        }
        default: return std::nullopt;
    }
}

// The lock of the starting map itself is not tested, and a null start gives null. With 100 -> 101
// -> 102 and only 102 locked, a start at 100 returns 101.
std::shared_ptr<MapManager::MapData> MapManager::GetNextMapData(const std::shared_ptr<MapData>& map) const {
    std::shared_ptr<MapData> reached = map;
    // At most one step a map, so that a chain that loops ends.
    for (std::size_t steps = 0; reached && reached->m_iNextId != 0 && steps < m_lMapDataList.size(); ++steps) {
        const auto next = GetMapData(reached->m_iNextId);
        // A next id without a row ends the walk like a locked map does, and the result stays on
        // the last map reached.
        if (!next || next->m_isLock) break;
        reached = next;
    }
    return reached;
}

// Null only when the tables hold no first map; if that map is itself locked it is still returned.
std::shared_ptr<MapManager::MapData> MapManager::GetLastOpenMapData() const { return GetNextMapData(GetMapData(kFirstMapId)); }

// Recounts from the maps' live flags, so it has to run after those flags are written.
void MapManager::ThemaClearCheck() {
    for (const auto& thema : m_lThemaDataList) {
        std::size_t bosses = 0;
        std::size_t cleared = 0;
        for (const auto& map : m_lMapDataList) {
            // A boss rate of 0 marks a map without a boss, which has no say in its theme's state.
            if (map->m_iThemaId != thema->m_iId || map->m_iBossRate == 0) continue;
            ++bosses;
            cleared += map->m_isClear;
        }
        // With 2 boss maps and 1 cleared the flag is left as it was; with none, 0 == 0 marks the
        // theme clear.
        if (bosses == cleared) thema->m_isClear = true;
    }
}

bool MapManager::IsChallengeConditionCheck(const MapData& map) const {
    // For a boss map the next map is not looked at; its own clear flag decides alone.
    if (map.m_iBossRate != 0) return map.m_isClear;
    const auto next = GetMapData(map.m_iNextId);
    return !next || !next->m_isLock;
}

// Serial 0 is the value of a theme with no expedition, so callers must pass a real serial: 0 would
// match an idle theme.
bool MapManager::IsAutoExploreCharacter(std::int32_t characterSrl) const {
    return std::any_of(m_lThemaDataList.begin(), m_lThemaDataList.end(),
                       [&](const auto& thema) { return thema->m_iAECharacterSrl == characterSrl; });
}

// The selection shares the list's record, so progress parsed later shows in it without selecting
// again.
void MapManager::SetNowSelectMap(std::int32_t id) { m_pNowSelectMap = GetMapData(id); }

void MapManager::SetNowSelectThema(std::int32_t id) { m_pNowSelectThema = GetMapThemaData(id); }

// ---- Answers ----

namespace {

using TovikJson::JsonRead;

// The elements of a list that are objects; others are skipped with a warning.
std::vector<platform::JsonMap> Objects(const platform::JsonList& list, std::string_view what) {
    std::vector<platform::JsonMap> objects;
    for (const platform::JsonValue& element : list) {
        if (element.IsMap()) {
            objects.push_back(element.AsMap());
        } else {
            engine::Log::Warning(std::string(what) + ": skipped an element that is not an object");
        }
    }
    return objects;
}

// An absent serial and one that matches no citizen give the same null, so callers need a single
// test. The serial of requests and answers is compared with the citizen's m_iId.
std::shared_ptr<CharacterManager::CharacterOwn> InsideCitizen(std::optional<std::int32_t> srl) {
    if (!srl) return nullptr;
    for (const auto& own : PlayerManager::GetInst().m_lCharacterList)
        if (own->m_iId == *srl) return own;
    return nullptr;
}

// An expedition answer's citizen update: HP, RP and experience, each when present.
void UpdateFromExpedition(CharacterManager::CharacterOwn& own, const platform::JsonMap& character, std::string_view sourceType) {
    CharacterManager::ApplyHpAndExp(own, character, sourceType);
    if (const auto rp = JsonRead::Int(character, "rp")) own.m_iRp = *rp;
}

// Clears only the live fields; table values such as fuel, gold and the revival price stay. The
// zero serial is what frees the theme for IsAutoExploreCharacter.
void ZeroExpedition(MapManager::ThemaData& thema) {
    thema.m_iAECharacterSrl = 0;
    thema.m_iAECharacterState = 0;
    thema.m_iAEStartTs = 0;
    thema.m_iAERefreshTs = 0;
    thema.m_iAERetrunCompleteTs = 0;
    thema.m_iAETotalExploreTs = 0;
}

}  // namespace

void MapManager::ParseMapData(const platform::JsonList& maps) {
    for (const platform::JsonMap& entry : Objects(maps, "maps")) {
        const auto id = JsonRead::Int(entry, "mapId");
        const auto map = id ? GetMapData(*id) : nullptr;
        if (!map) {
            engine::Log::Warning("maps: an entry names no map");
            continue;
        }
        // Being listed is what unlocks a map. A map left out of the answer keeps its present state
        // rather than being locked again.
        map->m_isLock = false;
        // A field missing from the entry resets to false or 0 here, so old progress does not
        // survive next to new.
        map->m_isClear = JsonRead::Bool(entry, "isClear").value_or(false);
        map->m_iNowChallengeRecord = JsonRead::Int(entry, "challengeTime").value_or(0);
        map->m_iNowStar = JsonRead::Int(entry, "star").value_or(0);
    }
    // Waits until the whole list is applied, because a theme's state depends on several maps.
    ThemaClearCheck();
}

void MapManager::ParseChallengeReward(const platform::JsonList& challenge) {
    for (const platform::JsonMap& entry : Objects(challenge, "challenge")) {
        // A missing theme id falls back to 0, which finds nothing unless a theme row has that id;
        // the entry is then skipped without a warning.
        const auto thema = GetMapThemaData(JsonRead::Int(entry, "themaId").value_or(0));
        const auto ids = JsonRead::List(entry, "challengeReward");
        if (!thema || !ids) continue;
        for (const platform::JsonValue& value : *ids) {
            const auto id = JsonRead::ToInt(value);
            // Only sets flags, so a reward missing from the answer keeps its state.
            for (auto& reward : thema->m_lChallengeRewardData)
                if (id && reward.m_iId == *id) reward.m_isGet = true;
        }
    }
}

// Works from the request alone and checks no result, so call it only once the server has accepted
// the claim.
void MapManager::ParseChallengeReward(const platform::JsonMap& request) {
    const auto thema = GetMapThemaData(JsonRead::Int(request, "themaId").value_or(0));
    const auto id = JsonRead::Int(request, "challengeReward");
    if (!thema || !id) return;
    for (auto& reward : thema->m_lChallengeRewardData) {
        if (reward.m_iId == *id) {
            reward.m_isGet = true;
            break;
        }
    }
}

void MapManager::ParseUnlockMapData(const platform::JsonMap& request) {
    const auto id = JsonRead::Int(request, "mapId");
    const auto map = id ? GetMapData(*id) : nullptr;
    if (!map) {
        engine::Log::Warning("explore/unlockMap: the request names no map");
        return;
    }
    map->m_isLock = false;
    // Checked after the unlock above, so the map just opened no longer counts as locked. The whole
    // list is searched, inactive maps and "maps_infinity" rows included.
    const bool anyLocked = std::any_of(m_lMapDataList.begin(), m_lMapDataList.end(), [](const auto& m) { return m->m_isLock; });
    if (!anyLocked) SocialManager::GetInst().ReportProgress("Achievement_8", 100);
}

// A field missing from the object is written as 0, so the theme never mixes values of two
// expeditions. An unknown theme is left out before anything is written.
bool MapManager::CopyAutoExplore(const platform::JsonMap& autoExplore) {
    const auto thema = GetMapThemaData(JsonRead::Int(autoExplore, "themaId").value_or(0));
    if (!thema) return false;
    thema->m_iAECharacterSrl = JsonRead::Int(autoExplore, "characterSrl").value_or(0);
    thema->m_iAECharacterState = JsonRead::Int(autoExplore, "characterState").value_or(0);
    thema->m_iAEStartTs = JsonRead::Int(autoExplore, "autoExploreStartTs").value_or(0);
    thema->m_iAERefreshTs = JsonRead::Int(autoExplore, "autoExploreRefreshTs").value_or(0);
    thema->m_iAERetrunCompleteTs = JsonRead::Int(autoExplore, "autoExploreReturnCompleteTs").value_or(0);
    thema->m_iAETotalExploreTs = JsonRead::Int(autoExplore, "autoExploreTotalTs").value_or(0);
    return true;
}

void MapManager::ParseAutoExploresData(const platform::JsonList& autoExplores) {
    for (const platform::JsonMap& entry : Objects(autoExplores, "autoExplores")) CopyAutoExplore(entry);
}

void MapManager::ParseAutoExploreStartData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    const platform::JsonMap ret = JsonRead::MapOf(answer);
    if (const auto character = JsonRead::Map(ret, "character")) {
        // The serial comes from the request, while the new HP, RP and experience come from the
        // answer's "character".
        if (const auto own = InsideCitizen(JsonRead::Int(request, "characterSrl"))) {
            UpdateFromExpedition(*own, *character, "ShelterEntry");
            RoomManager::GetInst().RemoveCitizenFromRoom(*own);
            own->m_iSlotStartTime = 0;
        }
    }
    // Done whether or not the citizen was found, so the theme still follows the server.
    if (const auto autoExplore = JsonRead::Map(ret, "autoExplore")) CopyAutoExplore(*autoExplore);
}

void MapManager::ParseAutoExploreUpdateData(const TovikJson::JsonObjectCollection& answer) {
    if (const auto autoExplore = JsonRead::Map(JsonRead::MapOf(answer), "autoExplore")) CopyAutoExplore(*autoExplore);
}

void MapManager::ParseAutoExploresUpdateData(const TovikJson::JsonObjectCollection& answer) {
    const auto list = JsonRead::List(JsonRead::MapOf(answer), "autoExplores");
    if (!list) return;
    for (const platform::JsonMap& entry : Objects(*list, "autoExplore/check")) {
        const auto autoExplore = JsonRead::Map(entry, "autoExplore");
        if (!autoExplore) continue;
        // Copied before the citizen is looked up, so an entry without a "character" still
        // refreshes its theme.
        CopyAutoExplore(*autoExplore);
        const auto character = JsonRead::Map(entry, "character");
        const auto own = character ? InsideCitizen(JsonRead::Int(*autoExplore, "characterSrl")) : nullptr;
        if (!own) continue;
        UpdateFromExpedition(*own, *character, "AutoExplore");
        if (const auto items = JsonRead::List(*character, "items")) {
            for (const platform::JsonMap& item : Objects(*items, "autoExplore/check items")) {
                const auto srl = JsonRead::Int64(item, "id");
                const auto count = JsonRead::Int(item, "cnt");
                // An item lacking its id or count is passed over, and the rest of the loot is
                // still added.
                if (srl && count) own->AddHaveItem(*srl, *count);
            }
        }
    }
}

void MapManager::EndAutoExplore(const platform::JsonMap& request, bool gaveUp) {
    const auto srl = JsonRead::Int(request, "characterSrl");
    if (!srl) {
        engine::Log::Warning("autoExplore: the request names no citizen");
        return;
    }
    if (const auto own = InsideCitizen(srl)) {
        if (gaveUp) {
            own->m_iHp = 1;
            // Giving up drops the loot that earlier checks added to the citizen.
            own->m_lHaveItem.clear();
        }
        own->m_iExploreWaitType = 2;
        // Queued at the gate here rather than by the lobby's handler, so that an answer that
        // arrives after a scene change still brings the citizen home.
        auto& queue = PlayerManager::GetInst().m_lExploreWaitList;
        // The search keeps a citizen from standing in the queue twice when the same ending is
        // applied again.
        if (std::find(queue.begin(), queue.end(), own) == queue.end()) queue.push_back(own);
    }
    // Runs even when the citizen is not in the player's list, so the theme does not stay occupied.
    // Only the first theme holding the serial is freed.
    for (const auto& thema : m_lThemaDataList) {
        if (thema->m_iAECharacterSrl == *srl) {
            ZeroExpedition(*thema);
            break;
        }
    }
}

void MapManager::ParseAutoExploreEndData(const platform::JsonMap& request) { EndAutoExplore(request, false); }

void MapManager::ParseAutoExploreGiveupData(const platform::JsonMap& request) { EndAutoExplore(request, true); }
