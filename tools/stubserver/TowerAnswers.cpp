/*
 * Answers the tower's two queries and stores the clears they read. AfterPlay writes at most one
 * row per call to `tower_clears`, holding the citizen as JSON text; Rank reduces those rows to
 * each account's highest floor, and ClearUser turns one of them back into a player object. A floor
 * counts as a tower floor only when it is in `tables.towerMaps`, so with empty tables nothing is
 * recorded and ClearUser refuses.
 */
#include "stubserver/TowerAnswers.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace stubserver {

using stored::Answer;
using stored::Json;
using stored::IntOf;
using stored::Refusal;

namespace {

constexpr std::int32_t kPlayTower = 3;

// The record's keys, as the client reads "highPlayer", taken from the stored citizen.
constexpr std::string_view kCitizenKeys[] = {"sexType", "skinColorId", "hairId", "faceId", "jobId",   "rareType",
                                             "citizenNamedId", "str", "dex", "luck", "con", "exp",
                                             "itemSuitId", "itemMaskId", "itemBotId"};

struct Reached {
    std::int64_t account = 0;
    std::int32_t mapId = 0;
};

// Every account's highest cleared floor, highest first, then the lower serial.
std::vector<Reached> Ranking(SqliteDb& db) {
    // Highest means the largest map id, not the latest position in the tower table. Clears of
    // floors 1 to 3 by account 7, of 3 by 9 and of 1 by 4 give {7,3}, {9,3}, {4,1}; Rank relies on
    // this order for both of its lists.
    std::vector<Reached> ranking;
    SqliteDb::Statement s = db.Prepare(
        "SELECT account, MAX(map_id) AS top FROM tower_clears GROUP BY account ORDER BY top DESC, account ASC");
    while (s.Step()) ranking.push_back({s.Int(0), static_cast<std::int32_t>(s.Int(1))});
    return ranking;
}

Json Entry(SqliteDb& db, std::int64_t account, std::int32_t mapId) {
    SqliteDb::Statement s = db.Prepare("SELECT name, country_code FROM accounts WHERE srl = ?1");
    s.Bind(1, account);
    // A null value tells Rank to leave the account out.
    if (!s.Step()) return Json();
    return Json{{"userSrl", account}, {"mapId", mapId}, {"name", s.Text(0)},
                {"countryCode", s.IsNull(1) ? Json(0) : Json(s.Int(1))}};
}

}  // namespace

Json TowerAnswers::Rank(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json&, std::int64_t) {
    Json ret = Json::object();
    if (!tables.towerMaps.empty()) {
        // The last floor is the fallback that stays when the loop finds nothing open. With maps
        // 101, 102, 103 and only 101 cleared, the loop stops at 102.
        std::int32_t current = tables.towerMaps.back();
        for (const std::int32_t id : tables.towerMaps) {
            const auto it = account.maps.find(id);
            if (it == account.maps.end() || !it->second.isClear) {
                current = id;
                break;
            }
        }
        // The [] inserts a default state for a floor the account has no entry for, which is what
        // opens it; this changes `account`, not the database.
        const StoredAccount::MapState& m = account.maps[current];
        ret["maps"] = {{"mapId", current}, {"isClear", m.isClear}, {"challengeTime", m.challengeTime}, {"star", m.star}};
    }
    const std::vector<Reached> ranking = Ranking(db);
    Json table = Json::array();
    // Only the first account on a floor adds it, so floors 3, 3, 1 become 3, 1, still highest
    // first.
    std::set<std::int32_t> floors;
    for (const Reached& r : ranking)
        if (floors.insert(r.mapId).second) table.push_back({{"mapId", r.mapId}});
    Json top = Json::array();
    std::int32_t mine = 0;
    for (const Reached& r : ranking) {
        if (r.account == account.srl) mine = r.mapId;
        // The loop goes on once the list is full, because the asking account's own row may come
        // later. A null entry takes no place, so the next account moves up.
        if (top.size() >= kTopRanks) continue;
        if (Json entry = Entry(db, r.account, r.mapId); !entry.is_null()) top.push_back(std::move(entry));
    }
    ret["rankTable"] = std::move(table);
    ret["top5Ranks"] = std::move(top);
    ret["myRank"] = {{"userSrl", account.srl}, {"mapId", mine}, {"name", account.name},
                     {"countryCode", account.countryCode.value_or(0)}};
    return Answer(std::move(ret));
}

Json TowerAnswers::ClearUser(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                             std::int64_t) {
    const std::optional<std::int32_t> isAd = IntOf(body, "isAD");
    const std::optional<std::int32_t> mapId = IntOf(body, "mapId");
    const auto shownAt = body.find("shownCharacter");
    // "shownCharacter" may be null, which counts as an empty list, but the key must be there.
    if (!isAd || (*isAd != 0 && *isAd != 1) || !mapId || shownAt == body.end()) return Refusal(kBadValue);
    if (std::find(tables.towerMaps.begin(), tables.towerMaps.end(), *mapId) == tables.towerMaps.end()) return Refusal(kBadValue);
    std::set<std::int64_t> shown;
    if (!shownAt->is_null()) {
        if (!shownAt->is_array() || shownAt->size() > kMaxShown) return Refusal(kBadValue);
        for (const Json& element : *shownAt) {
            const std::optional<std::int32_t> srl = stored::ToInt32(element);
            if (!srl) return Refusal(kBadValue);
            shown.insert(*srl);
        }
    }
    // The join supplies the account's present name; the asking account's own clear is left out
    // here.
    SqliteDb::Statement s = db.Prepare(
        "SELECT c.account, a.name, c.record FROM tower_clears c JOIN accounts a ON a.srl = c.account "
        "WHERE c.map_id = ?1 AND c.account <> ?2 ORDER BY c.account ASC");
    s.Bind(1, *mapId).Bind(2, account.srl);
    while (s.Step()) {
        // With 4 and 7 shown and clears by 4, 7 and 9, the answer is 9.
        if (shown.contains(s.Int(0))) continue;
        // Parsing without exceptions turns broken text into a value that is no object, so one bad
        // record only moves the search to the next account.
        Json record = Json::parse(s.Text(2), nullptr, false);
        if (!record.is_object()) continue;
        Json player{{"userSrl", s.Int(0)}, {"userName", s.Text(1)}, {"mapId", *mapId}};
        player["name"] = record.value("name", Json(""));
        for (const std::string_view key : kCitizenKeys) {
            const auto it = record.find(key);
            player[std::string(key)] = it != record.end() && it->is_number_integer() ? *it : Json(0);
        }
        return Answer({{"highPlayer", std::move(player)}});
    }
    return Refusal(kNoClearUser);
}

void TowerAnswers::AfterPlay(SqliteDb& db, const StoredAccount& account, const ShelterTables& tables, std::string_view key,
                             const Json& body, const Json& answer) {
    // A missing "playType" is an empty optional, which also differs from kPlayTower.
    if (key != "play/explore/exit" || stored::Refused(answer) || IntOf(body, "playType") != kPlayTower) return;
    const auto ret = answer.find("ret");
    // "clearRewards" is what marks the exit as a clear; without it nothing is recorded.
    if (ret == answer.end() || !ret->is_object() || !ret->contains("clearRewards")) return;
    const auto maps = ret->find("maps");
    const std::optional<std::int32_t> mapId = maps != ret->end() && maps->is_object() ? IntOf(*maps, "mapId") : std::nullopt;
    // The citizen comes from the request, the floor from the answer.
    const std::optional<std::int32_t> srl = IntOf(body, "characterSrl");
    if (!mapId || !srl || std::find(tables.towerMaps.begin(), tables.towerMaps.end(), *mapId) == tables.towerMaps.end()) return;
    const auto citizen = account.citizens.find(*srl);
    if (citizen == account.citizens.end()) return;
    Json record{{"name", citizen->second.value("name", Json(""))}};
    for (const std::string_view k : kCitizenKeys) record[std::string(k)] = stored::Field(citizen->second, k);
    // OR IGNORE drops a repeated clear without an error, so the first record stays.
    SqliteDb::Statement s = db.Prepare("INSERT OR IGNORE INTO tower_clears (account, map_id, record) VALUES (?1, ?2, ?3)");
    s.Bind(1, account.srl).Bind(2, *mapId).Bind(3, stored::Text(record));
    s.Step();
}

}  // namespace stubserver
