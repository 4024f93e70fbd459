// The battle modes' answer parsers on any JSON object: the PvP match, attack data, battle end (live
// and replay) and weekly rank, and the tower's rank and clear-record answers (no user signed in, so
// no files). No crash; an answer that does not read changes nothing; a rebuilt shelter holds only
// its own inside citizens in its slots and its gate HP is that of its floors; ranks come sorted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/InfinityShelterManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "model/RoomManager.h"
#include "platform/JsonWriter.h"

namespace {

// Four floor templates of three rooms (one a factory), two levels each; a tower map; two citizens.
void BuildWorld() {
    // These managers outlive one call of the target, so every input drops them and fills new ones;
    // the tower's manager is not among them and keeps its state from input to input.
    PlayerManager::Destroy();
    RoomManager::Destroy();
    MapManager::Destroy();
    PvPManager::Destroy();
    RoomManager& rooms = RoomManager::GetInst();
    for (std::int32_t id = 1; id <= 3; ++id) {
        rooms.m_lRoomsData.push_back({id, id == 3 ? RoomManager::kTypeFactory : id, 1, 1, 1, 1, 1});
        rooms.m_dRoomLevelData[id] = {{1, 10, 1, 1, 10, 5, {1, 2}, "a"}, {2, 20, 2, 2, 0, 9, {1, 2}, "b"}};
    }
    for (std::int32_t id = 1; id <= 4; ++id) {
        auto floor = std::make_shared<RoomManager::RoomFloorData>();
        floor->m_iId = id;
        floor->m_iNowFloor = id;
        // Floors 1 to 4 get rooms 2, 3, 1 and 2, so the factory is on floor 2 and room 2 is used
        // twice.
        floor->m_iShelterRoomId = 1 + id % 3;
        rooms.m_lRoomFloorData.push_back(floor);
        // Both lists hold the same floor object, so a change made through one shows in the other.
        rooms.m_lOriginalRoomFloorData.push_back(floor);
    }
    auto map = std::make_shared<MapManager::MapData>();
    map->m_iId = 1001;
    MapManager::GetInst().m_lMapDataList.push_back(map);
    PlayerManager& player = PlayerManager::GetInst();
    for (const std::int32_t srl : {1, 2}) {
        auto own = std::make_shared<CharacterManager::CharacterOwn>();
        own->m_iId = srl;
        player.m_lCharacterList.push_back(own);
    }
    // The battle units are the player's own citizen objects, so what a battle end does to them
    // shows in PvPState.
    PvPManager::GetInst().m_lBattleUnitList = player.m_lCharacterList;
}

std::string Write(const platform::JsonValue& value) { return platform::JsonWriter::Write(value); }

std::string PvPState() {
    // Lists count by their size here, while each of the player's citizens adds HP, experience and
    // item count.
    const PvPManager& pvp = PvPManager::GetInst();
    std::string state = Write(platform::JsonValue(pvp.m_pEnemyData)) + std::to_string(pvp.m_iGateHp) + "/" +
                        std::to_string(pvp.m_lCharacterList.size()) + "/" + std::to_string(pvp.m_isRewardGold) + "/" +
                        std::to_string(pvp.m_dStolenItemDic.size()) + "/" + std::to_string(pvp.m_iNowSeasonEndTs) + "/" +
                        std::to_string(pvp.m_lNowSeasonTop5RankList.size());
    for (const auto& own : PlayerManager::GetInst().m_lCharacterList)
        state += "/" + std::to_string(own->m_iHp) + "," + std::to_string(own->GetExp()) + "," + std::to_string(own->m_lHaveItem.size());
    return state;
}

// A parse that gives false leaves the state as it was.
template <class F>
void Unchanged(const char* what, F&& parse) {
    // The state is taken before the parse and compared only when the parse gives false; a parse
    // that gives true may change anything.
    const std::string before = PvPState();
    if (!parse() && PvPState() != before) fuzz::Fail(what, before + "\n" + PvPState());
}

void CheckShelter() {
    // This runs whether or not the parse before it succeeded, so a manager without rebuilt floors
    // has to pass too.
    const PvPManager& pvp = PvPManager::GetInst();
    for (const auto& floor : pvp.m_lRoomFloorData)
        for (const auto& [slot, own] : floor->m_dWorkSlotList)
            if (std::find(pvp.m_lCharacterList.begin(), pvp.m_lCharacterList.end(), own) == pvp.m_lCharacterList.end())
                fuzz::Fail("a work slot holds a citizen of no list", std::to_string(slot));
    if (pvp.m_iGateHp != RoomManager::GetInst().GetGateHp(pvp.m_lRoomFloorData)) fuzz::Fail("the gate HP is not its floors'", "");
    const auto& ranks = pvp.m_lNowSeasonTop5RankList;
    // Equal ranks may stand side by side: 1, 2, 2, 5 passes, 2, 1 does not, and an empty list
    // counts as sorted.
    if (!std::is_sorted(ranks.begin(), ranks.end(), [](const auto& a, const auto& b) { return a.m_iRank < b.m_iRank; }))
        fuzz::Fail("the weekly ranks are not sorted", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    const auto root = TovikJson::JsonTextParser().Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto answer = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(root);
    // A text that does not parse and a root that is no object both end here, before any world is
    // built.
    if (!answer) return 0;

    BuildWorld();
    PvPManager& pvp = PvPManager::GetInst();
    // The parses share one world, so each starts from what the ones before it left, and Unchanged
    // takes a new snapshot for each.
    Unchanged("a failed attack parse changed the state", [&] { return pvp.ParsePvPAttackData(*answer); });
    CheckShelter();
    for (const bool isLive : {true, false}) {
        // Set before the snapshot, so it is no part of the comparison: the live end runs as a win,
        // the replay as a loss.
        pvp.m_isWin = isLive;
        Unchanged("a failed battle end changed the state", [&] { return pvp.ParsePvPBattleEnd(*answer, isLive); });
    }
    Unchanged("a failed rank parse changed the state", [&] { return pvp.ParsePvPRankData(*answer); });
    const bool matchRead = pvp.ParsePvPMatchingData(*answer);
    const bool matched = TovikJson::JsonRead::Map(TovikJson::JsonRead::MapOf(*answer), "matched").has_value();
    // Both conditions count: an answer that reads but has no "matched" object must leave no match,
    // and so must one that has it but fails to read.
    if (pvp.m_pMachedData.has_value() != (matchRead && matched)) fuzz::Fail("a match is kept only when it reads", "");
    CheckShelter();

    InfinityShelterManager& tower = *InfinityShelterManager::Instance();
    // The list may already hold records of earlier inputs, so the check compares with the size
    // just before the parse: 5 must become 6.
    const std::size_t shown = tower.shownCharacterList.size();
    if (tower.ParseClearCharacterData(*answer) && tower.clearCharacterData && tower.shownCharacterList.size() != shown + 1)
        fuzz::Fail("a clear record is not added to the shown list", "");
    // A copy of the whole table, since entries of earlier inputs may still be in it.
    const auto table = tower.rankTable;
    if (!tower.ParseData(*answer) && tower.rankTable != table) fuzz::Fail("a failed rank answer changed the table", "");
    for (const auto& [mapId, rank] : tower.rankTable)
        if (rank < 1) fuzz::Fail("a floor's rank is below 1", std::to_string(mapId));
    // Nothing else here empties this list, which would otherwise grow over the run; it is cleared
    // after the checks, once it holds 4097 or more.
    if (tower.shownCharacterList.size() > 4096) tower.shownCharacterList.clear();
    return 0;
}
