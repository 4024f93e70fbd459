#pragma once
// The collection book, the collection events and the citizen-collection sets of the stored
// accounts, kept in the store's "collections", "collection_events" and "collection_sets" tables
// beside the account's own rows (the events and sets themselves are the bundle's,
// CollectionTables):
// - the book: after every answered play request, each item the account holds (in its inventory or
//   carried) and each named citizen it has is recorded, and so is each monster a run's
//   "explore/exit" reports killed (of the bundle's monsters); the login lists them ("collections").
// - an event's claims count per event, in the cycle they were made in. When a cyclic event's cycle
//   has ended, the account's next request on the event or its next login settles it: the count is
//   0 again and the event items (the items table's "isEvent") it asks for leave the inventory. A
//   claim that finds its cycle ended this way is answered {"eventCycleChange": an item serial taken}
//   instead of the reward. Taking an event's ad item ("lobby/rewardAdCollection") counts the account
//   in, so that the item expires with the cycle.
// - a set: the citizens whose reward was taken, and whether the set's own reward was.
// Every claim is credited in the request's transaction (ItemShopAnswers::Grant).
//
// Refusals: kUnknown (a body value missing or of another type; no such event, item, set or
// citizen of the set), kNotNow (an event not running or claimed to its cap, items short, an item
// no running event asks for, a citizen not collected or rewarded already, a set not complete or
// rewarded already). A refusal changes nothing.
#include <cstdint>
#include <string_view>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class CollectionAnswers {
public:
    using Json = stored::Json;

    // The book's kinds ("collections" of the login).
    static constexpr std::int32_t kItem = 1, kMonster = 2, kNamedCitizen = 3;
    static constexpr int kUnknown = 1, kNotNow = 2;

    // "lobby/rewardCollection" {"eventSrl"}: {"rewards", "eventCounter", "eventCycle"}, or
    // {"eventCycleChange"} when the claim found the event's cycle ended.
    static Json RewardCollection(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                 std::int64_t now);
    // "lobby/rewardAdCollection" {"eventItem"}: one of that ad item, which a running event asks for.
    static Json RewardAdCollection(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                   std::int64_t now);
    // "lobby/rewardCharacter" {"characterId", "id"} and "lobby/rewardSetCharacter" {"id"}:
    // {"rewards", "collection": the set's record}.
    static Json RewardCharacter(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                std::int64_t now);
    static Json RewardSetCharacter(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                                   std::int64_t now);

    // After the rule of a play request answered (not refused) and the account was saved: the book
    // takes what the account holds and a run's killed monsters; "mission/updates" also answers the
    // event counters ("collectionReward").
    static void AfterPlay(SqliteDb& db, const StoredAccount& account, const ShelterTables& tables, std::string_view key,
                          const Json& body, Json& answer, std::int64_t now);
    // The collection blocks of a login answer (not a refusal): "collections", "collectionEvent"
    // (the events running now), "collectionReward" and "collectionCharacter". A login (settle)
    // first settles the account's ended cycles; when that takes items, the answer is made again
    // from the account (AccountAnswers::LoginAnswer with answerTemplate).
    static void FillLogin(SqliteDb& db, const ShelterTables& tables, const Json& answerTemplate, Json& answer,
                          std::int64_t nowMs, bool settle);

    // Records one entry of the account's book (kept once).
    static void Collect(SqliteDb& db, std::int64_t account, std::int32_t type, std::int64_t refId);
};

}  // namespace stubserver
