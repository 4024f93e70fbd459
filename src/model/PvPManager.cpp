/*
 * Turns the raid answers into the state a raid and its panels work on. Apart from the match
 * parser, which first drops the old opponent, the parsers read into locals, check the keys, and
 * only then write members, so a rejected answer leaves the last state in place. The attack data
 * builds the opponent's floors, citizens and gate HP. The battle end of a live raid relies on the
 * win flag and line-up already set here, while a replay takes its result from the report. The rank
 * parser hands last season's rewards on to RewardManager.
 */
#include "model/PvPManager.h"

#include "model/RewardManager.h"

#include <algorithm>

#include "data/FirstOf.h"
#include "data/json/JsonRead.h"
#include "data/json/RequiredKeys.h"
#include "engine/core/Log.h"
#include "model/RewardManager.h"

namespace {

using TovikJson::JsonRead;
using TovikJson::RequiredKeys;
using CharacterPtr = std::shared_ptr<CharacterManager::CharacterOwn>;

constexpr std::string_view kMatch = "the PvP match";
constexpr std::string_view kAttack = "the PvP attack data";
constexpr std::string_view kBattleEnd = "the PvP battle end";
constexpr std::string_view kWeeklyRank = "the PvP weekly rank";

// Gives a shared pointer to the record in the list, so changes made through it reach the list's
// owner. Null entries are passed over, and null comes back when no record has the serial.
CharacterPtr FindCharacter(const PlayerManager::CharacterList& list, std::int32_t srl) {
    const CharacterPtr* found = FirstOf(list, [&](const CharacterPtr& own) { return own && own->m_iId == srl; });
    return found ? *found : nullptr;
}

// The objects of an array into out; an element that is none is a fault of key.
void Objects(const platform::JsonList& list, std::vector<platform::JsonMap>& out, RequiredKeys& keys, std::string_view key) {
    // Stops at the first element that is no object, leaving out partly filled; callers must check
    // Complete on the same keys before using it.
    for (const platform::JsonValue& element : list) {
        if (!element.IsMap()) return keys.Fail(key);
        out.push_back(element.AsMap());
    }
}

// New floors of the player's floor templates: level 1, locked, no one in their work slots.
RoomManager::FloorList FloorsOfTemplates() {
    RoomManager::FloorList floors;
    for (const auto& floor : RoomManager::GetInst().m_lOriginalRoomFloorData) {
        // A new record per floor, not the template's pointer: the opponent's levels are written
        // into these floors next, and a shared record would carry them into the templates.
        auto copy = std::make_shared<RoomManager::RoomFloorData>();
        copy->m_iId = floor->m_iId;
        copy->m_iNowFloor = floor->m_iNowFloor;
        copy->m_iShelterRoomId = floor->m_iShelterRoomId;
        copy->m_iUnlockGold = floor->m_iUnlockGold;
        copy->m_aUnlockConditionId = floor->m_aUnlockConditionId;
        floors.push_back(std::move(copy));
    }
    return floors;
}

// An inside citizen of the opponent and the work slot it holds (0, 0: none).
struct EnemyCitizen {
    // The same record later sits in the work slot, the citizen list and perhaps the gate queue, so
    // a change made through one is seen through the others.
    CharacterPtr record;
    std::int32_t floorId = 0;
    std::int32_t slot = 0;
};

// Puts the citizen into its floor's work slot; its task runs unless it is a factory worker
// without a recipe.
void PutInSlot(const EnemyCitizen& citizen, const RoomManager::FloorList& floors) {
    if (citizen.floorId == 0 || citizen.slot == 0) return;
    const auto floor = RoomManager::GetRoomFloorData(floors, citizen.floorId);
    // An unknown floor is no reason to reject the answer, since the state is already being
    // written; the citizen stays in the opponent's list without a slot.
    if (!floor) {
        engine::Log::Warning("PvP attack data: a citizen's floor is none of the shelter's; it holds no slot");
        return;
    }
    const RoomManager::RoomsData* room = RoomManager::GetInst().GetRoomData(floor->m_iShelterRoomId);
    // A room that is not found counts as no factory, so the task runs.
    const bool idleFactory = room && room->m_iType == RoomManager::kTypeFactory && citizen.record->m_iProductItemRecipeId == 0;
    citizen.record->m_isSlotStart = !idleFactory;
    floor->m_dWorkSlotList[citizen.slot] = citizen.record;
}

}  // namespace

// Setting the same seed again restarts its sequence, so a raid repeats its chances only if the
// draws come in the same order.
void PvPManager::SetSeed(std::int32_t iSeed) {
    m_iSeed = iSeed;
    m_pRandom = SeededRandom(iSeed);
}

bool PvPManager::ParsePvPMatchingData(const TovikJson::JsonObjectCollection& pData) {
    // Cleared before reading, so a failed search cannot leave the previous opponent on offer.
    m_pMachedData.reset();
    RequiredKeys ret(JsonRead::MapOf(pData));
    const std::optional<platform::JsonMap> matchedMap = ret.OptionalMap("matched");
    if (!ret.Complete(kMatch)) return false;
    // Nobody found is a success too; a caller must look at m_pMachedData, not just at the result,
    // to know whether there is an opponent.
    if (!matchedMap) return true;
    RequiredKeys matched(*matchedMap);
    RequiredKeys user(matched.Map("user"));
    PvPUserData data;
    data.m_iUserSrl = user.Int("srl");
    data.m_strName = user.Text("name");
    data.m_iGold = user.Int("gold");
    data.m_iBP = user.Int("bp");
    data.m_iCitizenCount = user.Int("insideCharacterCnt");
    data.m_iGateLevel = matched.Int("shelterRoomGateLevel");
    data.m_iGateCitizenCount = matched.Int("shelterRoomGateEntryCharacterCnt");
    data.m_iRoomCount = matched.Int("roomCnt");
    // Each reader keeps its own faults, so the outer object and the nested user both have to pass.
    if (!matched.Complete(kMatch) || !user.Complete(kMatch)) return false;
    m_pMachedData = std::move(data);
    return true;
}

bool PvPManager::ParsePvPAttackData(const TovikJson::JsonObjectCollection& pData) {
    RequiredKeys ret(JsonRead::MapOf(pData));
    const platform::JsonList updateList = ret.OptionalList("updateCharacters").value_or(platform::JsonList());
    RequiredKeys enemy(ret.Map("enemy"));
    const platform::JsonList shelterFloors = enemy.List("shelterFloors");
    const platform::JsonList characters = enemy.List("characters");
    std::vector<platform::JsonMap> updates, elements;
    Objects(updateList, updates, ret, "updateCharacters");
    Objects(characters, elements, enemy, "characters");
    if (!ret.Complete(kAttack) || !enemy.Complete(kAttack)) return false;
    // A trial read whose values are dropped. It proves that srl is present and that hp and exp, if
    // given, are integers, so the later loop can dereference srl unchecked and no citizen is
    // changed by an answer that then fails.
    for (const platform::JsonMap& update : updates) {
        RequiredKeys keys(update);
        keys.Int("srl");
        keys.OptionalInt("hp");
        keys.OptionalInt("exp");
        if (!keys.Complete("PvP attack data \"updateCharacters\"")) return false;
    }

    // The inside citizens, in array order, read before anything changes.
    platform::JsonList taken;
    std::vector<EnemyCitizen> citizens;
    for (const platform::JsonMap& element : elements) {
        RequiredKeys keys(element);
        const bool inside = keys.Bool("isInside");
        if (!keys.Complete("PvP attack data \"characters\"")) return false;
        // Citizens outside the shelter take no part: they get no record and are left out of the
        // data kept for the report.
        if (!inside) continue;
        EnemyCitizen citizen{CharacterManager::CreateCharacterOwn(element), keys.Int("shelterFloorId"), keys.Int("shelterRoomSlot")};
        if (!citizen.record || !keys.Complete("PvP attack data \"characters\"")) return false;
        // The element is kept as received, so the report holds the server's own form rather than a
        // rebuilt one.
        taken.Add(platform::JsonValue(element));
        citizens.push_back(std::move(citizen));
    }

    PlayerManager::CharacterList& own = PlayerManager::GetInst().m_lCharacterList;
    // An update whose serial matches none of the player's citizens is skipped without failing the
    // answer.
    for (const platform::JsonMap& update : updates)
        if (const CharacterPtr citizen = FindCharacter(own, *JsonRead::Int(update, "srl")))
            CharacterManager::ApplyHpAndExp(*citizen, update, "ShelterEntry");

    // From here on nothing returns false; checks that can reject the answer belong above.
    m_lCharacterList.clear();
    m_lExploreList.clear();
    m_lWaitCharList.clear();
    // The order matters: the floors must exist before ParseRoomsData fills in their levels, and
    // the gate HP must come last because it sums unlocked floors, while fresh copies are all
    // locked.
    m_lRoomFloorData = FloorsOfTemplates();
    RoomManager::ParseRoomsData(shelterFloors, m_lRoomFloorData);
    m_iGateHp = RoomManager::GetInst().GetGateHp(m_lRoomFloorData);
    m_pEnemyData = platform::JsonMap();
    m_pEnemyData.Set("characters", platform::JsonValue(taken));
    m_pEnemyData.Set("shelterFloors", platform::JsonValue(shelterFloors));
    m_pEnemyData.Set("gateHp", m_iGateHp);
    // Slots fill in array order: the order in which the gate's defenders act.
    for (const EnemyCitizen& citizen : citizens) {
        PutInSlot(citizen, m_lRoomFloorData);
        if (citizen.record->m_iExploreWaitType != 0) m_lExploreList.push_back(citizen.record);
        m_lCharacterList.push_back(citizen.record);
    }
    return true;
}

void PvPManager::SaveStrikers() {
    // Starts from an empty list, so a second call replaces the first. The raiders are written out
    // as they stand now, so the line-up must be set and the fight not yet begun.
    m_pMyStrikers = platform::JsonList();
    for (const CharacterPtr& unit : m_lBattleUnitList) m_pMyStrikers.Add(platform::JsonValue(unit->ExportDictionary()));
}

bool PvPManager::ParsePvPBattleEnd(const TovikJson::JsonObjectCollection& pData, bool isLive) {
    RequiredKeys ret(JsonRead::MapOf(pData));
    // In a live raid the fight has already decided m_isWin and the answer's own "isWin" is not
    // read; in a replay the key is required.
    const bool isWin = isLive ? m_isWin : ret.Bool("isWin");
    const std::optional<std::int32_t> deltaBP = ret.OptionalInt("deltaBP");
    // The loser's gold and items: the defender's after a won live raid, or after a replay the
    // defender did not hold.
    const bool lost = isLive ? isWin : !isWin;
    std::optional<std::int32_t> gold;
    std::vector<platform::JsonMap> takes;
    // Without a loss the gold and items are not even read, so a fault in them cannot reject the
    // answer.
    if (lost) {
        gold = ret.OptionalInt("rewardGold");
        const platform::JsonList takeItems = ret.OptionalList("takeItems").value_or(platform::JsonList());
        Objects(takeItems, takes, ret, "takeItems");
    }
    if (!ret.Complete(kBattleEnd)) return false;
    struct Take {
        std::int32_t itemId, cnt, characterSrl;
    };
    std::vector<Take> items;
    for (const platform::JsonMap& take : takes) {
        RequiredKeys keys(take);
        items.push_back({keys.Int("itemId"), keys.Int("cnt"), keys.Int("characterSrl")});
        if (!keys.Complete("PvP battle end \"takeItems\"")) return false;
    }

    // Gold and items are emptied before the early return below, so a raid without loot does not
    // show that of the raid before.
    m_isRewardGold = 0;
    m_dStolenItemDic.clear();
    m_isWin = isWin;
    // m_iResultDeltaBP keeps its old value when no change came, so this flag has to be checked
    // before the number is used.
    m_isResultDeltaBP = deltaBP.has_value();
    if (deltaBP) m_iResultDeltaBP = *deltaBP;
    if (!lost) return true;
    if (gold) m_isRewardGold = *gold;
    for (const Take& take : items) {
        // Stacks of one item are merged at the place it first appeared: item 5 x2, item 7 x1, item
        // 5 x3 become (5, 5), (7, 1).
        auto* entry = FirstOf(m_dStolenItemDic, [&](const auto& e) { return e.first == take.itemId; });
        if (entry) {
            entry->second += take.cnt;
        } else {
            m_dStolenItemDic.emplace_back(take.itemId, take.cnt);
        }
        // A replay only totals the loot for display; its raiders are records of the report and
        // receive nothing.
        if (!isLive) continue;
        // When no raider has the serial, the take still counts in the total above but is handed to
        // nobody.
        if (const CharacterPtr raider = FindCharacter(m_lBattleUnitList, take.characterSrl)) raider->AddHaveItem(take.itemId, take.cnt);
    }
    return true;
}

bool PvPManager::ParsePvPRankData(const TovikJson::JsonObjectCollection& data) {
    RequiredKeys ret(JsonRead::MapOf(data));
    const std::int32_t endTs = ret.Int("endTs");
    std::vector<platform::JsonMap> top;
    Objects(ret.List("top5Ranks"), top, ret, "top5Ranks");
    const std::optional<platform::JsonMap> myRanks = ret.OptionalMap("myRanks");
    const std::optional<platform::JsonMap> prevSeason = ret.OptionalMap("prevSeasonRewards");
    if (!ret.Complete(kWeeklyRank)) return false;

    std::vector<RankData> ranks;
    for (const platform::JsonMap& row : top) {
        RequiredKeys keys(row);
        ranks.push_back({keys.Int("rank"), keys.Int("bp"), keys.Int("userSrl"), keys.Text("name"), keys.OptionalInt("countryCode").value_or(0)});
        if (!keys.Complete("PvP weekly rank \"top5Ranks\"")) return false;
    }
    // Stable, so rows of equal rank keep the order in which they came.
    std::stable_sort(ranks.begin(), ranks.end(), [](const RankData& a, const RankData& b) { return a.m_iRank < b.m_iRank; });
    std::optional<RankData> myRank;
    // Begins with the known best, so an answer without "myRanks" does not reset it.
    std::int32_t bestBp = m_iMyBestBp;
    if (myRanks) {
        RequiredKeys keys(*myRanks);
        myRank = RankData{keys.Int("rank"), keys.Int("bp"), keys.Int("userSrl"), keys.Text("name"), 0};
        bestBp = keys.Int("bestBp");
        if (!keys.Complete("PvP weekly rank \"myRanks\"")) return false;
    }
    std::optional<PrevSeasonRankData> prevRank;
    if (prevSeason) {
        RequiredKeys keys(*prevSeason);
        prevRank = PrevSeasonRankData{keys.Int("rank"), keys.Int("bp")};
        if (!keys.Complete("PvP weekly rank \"prevSeasonRewards\"")) return false;
    }

    m_iNowSeasonEndTs = endTs;
    m_lNowSeasonTop5RankList = std::move(ranks);
    // An answer without the player's rank clears the earlier one, and the same goes for the past
    // season below.
    m_pNowSeasonMyRank = std::move(myRank);
    m_iMyBestBp = bestBp;
    m_pPrevSeasonRankData = prevRank;
    if (prevSeason) {
        // Runs last because it applies rewards at once, which must not happen for an answer that
        // is then rejected. A missing or unfit "rewards" is passed over and the ranking still
        // counts.
        if (const platform::JsonValue* rewards = prevSeason->Find("rewards"); rewards && rewards->IsList())
            RewardManager::GetInst().ParseRewardData(rewards->AsList());
    }
    return true;
}
