// The world's answer parsers on any JSON object (as the answer and, through its "request" member or
// itself, as the request; its "list" as the arrays): the citizen reader and lists, the citizen,
// floor, map, expedition, inventory, reward, mission and run answers. No crash; a citizen that reads writes an
// object that reads back to the same object; no citizen ends in two work slots or in two of the
// player's lists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "FuzzWorld.h"
#include "data/GlobalManager.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"
#include "model/RoomManager.h"
#include "platform/JsonWriter.h"

namespace {

// Six floors, one of each room type, with two levels each; a theme and two maps; three citizens
// inside and one waiting.
void BuildWorld() {
    // The managers outlive a single run, so they are all dropped first; otherwise a failure would
    // depend on the inputs that came before it.
    PlayerManager::Destroy();
    RoomManager::Destroy();
    MapManager::Destroy();
    CharacterManager::Destroy();
    InventoryManager::Destroy();
    RewardManager::Destroy();
    MissionManager::Destroy();
    fuzz::SetConstants({"DEFAULT_MAX_HP", "DEFAULT_MAX_RP", "BASIC_HAPPINESS", "MAX_HAPPINESS", "ITEM_LEVEL_MAX"});
    CharacterManager& rules = CharacterManager::GetInst();
    rules.m_lCitizenLevelDataList = {{1, 100, 1, 1, 1, 1, 1}, {2, 300, 2, 2, 2, 2, 2}};
    RoomManager& rooms = RoomManager::GetInst();
    fuzz::AddFloors(6);
    // Floors with ids above 3 start locked and the others open.
    for (const auto& floor : rooms.m_lRoomFloorData) floor->m_isLock = floor->m_iId > 3;
    MapManager& maps = MapManager::GetInst();
    auto thema = std::make_shared<MapManager::ThemaData>();
    thema->m_iId = 1;
    // Two reward entries: the second gets id 1, the first keeps its default id.
    thema->m_lChallengeRewardData.resize(2);
    thema->m_lChallengeRewardData[1].m_iId = 1;
    maps.m_lThemaDataList.push_back(thema);
    for (const std::int32_t id : {100, 1}) {
        auto map = std::make_shared<MapManager::MapData>();
        map->m_iId = id;
        // The two maps name each other as next, 100 to 1 and 1 to 100, so code that follows next
        // ids meets a ring with no end.
        map->m_iNextId = id == 100 ? 1 : 100;
        map->m_iThemaId = 1;
        // The comparison gives 1 for map 1 and 0 for map 100, so just one of the two has a boss
        // rate.
        map->m_iBossRate = id == 1;
        maps.m_lMapDataList.push_back(map);
    }
    PlayerManager& player = PlayerManager::GetInst();
    MissionManager& missions = MissionManager::GetInst();
    for (const std::int32_t id : {1, 2, 3}) {
        auto mission = std::make_shared<MissionManager::MissionData>();
        mission->m_iId = id;
        mission->m_eMissionType = static_cast<MissionManager::MissionType>(id);
        mission->m_iMissionRef = 2;
        // Ids 1, 2 and 3 get server types 0, 1 and 2, while the mission type takes the id itself.
        mission->m_iServerType = id - 1;
        missions.AddMission(mission);
        // Missions 1 and 2 are live for the player; 3 is known to the manager alone, which leaves
        // one that can be picked without repeating a live one.
        if (id < 3) player.m_pMissionList.push_back(mission);
    }
    missions.AddMisisonOpenCondition({MissionManager::MissionOpenType::AllowEverything, 0, 0, {1, 2, 3, 4}});
    for (const std::int32_t srl : {1, 2, 3, 4}) {
        auto own = std::make_shared<CharacterManager::CharacterOwn>();
        own->m_iId = srl;
        // Citizens 1 to 3 go inside with the citizen grade; 4 waits with the mutant grade, so both
        // lists and both grades are filled.
        own->m_pData->m_iGrade = srl == 4 ? CharacterManager::kGradeMutant : CharacterManager::kGradeCitizen;
        (srl == 4 ? player.m_lWaitCharacterList : player.m_lCharacterList).push_back(own);
    }
    // Citizen 1 starts in a work slot through the same shared object as in the player's list.
    // CheckOneSlotEach relies on that sharing, since it counts objects and not ids.
    rooms.m_lRoomFloorData[1]->m_dWorkSlotList[1] = player.m_lCharacterList[0];
}

// An object the reader refuses passes. The first written form is not compared with the input,
// because the reader may drop or adjust members; what must hold is that writing, reading and
// writing again gives the same text.
void CheckCitizenRoundTrip(const platform::JsonMap& object) {
    const auto own = CharacterManager::CreateCharacterOwn(object);
    if (!own) return;
    const std::string once = platform::JsonWriter::Write(platform::JsonValue(own->ExportDictionary()));
    // The second reading takes the exported map directly; the JSON text serves only for the
    // comparison and the failure report.
    const auto again = CharacterManager::CreateCharacterOwn(own->ExportDictionary());
    if (!again) fuzz::Fail("a written citizen does not read back", once);
    const std::string twice = platform::JsonWriter::Write(platform::JsonValue(again->ExportDictionary()));
    if (once != twice) fuzz::Fail("a citizen's round trip changed it", once + "\n" + twice);
}

// One count per object runs across all floors, so two slots on one floor fail just as two floors
// do. Empty slots are skipped: the first sighting makes the count 1 and a second makes it 2, which
// fails.
void CheckOneSlotEach() {
    std::map<const CharacterManager::CharacterOwn*, int> slots;
    for (const auto& floor : RoomManager::GetInst().m_lRoomFloorData)
        for (const auto& [slot, own] : floor->m_dWorkSlotList)
            if (own && ++slots[own.get()] > 1) fuzz::Fail("a citizen holds two work slots", std::to_string(own->m_iId));
}

// Compares shared pointers, so it finds one object held in both lists, not two objects that carry
// the same id.
void CheckListsApart() {
    const PlayerManager& player = PlayerManager::GetInst();
    for (const auto& own : player.m_lWaitCharacterList)
        if (std::find(player.m_lCharacterList.begin(), player.m_lCharacterList.end(), own) != player.m_lCharacterList.end())
            fuzz::Fail("a character is both inside and waiting", std::to_string(own->m_iId));
}

}  // namespace

// All parsers run one after another on a single world that is built once, so each meets whatever
// the earlier ones left behind. The checks stand between the groups, so that a broken rule is
// reported close to the calls that broke it. Moving a call therefore changes the states that later
// parsers are tried on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    // Input that gives no answer ends here, before the cost of building a world. The references
    // below point into input, which lives until the end of the run.
    const auto input = fuzz::ReadAnswerInput(data, size);
    if (!input) return 0;
    const auto& answer = input->answer;
    const platform::JsonMap& object = input->object;
    const platform::JsonMap& request = input->request;
    const platform::JsonList& list = input->list;

    BuildWorld();
    CheckCitizenRoundTrip(object);
    auto& inside = PlayerManager::GetInst().m_lCharacterList;
    // Index 1 is sure to exist only here: BuildWorld has just put three citizens inside, and no
    // parser has touched the list yet.
    CharacterManager::UpdateCharacterOwn(*inside[1], *answer);

    RoomManager& rooms = RoomManager::GetInst();
    RoomManager::ParseRoomsData(list, rooms.m_lRoomFloorData);
    rooms.ParseFloorSlotEntry(*answer);
    rooms.ParseUnlockFloorData(*answer);
    rooms.ParseUpgradeFloorData(*answer, request);
    rooms.ParseFloorSlotExit(*answer, request);
    CheckOneSlotEach();

    MapManager& maps = MapManager::GetInst();
    maps.ParseMapData(list);
    // The challenge rewards are tried in both forms the parser takes, a list and then a single
    // object.
    maps.ParseChallengeReward(list);
    maps.ParseChallengeReward(request);
    maps.ParseUnlockMapData(request);
    maps.ParseAutoExploresData(list);
    maps.ParseAutoExploreStartData(*answer, request);
    maps.ParseAutoExploreUpdateData(*answer);
    maps.ParseAutoExploresUpdateData(*answer);
    maps.ParseAutoExploreEndData(request);
    maps.ParseAutoExploreGiveupData(request);
    (void)maps.GetLastOpenMapData();
    (void)rooms.GetTotalProductionAmount();
    // Checked again because the map and expedition parsers ran on the same floors and citizens.
    CheckOneSlotEach();

    PlayerManager& player = PlayerManager::GetInst();
    CharacterManager& characters = CharacterManager::GetInst();
    // Takes the three character lists and the floors together, so the work slots are checked
    // straight after it.
    CharacterManager::ParseCharacterData(list, player.m_lCharacterList, player.m_lExploreWaitList, player.m_lWaitCharacterList,
                                         rooms.m_lRoomFloorData);
    CheckOneSlotEach();
    characters.ParseCitizenChanageData(*answer, request);
    characters.ParseCureData(*answer, request);
    characters.ParseCureRpData(request);
    characters.ParseAllCureRpData();
    characters.ParseConvertInside(request);
    characters.ParseEquipItem(*answer, request);
    characters.ParseFuelsHaveItem(request);
    characters.ParseSellsHaveItem(request);
    characters.ParseProductItemStart(*answer, request);
    characters.ParseRandomEvent(*answer);
    characters.ParseChangeName(request);
    characters.ParseDesireReset(request);
    characters.ParseUpdateExp(*answer, request);
    characters.ParseGoldLevelUpData(*answer, request);
    characters.ParseCustomizeCharacter(*answer, request);
    characters.ParseRemoveCharacterData(request);
    // Walks the citizens as the parsers above left them, which may be none, with an increase of 0.
    for (const auto& own : player.m_lCharacterList) own->IncreaseDesireCondition(CharacterManager::DesireType::eLevelUp, 0);
    CheckListsApart();

    InventoryManager& inventory = InventoryManager::GetInst();
    inventory.ParseSellsItem(request);
    inventory.ParseFuelItems(request);
    inventory.ParseLevelUpItem(*answer, request);
    inventory.ParseGradeUpItem(*answer, request);
    inventory.ParseDecomposeItem(*answer, request);
    inventory.ParseProductItem(*answer, request);
    RewardManager& rewards = RewardManager::GetInst();
    rewards.ParseRewardData(list);
    rewards.ParseRewardData(*answer, "rewards");
    // Comes after both reward forms, the list and the answer's "rewards" member, so that it works
    // on what they left.
    rewards.NewCollectionAdd();
    CheckOneSlotEach();
    CheckListsApart();

    MissionManager& missions = MissionManager::GetInst();
    missions.ParseMissionChangeData(request);
    missions.ParseMissionUpdateData(request, *answer);
    missions.ParseMissionData(list);
    // The expedition calls come this late so that they meet characters, items and missions already
    // changed by the parsers above.
    characters.ParseExploreStart(*answer, request);
    characters.ParseExploreExit(*answer, request);
    characters.ParseReportExploreData(*answer, request);
    missions.Update(1.0f);
    // No pick at all is allowed. A pick is compared by id, so a separate object for the same
    // mission is caught too; with 1 and 2 live, as BuildWorld leaves them, only 3 would pass.
    if (const auto next = missions.PickNextMission(0))
        for (const auto& live : player.m_pMissionList)
            if (live->m_iId == next->m_iId) fuzz::Fail("the pick is a live mission", std::to_string(next->m_iId));
    CheckOneSlotEach();
    CheckListsApart();
    return 0;
}
