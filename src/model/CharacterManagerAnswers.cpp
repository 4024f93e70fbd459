// CharacterManager: the answers of the citizen requests.
#include <algorithm>
#include <string>

#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/AnalyticsManager.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "model/MapManager.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "model/RoomManager.h"

namespace {

using TovikJson::JsonRead;
using Own = CharacterManager::CharacterOwn;
using Mission = MissionManager::MissionType;

// Banish types ("character/remove").
constexpr std::int32_t kRemoveFromList = 1;
// ParseRemoveCharacterData groups these six types into three branches: 2, 3 and 6 search the
// waiting list, 1 and 5 the citizens inside, and 4 the rescued characters still held by someone
// inside.
constexpr std::int32_t kRemoveWaitingCitizens = 2;
constexpr std::int32_t kRemoveWaitingMutants = 3;
constexpr std::int32_t kRemoveRescued = 4;
constexpr std::int32_t kRemoveFromSheet = 5;
constexpr std::int32_t kRemoveWaitingFromSheet = 6;

PlayerManager& Player() { return PlayerManager::GetInst(); }

// The inside citizen the request's key names, or null.
std::shared_ptr<Own> Inside(const platform::JsonMap& request, std::string_view key) {
    // A missing key and an unknown serial both end as null, so callers need a single test and
    // cannot tell the two apart.
    const auto srl = JsonRead::Int(request, key);
    return srl ? CharacterManager::FindCharacter(Player().m_lCharacterList, *srl) : nullptr;
}

// The zeros stand where HandIn in the explore answers passes an item id and a map id; the missions
// counted here depend on neither.
void Count(Mission type, std::int32_t amount) { MissionManager::GetInst().IncreaseActiveMissionData(type, 0, amount, 0); }

void Warn(std::string_view path, std::string_view what) { engine::Log::Warning(std::string(path) + ": " + std::string(what)); }

// Compares pointers, not serials, so exactly this record goes. The record lives on while the
// caller holds its own shared pointer, which is what lets callers move it to another list. A
// record that is not in the list changes nothing.
void Erase(CharacterManager::CharacterList& list, const std::shared_ptr<Own>& own) {
    if (const auto it = std::find(list.begin(), list.end(), own); it != list.end()) list.erase(it);
}

// Takes the first slot holding that serial out of the floor's work slots; true when there was one.
bool EraseSlotOf(RoomManager::RoomFloorData& floor, std::int32_t srl) {
    auto& slots = floor.m_dWorkSlotList;
    // A slot entry can hold a null citizen, so the pointer is tested before its serial is read.
    const auto it = std::find_if(slots.begin(), slots.end(), [&](const auto& slot) { return slot.second && slot.second->m_iId == srl; });
    if (it == slots.end()) return false;
    slots.erase(it);
    return true;
}

// The serials of the request's "srls"; elements that are no serial are skipped with a warning.
std::vector<std::int32_t> RequestSerials(const platform::JsonList& list) {
    std::vector<std::int32_t> serials;
    for (const platform::JsonValue& element : list) {
        // A bad element costs only itself; the serials after it are still collected in their
        // order.
        if (const auto srl = JsonRead::ToInt(element)) {
            serials.push_back(*srl);
        } else {
            Warn("character/remove", "skipped a serial that is no number");
        }
    }
    return serials;
}

// The request's "items" leave the citizen's carried stacks; the pieces that left each stack.
InventoryManager::ItemCounts TakeCarried(Own& own, const platform::JsonMap& request) {
    InventoryManager::ItemCounts taken;
    for (const auto& [srl, count] : InventoryManager::RequestItems(request)) {
        // A plain variable for the lambda below, since a structured binding cannot be captured
        // before C++20.
        const std::int64_t serial = srl;
        const auto found = std::find_if(own.m_lHaveItem.begin(), own.m_lHaveItem.end(), [&](const auto& s) { return s->m_iSrl == serial; });
        if (found == own.m_lHaveItem.end()) continue;
        // A shared pointer of its own, because RemoveItem works on the list and may drop the
        // entry: the iterator must not be used afterwards, while the stack's count is still read
        // below.
        const std::shared_ptr<ItemManager::Item> stack = *found;
        const std::int32_t before = stack->m_iCount;
        PublicFunction::RemoveItem(own.m_lHaveItem, serial, count);
        // The floor at 0 keeps the result within what was carried. If a stack of 5 is asked for 8
        // and its count ends at -3, left is 0 and 5 pieces are reported, not 8.
        const std::int32_t left = std::max(stack->m_iCount, 0);
        if (before > left) taken.emplace_back(serial, before - left);
    }
    return taken;
}

}  // namespace

// The citizens behind the leaver are told to walk up, those in front keep their state. With A, B,
// C queued and B leaving, only C is marked and the queue becomes A, C. If the citizen is not
// queued at all, the whole queue is marked. The leaver's own wait type is not touched here.
void CharacterManager::LeaveGateQueue(const std::shared_ptr<CharacterOwn>& own) {
    auto& queue = Player().m_lExploreWaitList;
    auto it = std::find(queue.begin(), queue.end(), own);
    for (auto behind = it == queue.end() ? queue.begin() : std::next(it); behind != queue.end(); ++behind)
        (*behind)->m_iExploreWaitType = kExploreWaitWalkUp;
    // Erased only after the loop, because erasing may invalidate the iterators the loop walks
    // with.
    if (it != queue.end()) queue.erase(it);
}

// Moves a cured citizen from the inside list to the waiting list. The request supplies the serial,
// the answer the citizen's new values; without either one nothing is changed.
void CharacterManager::ParseCitizenChanageData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    constexpr std::string_view path = "shelterFloor/procCureOkAndExit";
    const platform::JsonMap ret = JsonRead::MapOf(answer);
    const auto srl = JsonRead::Int(request, "characterSrl");
    const auto character = JsonRead::Map(ret, "character");
    if (!srl || !character) return Warn(path, "no \"characterSrl\" in the request, or no \"character\" in the answer");
    PlayerManager& player = Player();
    const auto own = FindCharacter(player.m_lCharacterList, *srl);
    // A failed update returns before the slot, the lists and the mission are touched, so the
    // citizen stays where it was. A serial that is not inside does not stop the method: the slot,
    // the cure list and the mission are still handled.
    if (own && !UpdateCharacterOwn(*own, TovikJson::JsonObjectCollection("character", *character))) return;
    for (const auto& floor : RoomManager::GetInst().m_lRoomFloorData)
        if (EraseSlotOf(*floor, *srl)) break;
    if (own) {
        // Reported after the update, so the rare type sent is the one the record holds once the
        // answer has been applied.
        AnalyticsManager::GetInst().RetentionCitizenGet("MutationChange", own->m_pData->m_iRareType);
        Erase(player.m_lCharacterList, own);
        player.m_lWaitCharacterList.push_back(own);
    }
    if (const auto cured = JsonRead::Map(ret, "cureMutation")) player.SetCureList(TovikJson::JsonObjectCollection("cureMutation", *cured));
    // Counted for each answer that gets this far, whether or not the citizen was found inside.
    Count(Mission::CureMutant, 1);
}

// Both values are required before the citizen is looked up, so a cure count is not stored beside
// the start time of an earlier treatment.
void CharacterManager::ParseCureData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    const auto character = JsonRead::Map(JsonRead::MapOf(answer), "character");
    const auto cureCnt = character ? JsonRead::Int(*character, "cureCnt") : std::nullopt;
    const auto startTs = character ? JsonRead::Int(*character, "shelterRoomTaskStartTs") : std::nullopt;
    if (!cureCnt || !startTs) return Warn("shelterFloor/procCure", "the answer's \"character\" lacks its cure count or start time");
    if (const auto own = Inside(request, "characterSrl")) {
        own->m_iCureCount = *cureCnt;
        own->m_iSlotStartTime = *startTs;
    }
}

void CharacterManager::ParseCureRpData(const platform::JsonMap& request) {
    // The new RP is worked out here with GetMaxRp; the answer is not passed in. An unknown serial
    // changes no citizen, yet the scores are still reported.
    if (const auto own = Inside(request, "srl")) own->m_iRp = GetMaxRp(*own);
    Player().ReportTotalScores();
}

void CharacterManager::ParseAllCureRpData() {
    const MapManager& maps = MapManager::GetInst();
    // Only records of the citizen grade are refilled, and those MapManager counts as
    // auto-exploring keep the RP they have.
    for (const auto& own : Player().m_lCharacterList)
        if (own->m_pData->m_iGrade == kGradeCitizen && !maps.IsAutoExploreCharacter(own->m_iId)) own->m_iRp = GetMaxRp(*own);
    Player().ReportTotalScores();
}

void CharacterManager::ParseRemoveCharacterData(const platform::JsonMap& request) {
    const auto type = JsonRead::Int(request, "type");
    const auto list = JsonRead::List(request, "srls");
    if (!type || !list) return Warn("character/remove", "the request lacks its \"type\" or \"srls\"");
    PlayerManager& player = Player();
    // Collects what was really taken out of a list, so that the report at the end covers no serial
    // that was not found. It also keeps the records alive after their lists let go of them.
    CharacterList removed;
    const std::vector<std::int32_t> serials = RequestSerials(*list);
    switch (*type) {
        case kRemoveWaitingCitizens:
        case kRemoveWaitingMutants:
        case kRemoveWaitingFromSheet:
            for (const std::int32_t srl : serials) {
                if (const auto own = FindCharacter(player.m_lWaitCharacterList, srl)) {
                    Erase(player.m_lWaitCharacterList, own);
                    removed.push_back(own);
                }
            }
            break;
        case kRemoveFromList:
        case kRemoveFromSheet:
            // Work slots are freed first and by serial alone, on all floors. A slot holds its own
            // pointer to the citizen, so a banished one would otherwise go on occupying it.
            for (const std::int32_t srl : serials)
                for (const auto& floor : RoomManager::GetInst().m_lRoomFloorData) EraseSlotOf(*floor, srl);
            for (const std::int32_t srl : serials) {
                const auto own = FindCharacter(player.m_lCharacterList, srl);
                if (!own) continue;
                // Tested first because LeaveGateQueue marks the whole queue as walking when the
                // citizen is not in it. A wait type other than 0 is what puts a citizen into the
                // queue.
                if (own->m_iExploreWaitType != 0) LeaveGateQueue(own);
                Erase(player.m_lCharacterList, own);
                removed.push_back(own);
            }
            break;
        case kRemoveRescued:
            for (const std::int32_t srl : serials) {
                // The request gives no owner, so the rescued lists of the citizens inside are
                // searched in turn. The break ends the search for this serial at the first owner
                // that has it; the next serial starts again from the first citizen.
                for (const auto& owner : player.m_lCharacterList) {
                    if (const auto own = FindCharacter(owner->m_lRescueCharacter, srl)) {
                        Erase(owner->m_lRescueCharacter, own);
                        removed.push_back(own);
                        break;
                    }
                }
            }
            break;
        // Nothing is removed for such a type, so the report loop below has nothing to go through.
        default: Warn("character/remove", "banish type " + std::to_string(*type) + " changes nothing"); break;
    }
    for (const auto& own : removed) {
        // Records of another grade are removed like the rest but left out of the citizen
        // statistics.
        if (own->m_pData->m_iGrade != kGradeCitizen) continue;
        AnalyticsManager::GetInst().RetentionCitizenRemove(std::to_string(GetCitizenLevelByExp(own->GetExp())),
                                                           std::to_string(own->m_pData->m_iRareType));
    }
}

// The moment comes from the server clock kept by SubUtill, not from a field of the answer.
void CharacterManager::ParseCharacterDesire() { Player().m_iLastDesireTime = SubUtill::GetServerTime(); }

// The reverse move of ParseCitizenChanageData: waiting list to inside. If the same answer is
// handled twice, the second pass no longer finds the serial in the waiting list, so the citizen is
// not added twice.
void CharacterManager::ParseConvertInside(const platform::JsonMap& request) {
    PlayerManager& player = Player();
    const auto srl = JsonRead::Int(request, "srl");
    if (const auto own = srl ? FindCharacter(player.m_lWaitCharacterList, *srl) : nullptr) {
        Erase(player.m_lWaitCharacterList, own);
        player.m_lCharacterList.push_back(own);
    }
    player.ReportTotalScores();
}

void CharacterManager::ParseEquipItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    constexpr std::string_view path = "character/equipItem";
    const auto own = Inside(request, "srl");
    if (!own) return Warn(path, "the request names no inside citizen");
    const auto update = JsonRead::Map(JsonRead::MapOf(answer), "updateCharacter");
    const auto rp = update ? JsonRead::Int(*update, "rp") : std::nullopt;
    const auto srl = JsonRead::Int64(request, "itemId");
    // Checked before the first write: without both values the RP and the equipment stay as they
    // are.
    if (!rp || !srl) return Warn(path, "no RP in the answer, or no \"itemId\" in the request");
    // A request without "isUnequip" counts as false. The flag is handed on unchanged to whichever
    // equipment call follows.
    const bool keep = JsonRead::Bool(request, "isUnequip").value_or(false);
    own->m_iRp = *rp;
    // An item id of 0 means taking something off, and "itemType" then says which kind. Any other
    // id is put on and counted for its mission.
    if (*srl != 0) {
        EquipItem(*own, *srl, keep);
        const auto row = ItemManager::GetInst().GetItemData(*srl);
        // An id without an item row is treated as type 0, so the missing row is not read; the item
        // has already been equipped by then.
        switch (row ? row->m_iType : 0) {
            case ItemManager::kTypeSuit: Count(Mission::EquipCloth, 1); break;
            case ItemManager::kTypeMask: Count(Mission::EquipMask, 1); break;
            case ItemManager::kTypeBot: Count(Mission::EquipBot, 1); break;
            default: break;
        }
    } else if (const auto itemType = JsonRead::Int(request, "itemType")) {
        RemoveEquipItemByType(*own, *itemType, keep);
    }
    Player().ReportTotalScores();
}

void CharacterManager::ParseFuelsHaveItem(const platform::JsonMap& request) {
    // The pieces only leave the citizen's stacks; the returned counts are not needed, unlike in
    // ParseSellsHaveItem.
    if (const auto own = Inside(request, "characterSrl")) TakeCarried(*own, request);
}

void CharacterManager::ParseSellsHaveItem(const platform::JsonMap& request) {
    const auto own = Inside(request, "characterSrl");
    if (!own) return;
    // Only what the citizen carried was sold.
    for (const auto& [srl, count] : TakeCarried(*own, request)) InventoryManager::CountSold(srl, count);
}

void CharacterManager::ParseProductItemStart(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    const auto character = JsonRead::Map(JsonRead::MapOf(answer), "character");
    const auto startTs = character ? JsonRead::Int(*character, "shelterRoomTaskStartTs") : std::nullopt;
    const auto recipeId = character ? JsonRead::Int(*character, "itemRecipeId") : std::nullopt;
    if (!startTs || !recipeId) return Warn("shelterFloor/procFactorySetItemRecipe", "the answer's \"character\" lacks its start or recipe");
    // The citizen's fields and the ingredients are independent: if the serial is not inside, the
    // recipe's cost is still deducted below.
    if (const auto own = Inside(request, "characterSrl")) {
        own->m_isSlotStart = true;
        own->m_iSlotStartTime = *startTs;
        own->m_iProductItemRecipeId = *recipeId;
    }
    // Each need is a pair of item id and amount, so {101, 3} takes three of item 101 from the
    // inventory. Shorter rows are skipped, since need[1] would lie outside them.
    if (const auto recipe = ItemManager::GetInst().GetItemRecipeData(*recipeId))
        for (const auto need : recipe->m_aNeedItems)
            if (need.size() >= 2) InventoryManager::GetInst().MinusItem(need[0], need[1]);
}

void CharacterManager::ParseRandomEvent(const TovikJson::JsonObjectCollection& answer) {
    const auto gold = JsonRead::Int(JsonRead::MapOf(answer), "rewardGold");
    if (!gold) return Warn("lobby/rewardRandomEvent", "the answer has no \"rewardGold\"");
    // Only remembered here; the player's gold is not changed by this method.
    m_iRandomEventGold = *gold;
}

void CharacterManager::ParseChangeName(const platform::JsonMap& request) {
    const auto name = JsonRead::Text(request, "name");
    if (!name) return Warn("character/updateName", "the request has no \"name\"");
    // The name stored is the one the request sent; the answer is not consulted.
    if (const auto own = Inside(request, "srl")) own->m_pData->m_strName = *name;
}

void CharacterManager::ParseDesireReset(const platform::JsonMap& request) {
    const auto srl = JsonRead::Int(request, "srl");
    if (!srl) return;
    for (const auto& own : Player().m_lCharacterList) {
        if (own->m_iId != *srl) continue;
        // An id of 0 means no wish: IncreaseDesireCondition returns at once for it, so progress
        // stops counting until a new wish is set.
        own->m_iDesireId = 0;
        own->m_iDesireCnt = 0;
    }
}

namespace {

// A levelled citizen's experience, HP, RP and task start; nothing when one of them is missing.
struct ExpUp {
    std::int32_t exp, hp, rp, startTs;
};
std::optional<ExpUp> ReadExpUp(const platform::JsonMap& values) {
    const auto exp = JsonRead::Int(values, "exp");
    const auto hp = JsonRead::Int(values, "hp");
    const auto rp = JsonRead::Int(values, "rp");
    const auto startTs = JsonRead::Int(values, "shelterRoomTaskStartTs");
    // All four or nothing, so WriteExpUp cannot leave a citizen with new experience and old HP.
    if (!exp || !hp || !rp || !startTs) return std::nullopt;
    return ExpUp{*exp, *hp, *rp, *startTs};
}
void WriteExpUp(Own& own, const ExpUp& up) {
    // SetExp goes first, so the HP and RP of the answer are what remains, whatever SetExp itself
    // does to them.
    own.SetExp(up.exp);
    own.m_iHp = up.hp;
    own.m_iRp = up.rp;
    own.m_iPlusExp = 0;
    own.m_iSlotStartTime = up.startTs;
}

}  // namespace

void CharacterManager::ParseUpdateExp(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    const auto character = JsonRead::Map(JsonRead::MapOf(answer), "character");
    const auto up = character ? ReadExpUp(*character) : std::nullopt;
    if (!up) {
        Warn("shelterFloor/procExpUp", "the answer's \"character\" lacks its experience, HP, RP or start time");
    } else if (const auto own = Inside(request, "characterSrl")) {
        WriteExpUp(*own, *up);
    }
    // Reached after a warning or an unknown serial too; the scores are then reported with
    // unchanged values.
    Player().ReportTotalScores();
}

void CharacterManager::ParseUpdateExpAll(const TovikJson::JsonObjectCollection& answer) {
    constexpr std::string_view path = "shelterFloor/procExpUpAll";
    const auto characters = JsonRead::List(JsonRead::MapOf(answer), "characters");
    if (!characters) return Warn(path, "the answer has no \"characters\"");
    // Unlike the single level-up, each entry carries its own serial. An unusable entry is skipped
    // with a warning and the others are still applied.
    for (const platform::JsonValue& entry : *characters) {
        const auto values = entry.IsMap() ? std::optional(entry.AsMap()) : std::nullopt;
        const auto srl = values ? JsonRead::Int(*values, "srl") : std::nullopt;
        const auto up = values ? ReadExpUp(*values) : std::nullopt;
        if (!srl || !up) {
            Warn(path, "skipped an entry without its serial, experience, HP, RP or start time");
            continue;
        }
        if (const auto own = FindCharacter(Player().m_lCharacterList, *srl))
            WriteExpUp(*own, *up);
        else
            Warn(path, "no citizen at home has the serial " + std::to_string(*srl));
    }
    Player().ReportTotalScores();
}

void CharacterManager::ParseGoldLevelUpData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    PlayerManager& player = Player();
    const auto exp = JsonRead::Int(JsonRead::MapOf(answer), "exp");
    if (!exp) {
        Warn("character/lvUpByGold", "the answer has no \"exp\"");
    } else if (const auto own = Inside(request, "characterSrl")) {
        // Unchanged experience is how a failed attempt shows. A citizen with 500 who gets 500 back
        // adds one to the fail count; with 620 back the citizen is levelled and the count returns
        // to 0.
        if (*exp == own->GetExp()) {
            ++player.m_iLevelUpFailCount;
        } else {
            own->SetExp(*exp);
            // The answer carries no HP or RP that is read here, so both are filled to the maximum.
            // That follows SetExp, so the maxima are asked for the citizen as levelled.
            own->m_iHp = GetMaxHp(*own);
            own->m_iRp = GetMaxRp(*own);
            player.m_iLevelUpFailCount = 0;
        }
    }
    player.ReportTotalScores();
}

void CharacterManager::ParseCustomizeCharacter(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request) {
    const auto own = Inside(request, "characterSrl");
    const auto character = JsonRead::Map(JsonRead::MapOf(answer), "character");
    if (!own || !character) return;
    CharacterBaseData& base = *own->m_pData;
    // Pairs each key with the member it fills. A key missing from the answer leaves that member
    // alone, and a further look only needs another pair of the same member type.
    for (const auto& [key, field] : {std::pair{"hairId", &CharacterBaseData::m_iHairId}, std::pair{"skinColorId", &CharacterBaseData::m_iSkinColorId},
                                     std::pair{"sexType", &CharacterBaseData::m_iSexType}, std::pair{"faceId", &CharacterBaseData::m_iFaceId}})
        if (const auto value = JsonRead::Int(*character, key)) base.*field = *value;
}
