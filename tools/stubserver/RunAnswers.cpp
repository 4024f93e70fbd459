#include "stubserver/RunAnswers.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "stubserver/AccountAnswers.h"
#include "stubserver/AdAnswers.h"

namespace stubserver {
namespace {

using stored::Answer;
using stored::BoolOf;
using stored::Field;
using stored::Flag;
using stored::IntOf;
using stored::Json;
using stored::Refusal;
using stored::SerialOf;

constexpr std::int32_t kMutant = 1, kCitizen = 2;
constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kPlayNormal = 1, kPlayChallenge = 2, kPlayTower = 3;
constexpr std::int32_t kRecipeItem = 5;      // the item type that teaches a recipe
constexpr std::int64_t kSerialStep = 10000;  // an item serial is experience x 10000 + item id

// A whole number under key within [low, high]; nullopt when absent, of another type or outside.
std::optional<std::int32_t> IntIn(const Json& body, std::string_view key, std::int32_t low, std::int32_t high) {
    const auto n = IntOf(body, key);
    return n && *n >= low && *n <= high ? n : std::nullopt;
}

// An optional whole number in [0, high]: 0 when absent; nullopt when present but not such a number.
std::optional<std::int32_t> OptionalIn(const Json& body, std::string_view key, std::int32_t high) {
    return body.contains(key) ? IntIn(body, key, 0, high) : std::optional<std::int32_t>(0);
}

// A list under key whose every element passes ok; an absent key is an empty list.
template <class Ok>
bool ListOf(const Json& body, std::string_view key, Ok ok) {
    const auto it = body.find(key);
    if (it == body.end()) return true;
    return it->is_array() && std::all_of(it->begin(), it->end(), ok);
}

bool IsInt(const Json& value) { return stored::ToInt32(value).has_value(); }

struct Pickup {
    std::int64_t itemId = 0;
    std::int32_t count = 0;
};

// The report's "pickupItems" ({"itemId" > 0, "cnt" in 1..kMaxPickup} each); nullopt when any is not.
std::optional<std::vector<Pickup>> PickupsOf(const Json& body) {
    std::vector<Pickup> pickups;
    const bool ok = ListOf(body, "pickupItems", [&](const Json& item) {
        if (!item.is_object()) return false;
        const auto id = item.find("itemId");
        const auto count = IntIn(item, "cnt", 1, RunAnswers::kMaxPickup);
        const std::optional<std::int64_t> serial = id == item.end() ? std::nullopt : SerialOf(*id);
        if (!serial || !count) return false;
        pickups.push_back({*serial, *count});
        return true;
    });
    return ok ? std::optional(std::move(pickups)) : std::nullopt;
}

// The report's "pickupCharacters": the looks, job and pollution of each character rescued, and
// the serials of the suit and mask it wears (optional, 0 for none); nullopt when any is malformed.
std::optional<std::vector<Json>> RescuedOf(const Json& body) {
    std::vector<Json> rescued;
    const bool ok = ListOf(body, "pickupCharacters", [&](const Json& c) {
        if (!c.is_object()) return false;
        const auto name = c.find("name");
        if (name == c.end() || !name->is_string() || name->get_ref<const std::string&>().size() > AccountAnswers::kMaxNameBytes ||
            !AccountAnswers::NameShows(name->get_ref<const std::string&>()))
            return false;
        Json looks{{"name", *name}};
        for (const char* key : {"grade", "rareType", "sexType", "skinColorId", "hairId", "faceId", "jobId", "pollutionLevel"}) {
            const auto n = IntIn(c, key, 0, kAny);
            if (!n) return false;
            looks[key] = *n;
        }
        if (looks["grade"] != kMutant && looks["grade"] != kCitizen) return false;
        for (const char* key : {"itemSuitId", "itemMaskId"}) {
            const auto serial = c.find(key);
            if (serial == c.end()) continue;
            const std::optional<std::int64_t> n = SerialOf(*serial);
            if (!n) return false;
            looks[key] = *n;
        }
        rescued.push_back(std::move(looks));
        return true;
    });
    return ok ? std::optional(std::move(rescued)) : std::nullopt;
}

Json MapAnswer(std::int32_t id, const StoredAccount::MapState& m) {
    return Json{{"mapId", id}, {"isClear", m.isClear}, {"challengeTime", m.challengeTime}, {"star", m.star}};
}

}  // namespace

// A citizen at home with HP left goes out to a map of the account; it leaves its work slot.
Json RunAnswers::Start(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now) {
    const auto srl = IntOf(body, "characterSrl");
    const auto mapId = IntOf(body, "mapId");
    const auto playType = IntIn(body, "playType", kPlayNormal, kPlayTower);
    const auto citizen = srl ? account.citizens.find(*srl) : account.citizens.end();
    const bool buffsOk = ListOf(body, "prepareBuffIds", IsInt);
    if (citizen == account.citizens.end() || !mapId || !account.maps.contains(*mapId) || !playType || !buffsOk ||
        !BoolOf(body, "ad"))
        return Refusal(kUnknown);
    Json& c = citizen->second;
    if (Field(c, "grade") != kCitizen || !Flag(c, "isInside") || Flag(c, "isExplore") || Field(c, "hp") <= 0)
        return Refusal(kNotNow);
    // One of each prepare buff chosen is used up.
    std::map<std::int32_t, std::int32_t> buffs;
    if (const auto list = body.find("prepareBuffIds"); list != body.end())
        for (const Json& id : *list) ++buffs[*stored::ToInt32(id)];
    for (const auto& [id, count] : buffs) {
        const auto held = account.prepareBuffs.find(id);
        if (held == account.prepareBuffs.end() || held->second < count) return Refusal(kNotNow);
    }
    for (const auto& [id, count] : buffs)
        if ((account.prepareBuffs[id] -= count) == 0) account.prepareBuffs.erase(id);
    c["isExplore"] = true;
    c["lastExploreMapId"] = *mapId;
    c["shelterFloorId"] = 0;
    c["shelterRoomSlot"] = 0;
    c["shelterRoomTaskStartTs"] = now;
    return Answer({{"character", {{"srl", c["srl"]}, {"hp", c["hp"]}, {"exp", c["exp"]}, {"isExplore", true},
                                  {"lastExploreMapId", *mapId}}}},
                  {{"prepareBuffCntPerId", AdAnswers::PrepareBuffCounts(account)}});
}

// The run report of a citizen on a run: it comes home with the reported HP and RP (at most its
// full HP and RP) and the experience gained; it carries the picked-up items and the characters it
// rescued (new records with "ownerSrl", outside, until the hand-in), and the gold and ruby go to
// the account; a cleared run clears its map, and a finished challenge run keeps its best time.
Json RunAnswers::Exit(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    const auto srl = IntOf(body, "characterSrl");
    const auto citizen = srl ? account.citizens.find(*srl) : account.citizens.end();
    const auto hp = IntIn(body, "hp", 0, kAny);
    const auto rp = IntIn(body, "rp", 0, kAny);
    const auto exp = IntIn(body, "exp", 0, kMaxPickup);
    const auto playType = IntIn(body, "playType", kPlayNormal, kPlayTower);
    const auto challengeTime = OptionalIn(body, "challengeTime", kAny);
    const auto ruby = OptionalIn(body, "pickupRuby", kMaxPickup);
    const auto gold = OptionalIn(body, "pickupGold", kMaxPickup);
    const auto isClear = body.contains("isClear") ? BoolOf(body, "isClear") : std::optional<bool>(false);
    const std::optional<std::vector<Pickup>> pickups = PickupsOf(body);
    const std::optional<std::vector<Json>> rescued = RescuedOf(body);
    if (citizen == account.citizens.end() || !hp || !rp || !exp || !playType || !challengeTime || !ruby || !gold ||
        !isClear || !pickups || !rescued || !ListOf(body, "killMonsterIds", IsInt) || !BoolOf(body, "isWatchableAd"))
        return Refusal(kUnknown);
    Json& c = citizen->second;
    if (!Flag(c, "isExplore")) return Refusal(kNotNow);

    const std::int64_t newExp = Field(c, "exp") + *exp;
    const auto con = static_cast<std::int32_t>(Field(c, "con"));
    c["exp"] = newExp;
    c["hp"] = std::min<std::int64_t>(*hp, tables.MaxHp(newExp, con));
    c["rp"] = std::min<std::int64_t>(*rp, tables.MaxRp(newExp));
    c["isExplore"] = false;
    c["isInside"] = true;
    // The loot stays with the citizen until it is handed in at the gate ("character/reportExplore").
    for (const Pickup& p : *pickups) account.AddItem(p.itemId, p.count, *srl);
    account.gold += *gold;
    account.ruby += *ruby;

    Json ret{{"character", {{"srl", c["srl"]}, {"hp", c["hp"]}, {"rp", c["rp"]}, {"exp", newExp}, {"isExplore", false}}}};
    if (!rescued->empty()) {
        Json records = Json::array();
        for (const Json& looks : *rescued) {
            const std::int32_t rescuedSrl = account.NextCitizenSrl();
            Json record = AccountAnswers::NewCitizen(tables, rescuedSrl, now);
            record.update(looks);
            record["ownerSrl"] = *srl;
            record["isInside"] = false;
            records.push_back(record);
            account.citizens[rescuedSrl] = std::move(record);
        }
        ret["onPickupCharacters"] = std::move(records);
    }
    const auto mapId = static_cast<std::int32_t>(Field(c, "lastExploreMapId"));
    const auto map = account.maps.find(mapId);
    if (map != account.maps.end()) {
        StoredAccount::MapState& m = map->second;
        bool changed = false;
        if (*isClear && !m.isClear) {
            m.isClear = true;
            changed = true;
            ret["clearRewards"] = Json::array();
        }
        if (*playType == kPlayChallenge && *challengeTime > 0 && (m.challengeTime == 0 || *challengeTime < m.challengeTime)) {
            m.challengeTime = *challengeTime;
            changed = true;
        }
        if (changed) ret["maps"] = MapAnswer(mapId, m);
    }
    return Answer(std::move(ret), {{"gold", account.gold}, {"ruby", account.ruby}});
}

// A citizen on a run, on a stage of its map, is revived for the stage's ruby price; the client
// restores its HP and RP, and the report brings them home.
Json RunAnswers::Resurrection(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto srl = IntOf(body, "characterSrl");
    const auto stageId = IntOf(body, "stageId");
    const auto citizen = srl ? account.citizens.find(*srl) : account.citizens.end();
    if (citizen == account.citizens.end() || !stageId) return Refusal(kUnknown);
    const Json& c = citizen->second;
    if (!Flag(c, "isExplore")) return Refusal(kNotNow);
    const auto stages = tables.mapStages.find(static_cast<std::int32_t>(Field(c, "lastExploreMapId")));
    if (stages == tables.mapStages.end() || std::find(stages->second.begin(), stages->second.end(), *stageId) == stages->second.end())
        return Refusal(kUnknown);
    const std::int64_t price =
        tables.RevivalRuby(*stageId, tables.MaxHp(Field(c, "exp"), static_cast<std::int32_t>(Field(c, "con"))));
    if (account.ruby < price) return Refusal(kNoRuby);
    account.ruby -= price;
    return Answer(Json::object(), {{"ruby", account.ruby}});
}

void RunAnswers::DropOpenRuns(StoredAccount& account) {
    for (auto& [srl, c] : account.citizens)
        if (Flag(c, "isExplore")) c["isExplore"] = false;
}

bool RunAnswers::HandInDue(const StoredAccount& account, std::int32_t srl) {
    for (const auto& [key, count] : account.items)
        if (key.second == srl) return true;
    return std::any_of(account.citizens.begin(), account.citizens.end(),
                       [srl](const auto& entry) { return Field(entry.second, "ownerSrl") == srl; });
}

// A citizen home from a run (inside, not on a run) hands in what it carries: the items go into the
// inventory, but recipe items, which teach their recipes ("onItemRecipeIds") and are used up; the
// characters it rescued wait outside.
Json RunAnswers::HandIn(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto srl = IntOf(body, "srl");
    const auto citizen = srl && *srl != 0 ? account.citizens.find(*srl) : account.citizens.end();
    if (citizen == account.citizens.end()) return Refusal(kUnknown);
    const Json& c = citizen->second;
    if (!Flag(c, "isInside") || Flag(c, "isExplore")) return Refusal(kNotNow);
    std::vector<std::pair<std::int64_t, std::int32_t>> carried;
    for (const auto& [key, count] : account.items)
        if (key.second == *srl) carried.emplace_back(key.first, count);
    Json recipeIds = Json::array();
    for (const auto& [serial, count] : carried) {
        account.AddItem(serial, -count, *srl);
        const ShelterTables::Item* item = tables.ItemOf(serial);
        if (!item || item->type != kRecipeItem) {
            account.AddItem(serial, count);
            continue;
        }
        for (const auto& [id, recipe] : tables.recipes)
            if (recipe.recipeItemId == serial % kSerialStep) {
                recipeIds.push_back(id);
                account.recipes.insert(id);
            }
    }
    for (auto& [rescuedSrl, rescued] : account.citizens)
        if (Field(rescued, "ownerSrl") == *srl) rescued["ownerSrl"] = 0;
    Json ret = Json::object();
    if (!recipeIds.empty()) ret["onItemRecipeIds"] = std::move(recipeIds);
    return Answer(std::move(ret));
}

}  // namespace stubserver
