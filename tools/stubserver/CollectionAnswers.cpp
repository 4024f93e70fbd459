/*
 * Keeps an account's collection book, its claims of timed events and its rewards for sets of
 * citizens, each in a database table of its own. AfterPlay enters what the account holds or has
 * met into the book, and RewardCharacter reads the book to decide whether a character's reward is
 * due; once all characters of a set are rewarded, RewardSetCharacter gives the set's own. Event
 * rewards are paid for with items, and Settle must run on a claim before its count is trusted,
 * because a cyclic event starts over. Claims, sets and book entries are written at once, while
 * inventory changes stay in the StoredAccount; only FillLogin, which loads the account itself,
 * also saves it.
 */
#include "stubserver/CollectionAnswers.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "stubserver/AccountAnswers.h"
#include "stubserver/ItemShopAnswers.h"

namespace stubserver {
namespace {

using stored::Answer;
using stored::IntOf;
using stored::Json;
using stored::Refusal;
using Event = CollectionTables::Event;
using Set = CollectionTables::Set;

// The account's claims of one event.
struct Claim {
    // False when the account has no row for the event, that is, has never taken part; Settle then
    // leaves the inventory alone.
    bool exists = false;
    // Rewards claimed in the cycle below; Settle puts it back to 0 when that cycle is over.
    std::int32_t count = 0;
    // The cycle the count belongs to, compared with the event's present cycle to see whether the
    // count still holds.
    std::int64_t cycle = 0;
};

Claim LoadClaim(SqliteDb& db, std::int64_t account, std::int32_t srl) {
    SqliteDb::Statement s = db.Prepare("SELECT cnt, cycle FROM collection_events WHERE account = ?1 AND event_srl = ?2");
    s.Bind(1, account).Bind(2, srl);
    if (!s.Step()) return {};
    return {true, static_cast<std::int32_t>(s.Int(0)), s.Int(1)};
}

// The exists flag is not stored: the row itself stands for it, so after this call LoadClaim
// reports a claim even with a count of 0.
void SaveClaim(SqliteDb& db, std::int64_t account, std::int32_t srl, const Claim& claim) {
    SqliteDb::Statement s = db.Prepare("INSERT OR REPLACE INTO collection_events (account, event_srl, cnt, cycle) VALUES (?1, ?2, ?3, ?4)");
    s.Bind(1, account).Bind(2, srl).Bind(3, claim.count).Bind(4, claim.cycle);
    s.Step();
}

// A cyclic event the account took part in whose cycle has ended starts its count again, and the
// event items it asks for leave the inventory; their serials (an item of experience 0 is its id).
std::vector<std::int64_t> Settle(const Event& event, Claim& claim, StoredAccount& account, const CollectionTables& t,
                                 std::int64_t now) {
    std::vector<std::int64_t> taken;
    const std::int64_t cycle = event.CycleAt(now);
    // An account that never took part keeps its items, and a second call in the same cycle does
    // nothing, as the claim then already carries the present cycle.
    if (!event.IsCyclic() || !claim.exists || claim.cycle == cycle) return taken;
    // A claim with count 2 in cycle 5, settled in cycle 6, becomes count 0 in cycle 6. Only the
    // passed claim changes; the caller has to store it with SaveClaim.
    claim.count = 0;
    claim.cycle = cycle;
    for (const auto& [itemId, count] : event.needs) {
        const std::int32_t held = account.ItemCount(itemId);
        // Needed items that are not event items stay in the inventory, so an empty result does not
        // mean that the cycle is unchanged: the count may have been reset with nothing to take.
        if (!t.IsEventItem(itemId) || held <= 0) continue;
        account.AddItem(itemId, -held);
        taken.push_back(itemId);
    }
    return taken;
}

// A maxCount of 0 means no limit. With a maxCount of 3, counts 0 to 2 may still claim and 3 may
// not.
bool CappedOut(const Event& event, const Claim& claim) { return event.maxCount != 0 && claim.count >= event.maxCount; }

// ---- The citizen sets ----

struct SetRecord {
    std::int64_t srl = 0;  // 0: none yet
    bool complete = false;
    std::vector<std::int32_t> rewarded;  // in the order they were taken
};

SetRecord LoadSet(SqliteDb& db, std::int64_t account, std::int32_t setId) {
    SqliteDb::Statement s =
        db.Prepare("SELECT srl, reward_complete, character_reward FROM collection_sets WHERE account = ?1 AND set_id = ?2");
    s.Bind(1, account).Bind(2, setId);
    SetRecord record;
    if (!s.Step()) return record;
    record.srl = s.Int(0);
    record.complete = s.Int(1) != 0;
    // Parsing without exceptions: text that is no valid JSON gives a discarded value, which is no
    // array, so the list of rewarded characters stays empty.
    const Json ids = Json::parse(s.Text(2), nullptr, false);
    if (ids.is_array())
        for (const Json& id : ids)
            if (const auto n = stored::ToInt32(id)) record.rewarded.push_back(*n);
    return record;
}

void SaveSet(SqliteDb& db, std::int64_t account, std::int32_t setId, SetRecord& record) {
    const std::string ids = stored::Text(Json(record.rewarded));
    // An srl of 0 marks a record without a row. After the insert the record takes the new row's
    // id, so a later save of the same record updates that row and does not add a second one.
    if (record.srl == 0) {
        SqliteDb::Statement s = db.Prepare(
            "INSERT INTO collection_sets (account, set_id, reward_complete, character_reward) VALUES (?1, ?2, ?3, ?4)");
        s.Bind(1, account).Bind(2, setId).Bind(3, record.complete ? 1 : 0).Bind(4, ids);
        s.Step();
        record.srl = db.LastInsertId();
        return;
    }
    SqliteDb::Statement s = db.Prepare("UPDATE collection_sets SET reward_complete = ?1, character_reward = ?2 WHERE srl = ?3");
    s.Bind(1, record.complete ? 1 : 0).Bind(2, ids).Bind(3, record.srl);
    s.Step();
}

Json RecordJson(std::int32_t setId, const SetRecord& record) {
    return Json{{"srl", record.srl}, {"id", setId}, {"rewardComplete", record.complete ? 1 : 0}, {"characterReward", record.rewarded}};
}

bool Rewarded(const SetRecord& record, std::int32_t character) {
    return std::find(record.rewarded.begin(), record.rewarded.end(), character) != record.rewarded.end();
}

// Asks the book, not the shelter: a citizen who has since been sent away still counts, as nothing
// here deletes book entries.
bool InBook(SqliteDb& db, std::int64_t account, std::int32_t type, std::int64_t refId) {
    SqliteDb::Statement s = db.Prepare("SELECT 1 FROM collections WHERE account = ?1 AND type = ?2 AND ref_id = ?3");
    s.Bind(1, account).Bind(2, type).Bind(3, refId);
    return s.Step();
}

// The reward given and answered with the set's record.
Json SetAnswer(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, std::int32_t setId, SetRecord& record,
               const CollectionTables::Reward& reward) {
    Json rewards = Json::array();
    ItemShopAnswers::Grant(account, tables, {reward.type, reward.refId, reward.ref}, rewards);
    // Must come before RecordJson: a first reward has no srl until the insert, and the answer
    // would carry 0. The balances are likewise read after Grant, so they include the reward.
    SaveSet(db, account.srl, setId, record);
    return Answer({{"rewards", std::move(rewards)}, {"collection", RecordJson(setId, record)}}, ItemShopAnswers::Currencies(account));
}

// ---- The login's blocks ----

Json EventJson(const Event& e) {
    Json needs = Json::array();
    for (const auto& [id, count] : e.needs) needs.push_back({{"id", id}, {"cnt", count}});
    return Json{{"eventSrl", e.srl},
                {"eventTitle", e.title},
                {"eventType", e.eventType},
                {"eventStart", e.start},
                {"eventEnd", e.end},
                {"eventCounter", e.maxCount},
                {"eventReward", {{"type", e.reward.type}, {"refId", e.reward.refId}, {"ref", e.reward.ref}}},
                {"eventItem", std::move(needs)}};
}

// The account's counters of the events running now.
Json Counters(SqliteDb& db, std::int64_t account, const CollectionTables& t, std::int64_t now) {
    Json counters = Json::array();
    for (const Event& event : t.events) {
        // Events not running are left out, as are those without a claim. The stored count is
        // reported without settling it first, so a caller that wants the present cycle must settle
        // and save before.
        if (!event.Running(now)) continue;
        const Claim claim = LoadClaim(db, account, event.srl);
        if (claim.exists) counters.push_back({{"eventSrl", event.srl}, {"eventCounter", claim.count}, {"eventCycle", claim.cycle}});
    }
    return counters;
}

}  // namespace

void CollectionAnswers::Collect(SqliteDb& db, std::int64_t account, std::int32_t type, std::int64_t refId) {
    // OR IGNORE skips a row that would break a uniqueness constraint, so AfterPlay can offer
    // everything the account holds each time without first asking what is already in the book.
    SqliteDb::Statement s = db.Prepare("INSERT OR IGNORE INTO collections (account, type, ref_id) VALUES (?1, ?2, ?3)");
    s.Bind(1, account).Bind(2, type).Bind(3, refId);
    s.Step();
}

Json CollectionAnswers::RewardCollection(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                         std::int64_t now) {
    const CollectionTables& t = tables.collections;
    const auto srl = IntOf(body, "eventSrl");
    const Event* event = srl ? t.EventOf(*srl) : nullptr;
    if (!event) return Refusal(kUnknown);
    if (!event->Running(now)) return Refusal(kNotNow);
    Claim claim = LoadClaim(db, account.srl, event->srl);
    // When items were taken, the request ends here with the cycle change and no reward; only the
    // first of the taken serials is reported. When nothing was taken, the claim goes on with its
    // count reset in memory, and a refusal further down leaves the old row, which the next request
    // settles again.
    if (const std::vector<std::int64_t> taken = Settle(*event, claim, account, t, now); !taken.empty()) {
        SaveClaim(db, account.srl, event->srl, claim);
        return Answer({{"eventCycleChange", taken.front()}});
    }
    if (CappedOut(*event, claim)) return Refusal(kNotNow);
    // All needs are checked before any is taken, so one missing item does not cost the account the
    // others.
    for (const auto& [itemId, count] : event->needs)
        if (account.ItemCount(itemId) < count) return Refusal(kNotNow);
    for (const auto& [itemId, count] : event->needs) account.AddItem(itemId, -count);
    Json rewards = Json::array();
    ItemShopAnswers::Grant(account, tables, {event->reward.type, event->reward.refId, event->reward.ref}, rewards);
    // The right side is built from the old count before the assignment, so a first claim goes from
    // 0 to 1. The present cycle is stored with it, which lets Settle notice later that the cycle
    // has ended.
    claim = {true, claim.count + 1, event->CycleAt(now)};
    SaveClaim(db, account.srl, event->srl, claim);
    return Answer({{"rewards", std::move(rewards)}, {"eventCounter", claim.count}, {"eventCycle", claim.cycle}},
                  ItemShopAnswers::Currencies(account));
}

Json CollectionAnswers::RewardAdCollection(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                           std::int64_t now) {
    const CollectionTables& t = tables.collections;
    const auto itemId = IntOf(body, "eventItem");
    if (!itemId || !t.IsAdItem(*itemId)) return Refusal(kUnknown);
    // One item can be asked for by several events; each of them that is running gets its claim
    // settled or started.
    std::vector<const Event*> asking;
    for (const Event& event : t.events) {
        const bool asks = std::any_of(event.needs.begin(), event.needs.end(), [&](const auto& need) { return need.first == *itemId; });
        if (asks && event.Running(now)) asking.push_back(&event);
    }
    if (asking.empty()) return Refusal(kNotNow);
    // An item of an ended cycle goes before the new one comes; the account takes part from now on.
    for (const Event* event : asking) {
        Claim claim = LoadClaim(db, account.srl, event->srl);
        Settle(*event, claim, account, t, now);
        // A claim with count 0 records that the account takes part, without using up one of its
        // rewards. From then on Settle can take leftover event items when the cycle ends.
        if (!claim.exists) claim = {true, 0, event->CycleAt(now)};
        SaveClaim(db, account.srl, event->srl, claim);
    }
    Json rewards = Json::array();
    // Granted after the loop, since Settle removes the whole held count of an event item and would
    // take the new one with it.
    ItemShopAnswers::Grant(account, tables, {7, *itemId, 1}, rewards);
    return Answer({{"rewards", std::move(rewards)}}, ItemShopAnswers::Currencies(account));
}

Json CollectionAnswers::RewardCharacter(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                        std::int64_t) {
    const auto setId = IntOf(body, "id");
    const auto character = IntOf(body, "characterId");
    const Set* set = setId ? tables.collections.SetOf(*setId) : nullptr;
    // Having checked that the character has a reward in this set, the at() below cannot throw.
    if (!set || !character || !set->characterRewards.contains(*character)) return Refusal(kUnknown);
    SetRecord record = LoadSet(db, account.srl, set->id);
    // Each character is rewarded once per set; the stored list of rewarded characters is what
    // stops a second claim.
    if (!InBook(db, account.srl, kNamedCitizen, *character) || Rewarded(record, *character)) return Refusal(kNotNow);
    record.rewarded.push_back(*character);
    return SetAnswer(db, account, tables, set->id, record, set->characterRewards.at(*character));
}

Json CollectionAnswers::RewardSetCharacter(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                           std::int64_t) {
    const auto setId = IntOf(body, "id");
    const Set* set = setId ? tables.collections.SetOf(*setId) : nullptr;
    if (!set) return Refusal(kUnknown);
    SetRecord record = LoadSet(db, account.srl, set->id);
    // Looks at the rewards already taken, not at the book: a character who is in the book but
    // whose own reward is unclaimed still holds the set back.
    const bool all = std::all_of(set->characters.begin(), set->characters.end(), [&](std::int32_t c) { return Rewarded(record, c); });
    if (!all || record.complete) return Refusal(kNotNow);
    record.complete = true;
    return SetAnswer(db, account, tables, set->id, record, set->reward);
}

void CollectionAnswers::AfterPlay(SqliteDb& db, const StoredAccount& account, const ShelterTables& tables, std::string_view key,
                                  const Json& body, Json& answer, std::int64_t now) {
    std::set<std::int32_t> items;
    for (const auto& [stack, count] : account.items)
        if (count > 0) items.insert(static_cast<std::int32_t>(stack.first % 10000));
    for (const std::int32_t id : items) Collect(db, account.srl, kItem, id);
    // A citizen with a citizenNamedId of 0 or less has no page in the book and is skipped.
    for (const auto& [srl, citizen] : account.citizens)
        if (const std::int64_t named = stored::Field(citizen, "citizenNamedId"); named > 0) Collect(db, account.srl, kNamedCitizen, named);
    if (key == "play/explore/exit") {
        const auto killed = body.find("killMonsterIds");
        // The list comes from the request, so entries that are no 32-bit integers and ids absent
        // from the monster table are passed over without refusing the play.
        if (killed != body.end() && killed->is_array())
            for (const Json& id : *killed)
                if (const auto monster = stored::ToInt32(id); monster && tables.collections.monsters.contains(*monster))
                    Collect(db, account.srl, kMonster, *monster);
    }
    if (key == "play/mission/updates" && answer.contains("ret") && answer["ret"].is_object())
        answer["ret"]["collectionReward"] = Counters(db, account.srl, tables.collections, now);
}

void CollectionAnswers::FillLogin(SqliteDb& db, const ShelterTables& tables, const Json& answerTemplate, Json& answer,
                                  std::int64_t nowMs, bool settle) {
    // A refused login, or one without a session id that leads to an account, is left exactly as it
    // came.
    if (stored::Refused(answer) || !answer.contains("ret") || !answer["ret"].is_object()) return;
    const auto session = answer["ret"].find("sessId");
    if (session == answer["ret"].end() || !session->is_string()) return;
    std::optional<StoredAccount> account = StoredAccount::FindBySession(db, session->get<std::string>());
    if (!account) return;
    const CollectionTables& t = tables.collections;
    // Event times are compared in seconds, while the login passes milliseconds: 1700000000999
    // becomes 1700000000. LoginAnswer below still gets the milliseconds.
    const std::int64_t now = nowMs / 1000;
    if (settle) {
        bool took = false;
        // Goes through all events, not only the running ones, and only when settle is set;
        // otherwise the counters below may still show an ended cycle.
        for (const Event& event : t.events) {
            Claim claim = LoadClaim(db, account->srl, event.srl);
            const std::int64_t before = claim.cycle;
            // Settle stands before the || so that it runs for every event; the other way round,
            // the first taken item would stop the later events from being settled.
            took = !Settle(event, claim, *account, t, now).empty() || took;
            // Saved whenever the cycle moved on, even if no item was taken, as the count was reset
            // too. An account without a claim gets no row here.
            if (claim.exists && claim.cycle != before) SaveClaim(db, account->srl, event.srl, claim);
        }
        if (took) {
            account->Save(db);
            // The answer was built before the items were taken, so it is made anew from the saved
            // account. This has to happen before the reference to its ret is bound below, and
            // before the collection blocks are added, which the assignment would otherwise
            // discard.
            answer = AccountAnswers::LoginAnswer(*account, answerTemplate, nowMs);
        }
    }
    Json& ret = answer["ret"];
    Json book = Json::array();
    SqliteDb::Statement s = db.Prepare("SELECT type, ref_id FROM collections WHERE account = ?1 ORDER BY type, ref_id");
    s.Bind(1, account->srl);
    while (s.Step()) book.push_back({{"type", s.Int(0)}, {"refId", s.Int(1)}});
    ret["collections"] = std::move(book);
    Json events = Json::array();
    for (const Event& event : t.events)
        if (event.Running(now)) events.push_back(EventJson(event));
    ret["collectionEvent"] = std::move(events);
    ret["collectionReward"] = Counters(db, account->srl, t, now);
    Json sets = Json::array();
    for (const Set& set : t.sets) {
        const SetRecord record = LoadSet(db, account->srl, set.id);
        // A set without a row has had no reward taken and is left out of the login.
        if (record.srl != 0) sets.push_back(RecordJson(set.id, record));
    }
    ret["collectionCharacter"] = std::move(sets);
}

}  // namespace stubserver
