// CharacterManager: the answers of a run's start, its end and the explorer's hand-in at the gate.
#include <algorithm>
#include <string>

#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/MonsterManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "model/RewardManager.h"
#include "model/RoomManager.h"
#include "model/InfinityShelterManager.h"

namespace {

using TovikJson::JsonRead;
using Mission = MissionManager::MissionType;

// Item rows of recipes: counted when brought back, never stored.
constexpr std::int32_t kTypeRecipe = 5;
// The three rarities must stay consecutive, because HandIn accepts a grade by the range from
// normal to unique.
constexpr std::int32_t kRarityNormal = 1;
constexpr std::int32_t kRarityRare = 2;
constexpr std::int32_t kRarityUnique = 3;

PlayerManager& Player() { return PlayerManager::GetInst(); }

void Warn(std::string_view path, std::string_view what) { engine::Log::Warning(std::string(path) + ": " + std::string(what)); }

// The object under the key of the answer, or an empty one.
platform::JsonMap MapAt(const platform::JsonMap& map, std::string_view key) { return JsonRead::Map(map, key).value_or(platform::JsonMap()); }

// The rarity missions of a piece, and those of its rarity and type, in rarity order.
Mission RarityMission(std::int32_t rarity) {
    // Everything that is neither normal nor rare falls through to unique, so the caller must check
    // the range first, as HandIn does.
    return rarity == kRarityNormal ? Mission::NormalGetItem : rarity == kRarityRare ? Mission::RareGetItem : Mission::UniqueGetItem;
}

// The mission of that rarity and type (suit, mask, bot), and the one of the type alone.
struct KindMissions {
    Mission normal;
    Mission rare;
    Mission unique;
    Mission any;
};
// Returns a pointer to a shared constant table, or null for items that are no suit, mask or bot.
// The tables are static, so the pointer stays valid after the return and must not be freed.
const KindMissions* KindMissionsOf(std::int32_t type) {
    static constexpr KindMissions kSuit{Mission::ClothNormalGetItem, Mission::ClothRareGetItem, Mission::ClothUniqueGetItem, Mission::ClothGetItem};
    static constexpr KindMissions kMask{Mission::MaskNormalGetItem, Mission::MaskRareGetItem, Mission::MaskUniqueGetItem, Mission::MaskGetItem};
    static constexpr KindMissions kBot{Mission::BotNormalGetItem, Mission::BotRareGetItem, Mission::BotUniqueGetItem, Mission::BotGetItem};
    switch (type) {
        case ItemManager::kTypeSuit: return &kSuit;
        case ItemManager::kTypeMask: return &kMask;
        case ItemManager::kTypeBot: return &kBot;
        default: return nullptr;
    }
}

// One carried stack handed in: counted into the missions of map questId and, but for recipe
// items, stored.
void HandIn(const ItemManager::Item& stack, std::int32_t questId) {
    MissionManager& missions = MissionManager::GetInst();
    const std::int32_t n = stack.m_iCount;
    const auto count = [&](Mission type) { missions.IncreaseActiveMissionData(type, 0, n, questId); };
    // Counted before the row is looked at, so a carried item without a row still advances this
    // mission.
    missions.IncreaseActiveMissionData(Mission::SpecificItem, PublicFunction::GetItemId(stack.m_iSrl), n, questId);
    const std::shared_ptr<ItemManager::ItemData>& row = stack.tableData;
    if (!row)
        Warn("character/reportExplore", "carried item " + std::to_string(stack.m_iSrl) + " has no item row; it is stored and counted as an item only");
    // A missing row does not lose the item: it is stored like a normal one. Only a row of the
    // recipe type keeps the stack out of the inventory.
    if (!row || row->m_iType != kTypeRecipe) {
        if (row) row->m_isCollect = true;
        InventoryManager::GetInst().AddItems(stack.m_iSrl, n);
    }
    if (row) {
        const KindMissions* kind = KindMissionsOf(row->m_iType);
        const std::int32_t rarity = row->m_iGrade;
        // Four suits of grade 2 add 4 each to SpecificItem, RareGetItem, ClothRareGetItem,
        // ClothGetItem and TotalItem. With a grade outside 1 to 3 the two rarity missions are left
        // out, while the type's own mission still counts.
        if (rarity >= kRarityNormal && rarity <= kRarityUnique) {
            count(RarityMission(rarity));
            if (kind) count(rarity == kRarityNormal ? kind->normal : rarity == kRarityRare ? kind->rare : kind->unique);
        }
        if (kind) count(kind->any);
    }
    count(Mission::TotalItem);
}

// The recipes of the hand-in's "onItemRecipeIds": those not learned yet are listed as new, then
// all are learned.
void LearnRecipes(const platform::JsonList& recipeIds) {
    ItemManager& items = ItemManager::GetInst();
    // A reference to ItemManager's list, not a copy, so what is left in it after this function is
    // what others see. Clearing it drops the recipes of the hand-in before.
    auto& fresh = items.m_lNewItemRecipeDataList;
    fresh.clear();
    for (const platform::JsonValue& element : recipeIds) {
        const auto id = JsonRead::ToInt(element);
        const auto recipe = id ? items.GetItemRecipeData(*id) : nullptr;
        if (!recipe) {
            Warn("character/reportExplore", "skipped a recipe id of no recipe");
            continue;
        }
        // The lock has to be read before ParseRecipeData learns the recipes; afterwards a new one
        // could no longer be told from a known one.
        if (recipe->m_isLock) fresh.push_back(recipe);
    }
    // Receives the list as it came, including the ids skipped with a warning above.
    items.ParseRecipeData(recipeIds);
    // Runs before the factory check may empty the list, so the setting becomes 1 for new recipes
    // even when no factory is open. A value other than 0 is left as it is.
    if (engine::Settings::GetInt(CharacterManager::kNewRecipeSetting, 0) == 0 && !fresh.empty())
        engine::Settings::SetInt(CharacterManager::kNewRecipeSetting, 1);
    const RoomManager& rooms = RoomManager::GetInst();
    const bool hasFactory = std::any_of(rooms.m_lRoomFloorData.begin(), rooms.m_lRoomFloorData.end(), [&](const auto& floor) {
        // The room row can be null for a floor, and a factory on a locked floor does not count.
        const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
        return !floor->m_isLock && room && room->m_iType == RoomManager::kTypeFactory;
    });
    // Only the list of new recipes is dropped; the recipes themselves stay learned.
    if (!hasFactory) fresh.clear();
}

}  // namespace

void CharacterManager::ParseExploreStart(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    PlayerManager& player = Player();
    // An answer without "character" gives an empty object, so the optional reads below find
    // nothing and keep the old values.
    const platform::JsonMap character = MapAt(JsonRead::MapOf(answer), "character");
    const auto srl = JsonRead::Int(request, "characterSrl");
    if (const auto own = srl ? FindCharacter(player.m_lCharacterList, *srl) : nullptr) {
        ApplyHpAndExp(*own, character, "ShelterEntry");
        if (const auto explore = JsonRead::Bool(character, "isExplore")) {
            // Without "isExplore" neither the wait type nor the queue changes. The search before
            // push_back keeps the citizen in the queue once when the start is answered again.
            own->m_iExploreWaitType = *explore ? kExploreWaitWalkUp : 0;
            auto& queue = player.m_lExploreWaitList;
            if (*explore && std::find(queue.begin(), queue.end(), own) == queue.end()) queue.push_back(own);
        }
        if (const auto mapId = JsonRead::Int(character, "lastExploreMapId")) own->m_iLastQuestId = *mapId;
        // An explorer gives up the work place; otherwise the room would still list someone who has
        // gone to the gate.
        RoomManager::GetInst().RemoveCitizenFromRoom(*own);
        player.m_pSelectCharacter = own;
        if (const auto map = MapManager::GetInst().GetNowSelectMap()) {
            // The player's last map is the one selected on the device, while the citizen's own
            // comes from the answer.
            player.m_iLastQuestId = map->m_iId;
        } else {
            Warn("explore/start", "no map is selected for the run");
        }
    }
    // Set even when the citizen is unknown. A request without "playType" compares unequal, so the
    // run then counts as no challenge.
    player.m_isChallengeExplore = JsonRead::Int(request, "playType") == MapManager::kPlayChallenge;
}

void CharacterManager::ParseExploreExit(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    constexpr std::string_view path = "explore/exit";
    PlayerManager& player = Player();
    MapManager& maps = MapManager::GetInst();
    const platform::JsonMap ret = JsonRead::MapOf(answer);
    const auto selected = maps.GetNowSelectMap();
    // Both flags are reset first, so a lost run does not show the win of the run before.
    player.m_isAllClear = false;
    player.m_isClear = false;

    if (const auto challenge = JsonRead::Map(ret, "challenge")) {
        const auto time = JsonRead::Int(*challenge, "time");
        const auto star = JsonRead::Int(*challenge, "star");
        if (selected && time && star) {
            selected->m_iNowChallengeRecord = *time;
            selected->m_iNowStar = *star;
        } else {
            Warn(path, "a challenge record without a selected map, time or star");
        }
    }
    // The presence of "clearRewards" is what makes the run a win; without it both flags stay
    // false.
    if (const auto rewards = JsonRead::List(ret, "clearRewards")) {
        RewardManager::GetInst().ParseRewardData(*rewards);
        // Must come before ThemaClearCheck and the all_of below, or the map just won would still
        // count as open in both.
        if (selected) selected->m_isClear = true;
        maps.ThemaClearCheck();
        player.m_isClear = true;
        // Maps with a boss rate of 0 and inactive maps do not stand in the way. With two active
        // boss maps cleared and a third one inactive, the result is true.
        player.m_isAllClear = std::all_of(maps.m_lMapDataList.begin(), maps.m_lMapDataList.end(), [](const auto& map) {
            return map->m_iBossRate == 0 || !map->m_isActive || map->m_isClear;
        });
    }
    // -1 stands for no package and also overwrites the id left by an earlier run.
    RewardManager::GetInst().rewardPackageId = JsonRead::Int(ret, "clearRewardsPackageId").value_or(-1);

    const auto srl = JsonRead::Int(request, "characterSrl");
    if (const auto own = srl ? FindCharacter(player.m_lCharacterList, *srl) : nullptr) {
        const platform::JsonMap character = MapAt(ret, "character");
        const auto hp = JsonRead::Int(character, "hp");
        const auto rp = JsonRead::Int(character, "rp");
        // HP and RP are taken together or not at all.
        if (hp && rp) {
            own->m_iHp = *hp;
            own->m_iRp = *rp;
        } else {
            Warn(path, "the answer's \"character\" lacks its HP or RP; they stay");
        }
        // The carried items are replaced, not added to, so handling the same exit twice does not
        // double them.
        own->m_lHaveItem.clear();
        // The pickups come from the request, as the device reported them. value_or returns a list
        // by value, which the loop keeps alive while it runs.
        for (const platform::JsonValue& element : JsonRead::List(request, "pickupItems").value_or(platform::JsonList())) {
            const platform::JsonMap pickup = element.IsMap() ? element.AsMap() : platform::JsonMap();
            const auto itemId = JsonRead::Int64(pickup, "itemId");
            const auto count = JsonRead::Int(pickup, "cnt");
            if (itemId && count) {
                own->m_lHaveItem.push_back(std::make_shared<ItemManager::Item>(*itemId, *count));
            } else {
                Warn(path, "skipped a picked-up item without its id or count");
            }
        }
    }
    // Kills are recorded whether or not the explorer was found, and on each monster row that has
    // the id.
    if (const auto killed = JsonRead::List(request, "killMonsterIds")) {
        for (const platform::JsonValue& element : *killed) {
            const auto id = JsonRead::ToInt(element);
            if (!id) continue;
            for (MonsterManager::MonsterData& monster : MonsterManager::GetInst().m_lMonsterDataList)
                if (monster.m_iId == *id) monster.m_isKill = true;
        }
    }
    for (const platform::JsonValue& element : JsonRead::List(ret, "onPickupCharacters").value_or(platform::JsonList())) {
        const platform::JsonMap rescued = element.IsMap() ? element.AsMap() : platform::JsonMap();
        const auto ownerSrl = JsonRead::Int(rescued, "ownerSrl");
        const auto owner = ownerSrl ? FindCharacter(player.m_lCharacterList, *ownerSrl) : nullptr;
        // A rescued character needs an owner inside to carry it; without one it is passed over.
        if (!owner) continue;
        if (auto record = CreateCharacterOwn(rescued)) owner->m_lRescueCharacter.push_back(std::move(record));
    }
    // Applied after the challenge and reward parts, so when it names the selected map its values
    // replace theirs. Fields the server left out keep their present value.
    if (const auto mapState = JsonRead::Map(ret, "maps")) {
        const auto mapId = JsonRead::Int(*mapState, "mapId");
        if (const auto map = mapId ? maps.GetMapData(*mapId) : nullptr) {
            map->m_isLock = false;
            map->m_isClear = JsonRead::Bool(*mapState, "isClear").value_or(map->m_isClear);
            map->m_iNowChallengeRecord = JsonRead::Int(*mapState, "challengeTime").value_or(map->m_iNowChallengeRecord);
            map->m_iNowStar = JsonRead::Int(*mapState, "star").value_or(map->m_iNowStar);
        } else {
            Warn(path, "\"maps\" names no map");
        }
    }
    // Reads the selected map's clear state last, after "maps" may have changed it.
    if (maps.selectPlayType == MapManager::kPlayTower && selected && selected->m_isClear) InfinityShelterManager::Instance()->ClearData();
    MissionManager::GetInst().SaveMissionProgressAfterExplore();
    player.m_isEndExplore = true;
}

void CharacterManager::ParseReportExploreData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    PlayerManager& player = Player();
    // Recipes belong to the player, so they are learned even when the explorer is not found.
    if (const auto recipeIds = JsonRead::List(JsonRead::MapOf(answer), "onItemRecipeIds")) LearnRecipes(*recipeIds);
    const auto srl = JsonRead::Int(request, "srl");
    const auto own = srl ? FindCharacter(player.m_lCharacterList, *srl) : nullptr;
    if (!own) return;
    LeaveGateQueue(own);
    // Missions count for the map this citizen explored, which may differ from the player's last
    // one when several wait at the gate.
    const std::int32_t questId = own->m_iLastQuestId;
    for (const auto& stack : own->m_lHaveItem) HandIn(*stack, questId);
    // Emptied once the stacks are stored, so another hand-in of this citizen cannot store them
    // again.
    own->m_lHaveItem.clear();
    const auto rescued = static_cast<std::int32_t>(own->m_lRescueCharacter.size());
    auto& waiting = player.m_lWaitCharacterList;
    waiting.insert(waiting.end(), own->m_lRescueCharacter.begin(), own->m_lRescueCharacter.end());
    MissionManager& missions = MissionManager::GetInst();
    // The first call sets its mission from this run's number, the second adds that number to a
    // running total. Both use the size taken before the list is cleared.
    missions.SetActiveMissionData(Mission::RescueMutant, rescued, 0, questId, true);
    missions.IncreaseActiveMissionData(Mission::AccRescueMutant, 0, rescued, questId);
    // One call per mutant, because each call advances the wish by one. With a goal of 2, a count
    // of 0 and three mutants, the second call completes and clears the wish and the third does
    // nothing.
    for (std::int32_t i = 0; i < rescued; ++i) own->IncreaseDesireCondition(DesireType::eRescueMutant, 0);
    own->m_lRescueCharacter.clear();
}
