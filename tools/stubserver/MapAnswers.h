#pragma once
// The answers of the map unlock and of the automatic expeditions ("explore/unlockMap",
// "autoExplore/...") of a stored account. Like RunAnswers, each returns the whole answer or a
// refusal that leaves the account as it was; every body value is outside input.
//
// An expedition is kept on its citizen (the stored citizen's "autoExplore" object, the "autoExplore"
// of the answers without "characterSrl"), one per theme; the login answer lists them under
// "autoExplores" (ExpeditionsOf) and sends its citizens without it. The stand-in charges nothing
// for an expedition and finds nothing on one; the way home takes as long as the way out had
// taken when the return was asked for.
//
// Refusal types: kUnknown (a body value missing, of another type or out of range; no such citizen,
// map, theme or expedition), kNotNow (a map already open or not next in the chain, a citizen not
// free, a theme not cleared or taken, an expedition not in the state asked for), kNoGold (short of
// the unlock price), kCondition (an unlock condition unmet).
#include <cstdint>
#include <string_view>
#include <utility>

#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class MapAnswers {
public:
    static constexpr int kUnknown = 1;
    static constexpr int kNotNow = 2;
    static constexpr int kNoGold = 3;
    static constexpr int kCondition = 4;
    // The citizen's key of its expedition.
    static constexpr std::string_view kExpedition = "autoExplore";

    using Json = stored::Json;
    using Rule = Json (*)(StoredAccount&, const ShelterTables&, const Json&, std::int64_t);

    static Json UnlockMap(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Start(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Check(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Return(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json ReExplore(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json End(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json FastReturn(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Resurrection(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json GiveUp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);

    // Each play path ("play/" + path) and its rule.
    static constexpr std::pair<std::string_view, Rule> kRules[] = {
        {"play/explore/unlockMap", &UnlockMap},   {"play/autoExplore/start", &Start},
        {"play/autoExplore/check", &Check},       {"play/autoExplore/return", &Return},
        {"play/autoExplore/reExplore", &ReExplore}, {"play/autoExplore/end", &End},
        {"play/autoExplore/fastReturn", &FastReturn}, {"play/autoExplore/resurrection", &Resurrection},
        {"play/autoExplore/giveup", &GiveUp},
    };

    // The login answer's "autoExplores" of the account, in citizen order.
    static Json ExpeditionsOf(const StoredAccount& account);
};

}  // namespace stubserver
