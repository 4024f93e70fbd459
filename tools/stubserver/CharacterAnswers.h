#pragma once
// The character answers ("play/character/...") of a stored account: bringing a waiting citizen in,
// sending characters away, RP cures, renaming, wish clearing and the level-up for gold. Like
// ShelterAnswers, each returns the whole answer or a refusal that leaves the account as it was;
// every body value is outside input.
//
// Refusal types: kUnknown (a body value missing or of another type; no such citizen of the
// account), kNotNow (a character of the wrong kind or place, nothing to cure or clear, the top
// level, the last citizen at home, a name empty, longer than kMaxNameBytes or with characters no
// name shows), kShort (short of
// the gold or rubies it costs).
//
// Where the client leaves the server's choice open: the RP cure costs the missing points (to the
// maximum of the citizen's level, equipment left out) times the level row's "rpCureGold"; the
// level-up try costs the level row's "levelUpGold" and succeeds when a draw of 1 to 100 is at most
// LEVEL_UP_BASIC_RATE + failCount x LEVEL_UP_PLUS_RATE; a success raises the experience to the
// next level's start with full HP and RP, a failure answers the same experience. Equipping puts an
// item of the inventory on (the worn one of that type is used up); unequipping puts the worn one
// back into the inventory. A new look costs the CUSTOMIZE_PRICE_ rubies of each part changed, or
// nothing after an ad; a sex change takes the first face of the new sex when the face does not fit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class CharacterAnswers {
public:
    static constexpr int kUnknown = 1;
    static constexpr int kNotNow = 2;
    static constexpr int kShort = 3;
    static constexpr std::size_t kMaxNameBytes = 64;
    static constexpr std::int64_t kMaxDesireCount = 1'000'000;  // the most one report may count

    using Json = stored::Json;

    static Json ConvertInside(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Remove(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json CureRp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json CureAllRp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json UpdateName(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json DesireReset(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // "character/desireSets" {"idPerSrl": {"<serial>": desire id}}: each listed citizen at home
    // without a wish takes that wish; any entry that is not so refuses the whole request.
    static Json DesireSets(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // "character/desireIncrs" {"desireCntPerSrl": {"<serial>": count}}: each listed citizen with a
    // wish (at home or out on a run) counts that many more toward it; any entry that is not so
    // refuses the whole request.
    static Json DesireIncrs(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json LevelUpByGold(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json EquipItem(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json SkinChange(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
};

}  // namespace stubserver
