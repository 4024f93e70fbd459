#include "stubserver/ShelterAnswers.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace stubserver {
namespace {

using stored::Answer;
using stored::Field;
using stored::Flag;
using stored::IntOf;
using stored::Json;
using stored::Refusal;

constexpr std::int32_t kRest = 1, kGold = 2, kCure = 3, kWorkshop = 5;
constexpr std::int32_t kMutant = 1, kCitizen = 2;
constexpr std::int32_t kJobCitizens = 1, kItems = 2;

// The room type of an open floor of the account; 0 when it is not open or has no room row.
std::int32_t RoomType(const StoredAccount& account, const ShelterTables& tables, std::int32_t floorId) {
    if (!account.floors.contains(floorId)) return 0;
    const ShelterTables::Floor* floor = tables.FloorOf(floorId);
    const ShelterTables::Room* room = floor ? tables.RoomOf(floor->roomId) : nullptr;
    return room ? room->type : 0;
}

// The citizen of the body's "characterSrl", or nullptr.
Json* CitizenOf(StoredAccount& account, const Json& body) {
    const auto srl = IntOf(body, "characterSrl");
    const auto it = srl ? account.citizens.find(*srl) : account.citizens.end();
    return it == account.citizens.end() ? nullptr : &it->second;
}

std::int32_t SlotRoomType(const StoredAccount& account, const ShelterTables& tables, const Json& citizen) {
    return RoomType(account, tables, static_cast<std::int32_t>(Field(citizen, "shelterFloorId")));
}

void LeaveSlot(Json& citizen, std::int64_t now) {
    citizen["shelterFloorId"] = 0;
    citizen["shelterRoomSlot"] = 0;
    citizen["shelterRoomTaskStartTs"] = now;
}

// A worker's experience raised to its next level, with its HP, RP and task start; nullopt when
// it is in no slot or at the top level.
std::optional<Json> LevelUp(Json& citizen, const ShelterTables& tables, std::int64_t now) {
    const std::int64_t exp = Field(citizen, "exp");
    const ShelterTables::CitizenLevel* level = tables.CitizenLevelOf(exp);
    if (Field(citizen, "shelterFloorId") == 0 || !level || exp >= level->nextExp) return std::nullopt;
    citizen["exp"] = level->nextExp;
    citizen["shelterRoomTaskStartTs"] = now;
    return Json{{"srl", citizen["srl"]}, {"exp", citizen["exp"]}, {"hp", citizen["hp"]}, {"rp", citizen["rp"]},
                {"shelterRoomTaskStartTs", now}};
}

}  // namespace

ShelterAnswers::Rule ShelterAnswers::RuleOf(std::string_view path) {
    static constexpr std::pair<std::string_view, Rule> kRules[] = {
        {"upgrade", &Upgrade},       {"unlock", &Unlock},
        {"entry", &Entry},           {"exit", &Exit},
        {"procProduction", &Production}, {"procExpUp", &ExpUp},
        {"procExpUpAll", &ExpUpAll}, {"procFactorySetItemRecipe", &SetRecipe},
        {"procFactoryCreateItem", &CreateItem}, {"procCure", &Cure},
        {"procCureOkAndExit", &CureDone}};
    for (const auto& [name, rule] : kRules)
        if (name == path) return rule;
    return nullptr;
}

// The price of the next level is the "upgradeGold" of the floor's present level row.
Json ShelterAnswers::Upgrade(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto id = IntOf(body, "id");
    const auto open = id ? account.floors.find(*id) : account.floors.end();
    const ShelterTables::Floor* floor = id ? tables.FloorOf(*id) : nullptr;
    if (open == account.floors.end() || !floor) return Refusal(kUnknown);
    const ShelterTables::Level* now = tables.LevelOf(floor->roomId, open->second);
    if (!now || !tables.LevelOf(floor->roomId, open->second + 1)) return Refusal(kNotNow);
    if (account.gold < now->upgradeGold) return Refusal(kNoGold);
    account.gold -= now->upgradeGold;
    ++open->second;
    ++account.shelterUpgradeCnt;
    return Answer({{"level", open->second}}, {{"gold", account.gold}, {"shelterUpgradeCnt", account.shelterUpgradeCnt}});
}

// A floor of the table that is not open yet: its conditions met, its gold paid and the items of
// its item conditions taken.
Json ShelterAnswers::Unlock(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto id = IntOf(body, "id");
    const ShelterTables::Floor* floor = id ? tables.FloorOf(*id) : nullptr;
    if (!floor) return Refusal(kUnknown);
    if (account.floors.contains(*id)) return Refusal(kNotNow);
    for (const std::int32_t conditionId : floor->conditionIds) {
        const auto condition = tables.conditions.find(conditionId);
        if (condition == tables.conditions.end()) continue;
        const ShelterTables::Condition& c = condition->second;
        if (c.type == kItems && account.ItemCount(c.refId) < c.ref) return Refusal(kNoMaterial);
        if (c.type == kJobCitizens) {
            const auto jobCitizens = std::count_if(account.citizens.begin(), account.citizens.end(), [&](const auto& own) {
                return Flag(own.second, "isInside") && Field(own.second, "grade") == kCitizen && Field(own.second, "jobId") == c.refId;
            });
            if (jobCitizens < c.ref) return Refusal(kNoMaterial);
        }
    }
    if (account.gold < floor->unlockGold) return Refusal(kNoGold);
    account.gold -= floor->unlockGold;
    for (const std::int32_t conditionId : floor->conditionIds)
        if (const auto c = tables.conditions.find(conditionId); c != tables.conditions.end() && c->second.type == kItems)
            account.AddItem(c->second.refId, -c->second.ref);
    account.floors[*id] = 1;
    return Answer({{"unlockId", *id}}, {{"gold", account.gold}});
}

// A citizen at home takes a slot of the floor's level row; in a cure room a waiting mutant does and
// comes inside. Whoever held the slot leaves it.
Json ShelterAnswers::Entry(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    const auto id = IntOf(body, "id");
    const auto slot = IntOf(body, "slot");
    Json* citizen = CitizenOf(account, body);
    const std::int32_t type = id ? RoomType(account, tables, *id) : 0;
    const ShelterTables::Floor* floor = id ? tables.FloorOf(*id) : nullptr;
    const ShelterTables::Level* level = floor && type != 0 ? tables.LevelOf(floor->roomId, account.floors.at(*id)) : nullptr;
    if (!citizen || !slot || !level || std::find(level->slots.begin(), level->slots.end(), *slot) == level->slots.end())
        return Refusal(kUnknown);
    const bool mutantComes = type == kCure && Field(*citizen, "grade") == kMutant && !Flag(*citizen, "isInside");
    const bool citizenGoes = type != kCure && Field(*citizen, "grade") == kCitizen && Flag(*citizen, "isInside") &&
                             !Flag(*citizen, "isExplore");
    if (!mutantComes && !citizenGoes) return Refusal(kNotNow);
    for (auto& [srl, other] : account.citizens)
        if (Field(other, "shelterFloorId") == *id && Field(other, "shelterRoomSlot") == *slot) LeaveSlot(other, now);
    (*citizen)["isInside"] = true;
    (*citizen)["shelterFloorId"] = *id;
    (*citizen)["shelterRoomSlot"] = *slot;
    (*citizen)["shelterRoomTaskStartTs"] = now;
    return Answer({{"onEntryCharacter",
                    {{"srl", (*citizen)["srl"]},
                     {"data", {{"shelterFloorId", *id}, {"shelterRoomSlot", *slot}, {"shelterRoomTaskStartTs", now}}}}}});
}

// The citizen leaves its slot; one leaving a rest room has its HP full.
Json ShelterAnswers::Exit(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    Json* citizen = CitizenOf(account, body);
    if (!citizen || Field(*citizen, "shelterFloorId") == 0) return Refusal(kUnknown);
    if (SlotRoomType(account, tables, *citizen) == kRest)
        (*citizen)["hp"] = tables.MaxHp(Field(*citizen, "exp"), static_cast<std::int32_t>(Field(*citizen, "con")));
    LeaveSlot(*citizen, now);
    return Answer({{"onCharacter", {{"hp", (*citizen)["hp"]}, {"exp", (*citizen)["exp"]}, {"shelterRoomTaskStartTs", now}}}});
}

// Every open gold room gives its level row's "productGold", and each of its workers the
// "plusProductGold" of the worker's level.
Json ShelterAnswers::Production(StoredAccount& account, const ShelterTables& tables, const Json&, std::int64_t now) {
    std::int64_t gain = 0;
    for (const auto& [id, levelNumber] : account.floors) {
        if (RoomType(account, tables, id) != kGold) continue;
        if (const ShelterTables::Level* level = tables.LevelOf(tables.FloorOf(id)->roomId, levelNumber)) gain += level->productGold;
        for (const auto& [srl, citizen] : account.citizens)
            if (Field(citizen, "shelterFloorId") == id)
                if (const ShelterTables::CitizenLevel* row = tables.CitizenLevelOf(Field(citizen, "exp"))) gain += row->plusProductGold;
    }
    account.gold += gain;
    account.lastProductTs = now;
    ++account.productCnt;
    return Answer(Json::object(), {{"gold", account.gold}, {"lastProductTs", now}, {"productCnt", account.productCnt}});
}

Json ShelterAnswers::ExpUp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    Json* citizen = CitizenOf(account, body);
    if (!citizen) return Refusal(kUnknown);
    std::optional<Json> up = LevelUp(*citizen, tables, now);
    if (!up) return Refusal(kNotNow);
    up->erase("srl");
    return Answer({{"character", std::move(*up)}});
}

// Each serial of the list that can level up does; the others are left out of the answer.
Json ShelterAnswers::ExpUpAll(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    const auto list = body.find("characterSrls");
    if (list == body.end() || !list->is_array()) return Refusal(kUnknown);
    Json characters = Json::array();
    for (const Json& srl : *list) {
        const auto serial = stored::ToInt32(srl);
        const auto it = serial ? account.citizens.find(*serial) : account.citizens.end();
        if (it == account.citizens.end()) continue;
        if (std::optional<Json> up = LevelUp(it->second, tables, now)) characters.push_back(std::move(*up));
    }
    return Answer({{"characters", std::move(characters)}});
}

// A workshop worker without a recipe starts a recipe the account has learned: its gold and items are
// taken.
Json ShelterAnswers::SetRecipe(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    Json* citizen = CitizenOf(account, body);
    const auto recipeId = IntOf(body, "itemRecipeId");
    const auto recipe = recipeId ? tables.recipes.find(*recipeId) : tables.recipes.end();
    if (!citizen || recipe == tables.recipes.end()) return Refusal(kUnknown);
    if (SlotRoomType(account, tables, *citizen) != kWorkshop || Field(*citizen, "itemRecipeId") != 0) return Refusal(kNotNow);
    if (!account.recipes.contains(*recipeId)) return Refusal(kUnknown);
    if (account.gold < recipe->second.needGold) return Refusal(kNoGold);
    for (const auto& [item, count] : recipe->second.needItems)
        if (account.ItemCount(item) < count) return Refusal(kNoMaterial);
    account.gold -= recipe->second.needGold;
    for (const auto& [item, count] : recipe->second.needItems) account.AddItem(item, -count);
    (*citizen)["itemRecipeId"] = *recipeId;
    (*citizen)["shelterRoomTaskStartTs"] = now;
    return Answer({{"character", {{"shelterRoomTaskStartTs", now}, {"itemRecipeId", *recipeId}}}}, {{"gold", account.gold}});
}

// The worker's recipe gives one of its product; the stand-in keeps no task clock, so a product
// is handed in at once and acceleration costs nothing.
Json ShelterAnswers::CreateItem(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    Json* citizen = CitizenOf(account, body);
    const auto recipeId = IntOf(body, "itemRecipeId");
    if (!citizen || !recipeId) return Refusal(kUnknown);
    const auto recipe = tables.recipes.find(*recipeId);
    if (recipe == tables.recipes.end() || Field(*citizen, "itemRecipeId") != *recipeId) return Refusal(kNotNow);
    account.AddItem(recipe->second.productItemId, 1);
    (*citizen)["itemRecipeId"] = 0;
    (*citizen)["shelterRoomTaskStartTs"] = now;
    return Answer({{"character", {{"shelterRoomTaskStartTs", now}}}});
}

// A mutant in a cure room takes its next cure step, up to the steps of the cure table.
Json ShelterAnswers::Cure(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    Json* mutant = CitizenOf(account, body);
    if (!mutant) return Refusal(kUnknown);
    if (SlotRoomType(account, tables, *mutant) != kCure || Field(*mutant, "grade") != kMutant ||
        Field(*mutant, "cureCnt") >= tables.cureSteps)
        return Refusal(kNotNow);
    (*mutant)["cureCnt"] = Field(*mutant, "cureCnt") + 1;
    (*mutant)["shelterRoomTaskStartTs"] = now;
    return Answer({{"character", {{"cureCnt", (*mutant)["cureCnt"]}, {"shelterRoomTaskStartTs", now}}}});
}

// A mutant with every cure step done leaves the cure room as a citizen waiting outside, and the
// cured count of its job rises.
Json ShelterAnswers::CureDone(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    Json* mutant = CitizenOf(account, body);
    if (!mutant) return Refusal(kUnknown);
    if (SlotRoomType(account, tables, *mutant) != kCure || Field(*mutant, "grade") != kMutant ||
        Field(*mutant, "cureCnt") < tables.cureSteps)
        return Refusal(kNotNow);
    Json& citizen = *mutant;
    citizen["grade"] = kCitizen;
    citizen["cureCnt"] = 0;
    citizen["pollutionLevel"] = 0;
    citizen["isInside"] = false;
    LeaveSlot(citizen, now);
    ++account.cures[static_cast<std::int32_t>(Field(citizen, "jobId"))];
    Json cured = Json::object();
    for (const auto& [job, count] : account.cures) cured[std::to_string(job)] = count;
    return Answer({{"character", citizen}, {"cureMutation", std::move(cured)}});
}

}  // namespace stubserver
