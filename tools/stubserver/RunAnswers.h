#pragma once
// The answers of a run ("explore/...") of a stored account: the start takes a citizen at home out
// on a run to one of the account's maps, the exit applies the run report to the citizen (who
// carries the loot home), the gold and ruby and the run's map, and the hand-in at the gate puts
// the loot into the inventory. Like ShelterAnswers, each returns the whole
// answer or a refusal that leaves the account as it was; every body value is outside input.
//
// Refusal types: kUnknown (a body value missing, of another type or out of range; no such citizen
// or map of the account, no stage of the run's map), kNotNow (a citizen not at home, without HP,
// or not on a run), kNoRuby (short of the revival's price).
#include <cstdint>

#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class RunAnswers {
public:
    static constexpr int kUnknown = 1;
    static constexpr int kNotNow = 2;
    static constexpr int kNoRuby = 3;
    // The most of one item a report may bring back, and the most gold, ruby or experience.
    static constexpr std::int32_t kMaxPickup = 1'000'000;

    using Json = stored::Json;

    static Json Start(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Exit(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Resurrection(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // "character/reportExplore" {"srl"}: the hand-in at the gate of a citizen home from a run.
    static Json HandIn(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);

    // At a login, the runs that were never reported (the game ended mid-run) end as drop-outs:
    // each such citizen is home, with the HP, RP and experience it left with; what the run found
    // is lost, and its map stays as it was.
    static void DropOpenRuns(StoredAccount& account);
    // Whether the citizen of that serial carries loot or rescued characters home, which it hands
    // in at the gate: the login answer shows it back at the gate ("isExplore") until it does.
    static bool HandInDue(const StoredAccount& account, std::int32_t srl);
};

}  // namespace stubserver
