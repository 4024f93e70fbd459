/*
 * Settles raids between stored accounts, the weekly ranking, area invasions and the monster
 * defence. A raid runs through Match, RaidStart and RaidEnd in that order, handing the opponent,
 * the raiders and a copy of the enemy's shelter on in the PvPRecord. Invasions pair their start
 * and end through account.occupationStarted, defence runs through the DefenceRecord's
 * startedStage. The PvP and defence records and the raided account are saved here, while the
 * caller's own account is changed in memory only and not saved here.
 */
#include "stubserver/BattleAnswers.h"

#include "stubserver/ItemShopAnswers.h"
#include "stubserver/MailAnswers.h"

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
// Serial 30012 is thus item 12 with 3 experience, and a serial below 10000 is a plain item id
// without experience.
constexpr std::int64_t kSerialStep = 10000;  // an item serial is experience x 10000 + the item id
constexpr std::size_t kMaxRaiders = 5;
constexpr std::size_t kTopRanks = 5;

// The whole numbers of a list under key, when it is one.
std::optional<std::vector<std::int32_t>> IntsOf(const Json& body, std::string_view key) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_array()) return std::nullopt;
    std::vector<std::int32_t> values;
    for (const Json& element : *it) {
        const std::optional<std::int32_t> value = stored::ToInt32(element);
        // One bad element fails the whole list, so a caller never works on part of what was sent;
        // an empty list is a valid result.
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
    // Counts on area ids that run 1, 2, 3 in table order: with none conquered it gives 1, with 1
    // and 2 conquered it gives 3. Once the last area is taken the result names no row of the
    // table, so InvasionStart refuses every id.
    return last + 1;
}

// An account of the store by serial.
std::optional<StoredAccount> AccountOf(SqliteDb& db, std::int64_t srl) {
    // Goes from the serial to the channel, by which FindByChannel loads the account. A negative
    // channel type counts as no account, the same rule as in NearestOpponent, so that a match
    // found there can be loaded here.
    SqliteDb::Statement s = db.Prepare("SELECT channel_type, channel_id FROM accounts WHERE srl = ?1 AND channel_type >= 0");
    s.Bind(1, srl);
    if (!s.Step()) return std::nullopt;
    return StoredAccount::FindByChannel(db, static_cast<std::int32_t>(s.Int(0)), s.Text(1));
}

// The other account whose battle points are nearest bp (the lower serial on a tie), or 0.
std::int64_t NearestOpponent(SqliteDb& db, std::int64_t self, std::int32_t bp) {
    // The LEFT JOIN keeps accounts without a pvp row, which count as 0 points. For 30 points,
    // opponents at 0, 20 and 45 are 30, 10 and 15 away, so the one at 20 is chosen. Serials start
    // at 1, which leaves 0 free to mean nobody.
    SqliteDb::Statement s = db.Prepare(
        "SELECT a.srl FROM accounts a LEFT JOIN pvp p ON p.account = a.srl WHERE a.srl <> ?1 AND a.channel_type >= 0 "
        "ORDER BY abs(COALESCE(p.bp, 0) - ?2), a.srl LIMIT 1");
    s.Bind(1, self).Bind(2, bp);
    return s.Step() ? s.Int(0) : 0;
}

// The one test of who is in the shelter: the search price, the choice of raiders and the enemy
// shown in a raid all go by it.
bool AtHome(const Json& c) { return Field(c, "grade") == kCitizenGrade && Flag(c, "isInside"); }

std::int64_t InsideCount(const StoredAccount& a) {
    return std::count_if(a.citizens.begin(), a.citizens.end(), [](const auto& c) { return AtHome(c.second); });
}

// Citizens on duty at the gate (floor 1).
std::int64_t GateCount(const StoredAccount& a) {
    return std::count_if(a.citizens.begin(), a.citizens.end(), [](const auto& c) {
        return AtHome(c.second) && Field(c.second, "shelterFloorId") == 1 && Field(c.second, "shelterRoomSlot") != 0;
    });
}

// The battle-point change of a win or a loss, never below 0; the change made.
std::int32_t ChangeBP(PvPRecord& r, std::int32_t change) {
    const std::int32_t before = r.bp;
    // The change returned is the one really made, not the one asked for: 5 points with a change of
    // -20 end at 0 and return -5. A loss marks the record as ranked just as a win does.
    r.bp = std::max(0, r.bp + change);
    r.bestBp = std::max(r.bestBp, r.bp);
    r.ranked = true;
    return r.bp - before;
}

Json StandingOf(const StoredAccount& a, const PvPRecord& r) {
    return Json{{"gold", a.gold}, {"bp", r.bp}, {"pvpWinCnt", r.winCnt}, {"pvpLoseCnt", r.loseCnt}, {"expireProtectTs", 0}};
}

// The srls of a report's raiders, when each is an object with a whole "srl".
std::optional<std::vector<std::int32_t>> StrikerSrls(const Json& striker) {
    if (!striker.is_array()) return std::nullopt;
    std::vector<std::int32_t> srls;
    for (const Json& c : striker) {
        const std::optional<std::int32_t> srl = c.is_object() ? IntOf(c, "srl") : std::nullopt;
        if (!srl) return std::nullopt;
        srls.push_back(*srl);
    }
    return srls;
}

// Takes copies, so sorting leaves the callers' lists in their order. Duplicates count: {1, 2, 2}
// is not the same as {1, 2}.
bool SameSet(std::vector<std::int32_t> a, std::vector<std::int32_t> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

}  // namespace

Json BattleAnswers::Match(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                          std::int64_t now) {
    const std::optional<bool> ad = BoolOf(body, "ad");
    if (!ad) return Refusal(kBadValue);
    // Seasons are ended before the own record is loaded; a record read earlier would, when saved
    // below, overwrite whatever the season's end had stored in it.
    PvPRecord::EndSeasons(db, now);
    PvPRecord me = PvPRecord::Load(db, account.srl, now);
    // The search count lives in a window that its first search opens: with 4 refresh hours, a
    // first search at 1000 sets the reset to 15400. Later searches in the window raise the count
    // without moving the reset.
    if (now >= me.searchResetTs) me.searchCnt = 0;
    // A search after a video is free; otherwise each citizen at home adds to the price, so 6 of
    // them at a search price of 50 cost 300 gold.
    const std::int64_t price = *ad ? 0 : InsideCount(account) * tables.pvpSearchPrice;
    if (account.gold < price) return Refusal(kShort);
    account.gold -= price;
    if (me.searchCnt == 0) me.searchResetTs = now + std::int64_t{tables.searchRefreshHours} * 3600;
    if (me.searchCnt < std::numeric_limits<std::int32_t>::max()) ++me.searchCnt;
    me.matchSrl = NearestOpponent(db, account.srl, me.bp);
    const std::optional<StoredAccount> enemy = me.matchSrl ? AccountOf(db, me.matchSrl) : std::nullopt;
    // RaidStart takes its target from matchSrl, so an opponent that could not be loaded must not
    // stay there.
    if (!enemy) me.matchSrl = 0;
    me.Save(db);
    const Json onUser{{"gold", account.gold}, {"pvpSearchCnt", me.searchCnt}};
    if (!enemy) return Answer({{"matched", nullptr}}, onUser);
    const PvPRecord them = PvPRecord::Load(db, enemy->srl, now);
    // Floor 1 is the gate; a shelter without that floor is shown with gate level 0.
    const auto gate = enemy->floors.find(1);
    Json user{{"srl", enemy->srl}, {"name", enemy->name}, {"gold", enemy->gold}, {"bp", them.bp},
              {"insideCharacterCnt", InsideCount(*enemy)}};
    return Answer({{"matched",
                    {{"user", std::move(user)},
                     {"shelterRoomGateLevel", gate == enemy->floors.end() ? 0 : gate->second},
                     {"shelterRoomGateEntryCharacterCnt", GateCount(*enemy)},
                     {"roomCnt", enemy->floors.size()}}}},
                  onUser);
}

Json BattleAnswers::RaidStart(SqliteDb& db, StoredAccount& account, const ShelterTables&, const Json& body, std::int64_t now) {
    const std::optional<std::vector<std::int32_t>> srls = IntsOf(body, "characterSrls");
    if (!srls || srls->empty() || srls->size() > kMaxRaiders) return Refusal(kBadValue);
    // All raiders are checked before any is changed, so a refusal leaves them at their posts. A
    // repeated or unknown srl is a bad value; a known citizen who is away, exploring or without HP
    // gets kNotNow.
    for (std::size_t i = 0; i < srls->size(); ++i) {
        if (std::find(srls->begin(), srls->begin() + static_cast<std::ptrdiff_t>(i), (*srls)[i]) != srls->begin() + static_cast<std::ptrdiff_t>(i))
            return Refusal(kBadValue);
        const auto it = account.citizens.find((*srls)[i]);
        if (it == account.citizens.end()) return Refusal(kBadValue);
        const Json& c = it->second;
        if (!AtHome(c) || Flag(c, "isExplore") || Field(c, "hp") <= 0) return Refusal(kNotNow);
    }
    PvPRecord::EndSeasons(db, now);
    PvPRecord me = PvPRecord::Load(db, account.srl, now);
    const std::optional<StoredAccount> enemy = me.matchSrl ? AccountOf(db, me.matchSrl) : std::nullopt;
    if (!enemy) return Refusal(kNotNow);
    for (const std::int32_t srl : *srls) {
        // The raiders leave their rooms for the raid. The loop above has found each srl, so
        // operator[] adds no empty citizen here.
        Json& c = account.citizens[srl];
        c["shelterFloorId"] = 0;
        c["shelterRoomSlot"] = 0;
    }
    Json floors = Json::array();
    for (const auto& [id, level] : enemy->floors) floors.push_back({{"shelterFloorId", id}, {"level", level}});
    Json characters = Json::array();
    for (const auto& [srl, c] : enemy->citizens)
        if (AtHome(c)) characters.push_back(c);
    me.raidTarget = enemy->srl;
    me.raiders = *srls;
    // The enemy is kept as it stands at the start, so RaidEnd can put the same shelter in the
    // defender's report even if the defender changes it meanwhile.
    me.raidEnemy = Json{{"characters", std::move(characters)}, {"shelterFloors", std::move(floors)}};
    me.Save(db);
    return Answer({{"updateCharacters", Json::array()}, {"enemy", me.raidEnemy}});
}

Json BattleAnswers::RaidEnd(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                            std::int64_t now) {
    const std::optional<bool> isWin = BoolOf(body, "isWin");
    const std::optional<std::int32_t> gateHp = IntOf(body, "gateHp");
    const auto raiders = body.find("characterPerSrl");
    const auto report = body.find("report");
    if (!isWin || !gateHp || *gateHp < 1 || raiders == body.end() || !raiders->is_object() || report == body.end() ||
        !report->is_object())
        return Refusal(kBadValue);
    // The report is told from the defender's side, so its isWin must be the opposite of the
    // raider's: a won raid comes with a report that says false.
    const std::optional<bool> defended = BoolOf(*report, "isWin");
    const auto striker = report->find("striker");
    const auto name = report->find("strikerName");
    const auto enemy = report->find("enemy");
    if (!IntOf(*report, "randomSeed") || !defended || *defended == *isWin || striker == report->end() ||
        name == report->end() || !name->is_string() || enemy == report->end() || !enemy->is_object())
        return Refusal(kBadValue);
    // Holds pointers into the account's citizens with their reported state, applied only once
    // every check has passed. No citizen may be added or erased until then, or the pointers could
    // dangle.
    std::vector<std::pair<Json*, Json>> after;
    std::vector<std::int32_t> reported;
    for (const auto& [key, state] : raiders->items()) {
        std::size_t used = 0;
        int srl = 0;
        try {
            // std::stoi stops at the first character that is no digit, hence the later test of
            // used: "12a" gives 12 with used 2 against a size of 3 and is refused. Text without a
            // number, or one too large for an int, throws.
            srl = std::stoi(key, &used);
        } catch (const std::exception&) {
            return Refusal(kBadValue);
        }
        const auto it = account.citizens.find(srl);
        const std::optional<std::int32_t> hp = state.is_object() ? IntOf(state, "hp") : std::nullopt;
        const std::optional<std::int32_t> rp = state.is_object() ? IntOf(state, "rp") : std::nullopt;
        if (used != key.size() || it == account.citizens.end() || !hp || !rp || *hp < 0 || *rp < 0) return Refusal(kBadValue);
        after.push_back({&it->second, Json{{"hp", *hp}, {"rp", *rp}}});
        reported.push_back(srl);
    }
    PvPRecord::EndSeasons(db, now);
    PvPRecord me = PvPRecord::Load(db, account.srl, now);
    if (me.raidTarget == 0) return Refusal(kNotNow);
    const std::optional<std::vector<std::int32_t>> strikers = StrikerSrls(*striker);
    // Both the states and the report must name exactly the raiders stored by RaidStart, in any
    // order. As those are distinct, two keys that name the same citizen fail here too.
    if (!SameSet(reported, me.raiders) || !strikers || !SameSet(*strikers, me.raiders)) return Refusal(kBadValue);
    for (auto& [citizen, state] : after)
        for (const char* key : {"hp", "rp"})
            (*citizen)[key] = std::min<std::int64_t>(Field(*citizen, key), state[key].get<std::int64_t>());

    std::optional<StoredAccount> defender = AccountOf(db, me.raidTarget);
    PvPRecord them = PvPRecord::Load(db, me.raidTarget, now);
    // ret is the raider's answer; lost holds the same outcome from the defender's side and goes
    // into the mailed report.
    Json ret = Json::object();
    Json lost = Json::object();
    if (*isWin) {
        ++me.winCnt;
        ++them.loseCnt;
        ret["deltaBP"] = ChangeBP(me, kWinBP);
        lost["deltaBP"] = ChangeBP(them, -kLoseBP);
        // Whole-number division rounds down in the defender's favour: at 10 percent, 255 gold
        // loses 25. What is taken from one account is added to the other.
        const std::int64_t gold = defender ? defender->gold * kStealPercent / 100 : 0;
        Json taken = Json::array();
        if (defender) {
            defender->gold -= gold;
            account.gold += gold;
            std::vector<std::int64_t> stacks;
            for (const auto& [key, count] : defender->items) {
                // Open to pillage are stacks under character 0, not in a raider's bag, that have a
                // positive count and a serial without experience, which ItemOf can take as an item
                // id. They are listed first and moved afterwards, since AddItem may change the map
                // this loop walks.
                const ShelterTables::Item* item = key.second == 0 && count > 0 && key.first < kSerialStep ? tables.ItemOf(key.first) : nullptr;
                if (item && item->isPillage) stacks.push_back(key.first);
            }
            // Each raider carries off at most one item, and each stack loses at most one: 3 stacks
            // and 5 raiders move 3 items, 8 stacks and 2 raiders move 2. The item goes into that
            // raider's own bag.
            for (std::size_t i = 0; i < std::min(stacks.size(), me.raiders.size()); ++i) {
                defender->AddItem(stacks[i], -1);
                account.AddItem(stacks[i], 1, me.raiders[i]);
                taken.push_back({{"itemId", stacks[i]}, {"cnt", 1}, {"characterSrl", me.raiders[i]}});
            }
        }
        ret["rewardGold"] = gold;
        ret["takeItems"] = taken;
        lost["rewardGold"] = gold;
        lost["takeItems"] = taken;
    } else {
        ++me.loseCnt;
        ++them.winCnt;
        ret["deltaBP"] = ChangeBP(me, -kLoseBP);
        lost["deltaBP"] = ChangeBP(them, kWinBP);
    }
    if (defender) {
        // The report as the defender replays it: the shelter as the raid was shown it, its own
        // battle-point change and what it lost.
        Json mailed = *report;
        Json shown = me.raidEnemy.is_object() ? me.raidEnemy : Json::object();
        // Of the enemy block sent by the client only gateHp is used; the rest comes from the copy
        // kept at the start.
        shown["gateHp"] = IntOf(*enemy, "gateHp").value_or(0);
        mailed["enemy"] = std::move(shown);
        // Written after the report was copied, so these values replace any the client sent under
        // the same keys.
        for (auto& [key, value] : lost.items()) mailed[key] = value;
        // The caller holds only the raider's account, so the defender's changes would be lost
        // without these saves.
        defender->Save(db);
        them.Save(db);
        MailAnswers::SendRaidReport(db, defender->srl, account, mailed, now);
    }
    // Ends the raid for good: another RaidEnd finds raidTarget 0 and gets kNotNow, and a new raid
    // needs a new Match.
    me.raidTarget = 0;
    me.matchSrl = 0;
    me.raiders.clear();
    me.raidEnemy = nullptr;
    me.Save(db);
    return Answer(std::move(ret), StandingOf(account, me));
}

Json BattleAnswers::WeeklyRank(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json&,
                               std::int64_t now) {
    PvPRecord::EndSeasons(db, now);
    PvPRecord me = PvPRecord::Load(db, account.srl, now);
    const std::vector<PvPRecord::Rank> ranking = PvPRecord::Ranking(db, me.season);
    Json top = Json::array();
    // Stays 0 when the account is not in the ranking.
    std::int32_t myRank = 0;
    for (const PvPRecord::Rank& rank : ranking) {
        if (rank.account == account.srl) myRank = rank.rank;
        // Continues rather than breaks, because the account's own rank may come after the top
        // five, at 12 for example.
        if (top.size() >= kTopRanks) continue;
        SqliteDb::Statement s = db.Prepare("SELECT name, country_code FROM accounts WHERE srl = ?1");
        s.Bind(1, rank.account);
        if (!s.Step()) continue;
        top.push_back({{"userSrl", rank.account}, {"rank", rank.rank}, {"bp", rank.bp}, {"name", s.Text(0)},
                       {"countryCode", s.IsNull(1) ? Json(nullptr) : Json(s.Int(1))}});
    }
    Json ret{{"endTs", PvPRecord::SeasonEnd(me.season)},
             {"top5Ranks", std::move(top)},
             {"myRanks", {{"userSrl", account.srl}, {"rank", myRank}, {"bp", me.bp}, {"name", account.name}, {"bestBp", me.bestBp}}}};
    // The last season's result is paid and shown once: it is removed and saved after the grant. A
    // rank outside every bracket still brings its rank and points, only without rewards.
    if (me.prevSeason) {
        Json prev{{"rank", me.prevSeason->rank}, {"bp", me.prevSeason->bp}};
        if (const ShelterTables::RankBracket* bracket = tables.BracketOf(me.prevSeason->rank)) {
            Json rewards = Json::array();
            for (const ShelterTables::Reward& reward : bracket->rewards) ItemShopAnswers::Grant(account, tables, reward, rewards);
            prev["rewards"] = std::move(rewards);
        }
        ret["prevSeasonRewards"] = std::move(prev);
        me.prevSeason.reset();
        me.Save(db);
    }
    return Answer(std::move(ret), ItemShopAnswers::Currencies(account));
}

void BattleAnswers::LoginUser(SqliteDb& db, std::int64_t account, Json& user, std::int64_t now) {
    const PvPRecord me = PvPRecord::Load(db, account, now);
    // Nothing is saved here. An outdated season or an expired search window is merely shown as 0,
    // and the stored record keeps its values until another request updates it.
    const bool fresh = me.season < PvPRecord::SeasonOf(now);
    const bool refreshed = now >= me.searchResetTs;
    user["isMatchAllow"] = true;
    user["bp"] = fresh ? 0 : me.bp;
    user["pvpWinCnt"] = me.winCnt;
    user["pvpLoseCnt"] = me.loseCnt;
    user["pvpSearchCnt"] = refreshed ? 0 : me.searchCnt;
    user["expireProtectTs"] = 0;
    user["MonsterDefenceSearchCnt"] = DefenceRecord::Load(db, account, now).searchCnt;
}

Json BattleAnswers::InvasionStart(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const std::optional<std::int32_t> id = IntOf(body, "id");
    const ShelterTables::Occupation* area = id ? tables.OccupationOf(*id) : nullptr;
    if (!area) return Refusal(kBadValue);
    if (area->id != NextArea(account, tables)) return Refusal(kNotNow);
    // Counts every citizen of the grade, at home or not, unlike InsideCount. An area price of 100
    // gold with 8 such citizens comes to 800.
    const std::int64_t citizens = std::count_if(account.citizens.begin(), account.citizens.end(),
                                                [](const auto& c) { return Field(c.second, "grade") == kCitizenGrade; });
    const std::int64_t gold = std::int64_t{area->gold} * citizens;
    // Fuel and gold are both tested before either is taken, so a shortage of one never costs the
    // other.
    if (account.fuel < area->fuel || account.gold < gold) return Refusal(kShort);
    account.fuel -= area->fuel;
    account.gold -= gold;
    // InvasionEnd reads the area from here, as its request does not name one.
    account.occupationStarted = area->id;
    return Answer(Json::object(), ItemShopAnswers::Currencies(account));
}

Json BattleAnswers::InvasionEnd(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const std::optional<bool> isClear = BoolOf(body, "isClear");
    if (!isClear) return Refusal(kBadValue);
    // A cleared invasion needs no penaltySrls and gets an empty list; a lost one without a valid
    // list is refused.
    const std::optional<std::vector<std::int32_t>> penalty = *isClear ? std::vector<std::int32_t>{} : IntsOf(body, "penaltySrls");
    if (!penalty) return Refusal(kBadValue);
    const ShelterTables::Occupation* area = tables.OccupationOf(account.occupationStarted);
    if (!area) return Refusal(kNotNow);
    // Reset on a win and on a loss alike, so each paid start can be ended once.
    account.occupationStarted = 0;
    if (*isClear) {
        // This also moves NextArea on, which opens the following area.
        account.occupations.insert(area->id);
        Json rewards = Json::array();
        for (const ShelterTables::Reward& reward : area->rewards) ItemShopAnswers::Grant(account, tables, reward, rewards);
        return Answer({{"rewards", std::move(rewards)}}, ItemShopAnswers::Currencies(account));
    }
    for (const std::int32_t srl : *penalty) {
        const auto it = account.citizens.find(srl);
        // By now the invasion is closed, so an srl that fits no such citizen is passed over
        // instead of refusing the whole answer.
        if (it == account.citizens.end() || Field(it->second, "grade") != kCitizenGrade) continue;
        it->second["hp"] = 1;
        it->second["rp"] = 0;
    }
    return Answer(Json::object());
}

Json BattleAnswers::DefenceStart(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                 std::int64_t now) {
    const std::optional<std::int32_t> stage = IntOf(body, "stageId");
    const std::optional<bool> ad = BoolOf(body, "ad");
    if (!stage || !ad) return Refusal(kBadValue);
    // Only the account's current stage can be started. After the last stage of the table has been
    // won, the current one has no entry, and that is refused too.
    if (*stage != account.monsterDefenceStage || !tables.defenceStages.contains(*stage)) return Refusal(kNotNow);
    DefenceRecord me = DefenceRecord::Load(db, account.srl, now);
    // Past today's free starts only a start after a video is taken.
    if (me.searchCnt >= tables.defenceTodayMax && !*ad) return Refusal(kNotNow);
    if (me.searchCnt < std::numeric_limits<std::int32_t>::max()) ++me.searchCnt;
    me.startedStage = *stage;
    me.Save(db);
    return Answer(Json::object(), {{"MonsterDefenceSearchCnt", me.searchCnt}});
}

Json BattleAnswers::DefenceExit(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                std::int64_t now) {
    const std::optional<bool> isWin = BoolOf(body, "isWin");
    if (!isWin) return Refusal(kBadValue);
    DefenceRecord me = DefenceRecord::Load(db, account.srl, now);
    if (me.startedStage == 0) return Refusal(kNotNow);
    const std::int32_t stage = me.startedStage;
    // The run is closed and saved before its result is looked at, so a lost run is over as well
    // and a second exit gets kNotNow.
    me.startedStage = 0;
    me.Save(db);
    // A win counts only for the stage the account still stands at, so no stage is paid twice.
    if (!*isWin || stage != account.monsterDefenceStage) return Answer(Json::object());
    Json rewards = Json::array();
    // The stage leads to a package and the package to its rewards; if either is not in the tables
    // the list stays empty, yet the account still moves on.
    if (const auto it = tables.defenceStages.find(stage); it != tables.defenceStages.end())
        if (const auto package = tables.packages.find(it->second); package != tables.packages.end())
            for (const ShelterTables::Reward& reward : package->second) ItemShopAnswers::Grant(account, tables, reward, rewards);
    if (account.monsterDefenceStage < std::numeric_limits<std::int32_t>::max()) ++account.monsterDefenceStage;
    // stageId is the stage after the step up: clearing stage 4 answers 5.
    return Answer({{"clearRewards", std::move(rewards)}, {"stageId", account.monsterDefenceStage}}, ItemShopAnswers::Currencies(account));
}

}  // namespace stubserver
