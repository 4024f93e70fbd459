#include "stubserver/BattleAnswers.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "stubserver/ItemShopAnswers.h"

namespace stubserver {
namespace {

using Json = stored::Json;
using stored::Answer;
using stored::BoolOf;
using stored::Field;
using stored::Flag;
using stored::IntOf;
using stored::Refusal;

constexpr std::int64_t kCitizenGrade = 2;
constexpr std::int32_t kGoldReward = 1;  // reward type of gold

// The whole numbers of a list under key, when it is one.
std::optional<std::vector<std::int32_t>> IntsOf(const Json& body, std::string_view key) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_array()) return std::nullopt;
    std::vector<std::int32_t> values;
    for (const Json& element : *it) {
        const std::optional<std::int32_t> value = stored::ToInt32(element);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// The area after the last conquered one in table order (the first when none is): the only one an
// invasion may be started on.
std::int32_t NextArea(const StoredAccount& account, const ShelterTables& tables) {
    std::int32_t last = 0;
    for (const ShelterTables::Occupation& area : tables.occupations)
        if (account.occupations.count(area.id)) last = area.id;
    return last + 1;
}

Json GoldRewards(StoredAccount& account) {
    account.gold += BattleAnswers::kClearGold;
    return Json::array({Json{{"type", kGoldReward}, {"refId", 0}, {"ref", BattleAnswers::kClearGold}}});
}

// The first other account of the store.
std::optional<StoredAccount> Opponent(SqliteDb& db, const StoredAccount& account) {
    SqliteDb::Statement s = db.Prepare("SELECT channel_type, channel_id FROM accounts WHERE srl <> ?1 AND channel_type >= 0 ORDER BY srl LIMIT 1");
    s.Bind(1, account.srl);
    if (!s.Step()) return std::nullopt;
    return StoredAccount::FindByChannel(db, static_cast<std::int32_t>(s.Int(0)), s.Text(1));
}

std::int64_t InsideCount(const StoredAccount& a) {
    return std::count_if(a.citizens.begin(), a.citizens.end(),
                         [](const auto& c) { return Field(c.second, "grade") == kCitizenGrade && Flag(c.second, "isInside"); });
}

}  // namespace

Json BattleAnswers::Match(SqliteDb& db, StoredAccount& account, const Json& body) {
    if (!BoolOf(body, "ad")) return Refusal(kBadValue);
    const std::optional<StoredAccount> enemy = Opponent(db, account);
    if (!enemy) return Answer({{"matched", nullptr}});
    const auto gate = enemy->floors.find(1);
    Json user{{"srl", enemy->srl}, {"name", enemy->name}, {"gold", enemy->gold}, {"bp", 0}, {"insideCharacterCnt", InsideCount(*enemy)}};
    return Answer({{"matched",
                    {{"user", std::move(user)},
                     {"shelterRoomGateLevel", gate == enemy->floors.end() ? 0 : gate->second},
                     {"shelterRoomGateEntryCharacterCnt", 0},
                     {"roomCnt", enemy->floors.size()}}}});
}

Json BattleAnswers::RaidStart(SqliteDb& db, StoredAccount& account, const Json& body) {
    const std::optional<std::vector<std::int32_t>> srls = IntsOf(body, "characterSrls");
    if (!srls || srls->empty()) return Refusal(kBadValue);
    for (const std::int32_t srl : *srls) {
        const auto it = account.citizens.find(srl);
        if (it == account.citizens.end()) return Refusal(kBadValue);
        const Json& c = it->second;
        if (Field(c, "grade") != kCitizenGrade || !Flag(c, "isInside") || Flag(c, "isExplore") || Field(c, "hp") <= 0)
            return Refusal(kNotNow);
    }
    const std::optional<StoredAccount> enemy = Opponent(db, account);
    if (!enemy) return Refusal(kNotNow);
    Json floors = Json::array();
    for (const auto& [id, level] : enemy->floors) floors.push_back({{"shelterFloorId", id}, {"level", level}});
    Json characters = Json::array();
    for (const auto& [srl, c] : enemy->citizens)
        if (Field(c, "grade") == kCitizenGrade && Flag(c, "isInside")) characters.push_back(c);
    return Answer({{"updateCharacters", Json::array()},
                   {"enemy", {{"shelterFloors", std::move(floors)}, {"characters", std::move(characters)}}}});
}

Json BattleAnswers::RaidEnd(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    const std::optional<bool> isWin = BoolOf(body, "isWin");
    const std::optional<std::int32_t> gateHp = IntOf(body, "gateHp");
    const auto raiders = body.find("characterPerSrl");
    const auto report = body.find("report");
    if (!isWin || !gateHp || *gateHp < 1 || raiders == body.end() || !raiders->is_object() || report == body.end() ||
        !report->is_object())
        return Refusal(kBadValue);
    const std::optional<bool> defended = BoolOf(*report, "isWin");
    const auto striker = report->find("striker");
    const auto name = report->find("strikerName");
    const auto enemy = report->find("enemy");
    if (!IntOf(*report, "randomSeed") || !defended || *defended == *isWin || striker == report->end() ||
        !striker->is_array() || name == report->end() || !name->is_string() || enemy == report->end() || !enemy->is_object())
        return Refusal(kBadValue);
    std::vector<std::pair<Json*, Json>> after;
    for (const auto& [key, state] : raiders->items()) {
        std::size_t used = 0;
        int srl = 0;
        try {
            srl = std::stoi(key, &used);
        } catch (const std::exception&) {
            return Refusal(kBadValue);
        }
        const auto it = account.citizens.find(srl);
        const std::optional<std::int32_t> hp = state.is_object() ? IntOf(state, "hp") : std::nullopt;
        const std::optional<std::int32_t> rp = state.is_object() ? IntOf(state, "rp") : std::nullopt;
        if (used != key.size() || it == account.citizens.end() || !hp || !rp || *hp < 0 || *rp < 0) return Refusal(kBadValue);
        after.push_back({&it->second, Json{{"hp", *hp}, {"rp", *rp}}});
    }
    for (auto& [citizen, state] : after)
        for (const char* key : {"hp", "rp"})
            (*citizen)[key] = std::min<std::int64_t>(Field(*citizen, key), state[key].get<std::int64_t>());
    return Answer(Json::object());
}

Json BattleAnswers::WeeklyRank(StoredAccount& account, const ShelterTables&, const Json&, std::int64_t now) {
    return Answer({{"endTs", now + kSeasonSeconds},
                   {"top5Ranks", Json::array()},
                   {"myRanks", {{"rank", 0}, {"bp", 0}, {"userSrl", account.srl}, {"name", account.name}, {"bestBp", 0}}}});
}

Json BattleAnswers::InvasionStart(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const std::optional<std::int32_t> id = IntOf(body, "id");
    const ShelterTables::Occupation* area = id ? tables.OccupationOf(*id) : nullptr;
    if (!area) return Refusal(kBadValue);
    if (area->id != NextArea(account, tables)) return Refusal(kNotNow);
    const std::int64_t citizens = std::count_if(account.citizens.begin(), account.citizens.end(),
                                                [](const auto& c) { return Field(c.second, "grade") == kCitizenGrade; });
    const std::int64_t gold = std::int64_t{area->gold} * citizens;
    if (account.fuel < area->fuel || account.gold < gold) return Refusal(kShort);
    account.fuel -= area->fuel;
    account.gold -= gold;
    account.occupationStarted = area->id;
    return Answer(Json::object(), ItemShopAnswers::Currencies(account));
}

Json BattleAnswers::InvasionEnd(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const std::optional<bool> isClear = BoolOf(body, "isClear");
    if (!isClear) return Refusal(kBadValue);
    const std::optional<std::vector<std::int32_t>> penalty = *isClear ? std::vector<std::int32_t>{} : IntsOf(body, "penaltySrls");
    if (!penalty) return Refusal(kBadValue);
    const ShelterTables::Occupation* area = tables.OccupationOf(account.occupationStarted);
    if (!area) return Refusal(kNotNow);
    account.occupationStarted = 0;
    if (*isClear) {
        account.occupations.insert(area->id);
        Json rewards = Json::array();
        for (const ShelterTables::Reward& reward : area->rewards) ItemShopAnswers::Grant(account, tables, reward, rewards);
        return Answer({{"rewards", std::move(rewards)}}, ItemShopAnswers::Currencies(account));
    }
    for (const std::int32_t srl : *penalty) {
        const auto it = account.citizens.find(srl);
        if (it == account.citizens.end() || Field(it->second, "grade") != kCitizenGrade) continue;
        it->second["hp"] = 1;
        it->second["rp"] = 0;
    }
    return Answer(Json::object());
}

Json BattleAnswers::TowerRank(StoredAccount&, const ShelterTables&, const Json&, std::int64_t) {
    return Answer({{"rankTable", Json::array()}, {"top5Ranks", Json::array()}});
}

Json BattleAnswers::TowerClearUser(StoredAccount&, const ShelterTables&, const Json& body, std::int64_t) {
    const std::optional<std::int32_t> isAd = IntOf(body, "isAD");
    if (!isAd || (*isAd != 0 && *isAd != 1) || !IntOf(body, "mapId") || !IntsOf(body, "shownCharacter"))
        return Refusal(kBadValue);
    return Refusal(kNoClearUser);
}

Json BattleAnswers::DefenceStart(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    const std::optional<std::int32_t> stage = IntOf(body, "stageId");
    if (!stage || !BoolOf(body, "ad")) return Refusal(kBadValue);
    if (*stage != account.monsterDefenceStage) return Refusal(kNotNow);
    return Answer(Json::object());
}

Json BattleAnswers::DefenceExit(StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t) {
    const std::optional<bool> isWin = BoolOf(body, "isWin");
    if (!isWin) return Refusal(kBadValue);
    if (!*isWin) return Answer(Json::object());
    if (account.monsterDefenceStage < std::numeric_limits<std::int32_t>::max()) ++account.monsterDefenceStage;
    return Answer({{"clearRewards", GoldRewards(account)}, {"stageId", account.monsterDefenceStage}});
}

}  // namespace stubserver
