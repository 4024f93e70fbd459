#pragma once
// The lobby's ad answers of a stored account: the random ad box placed ("lobby/refreshRandomAdTs")
// and opened after its video ("lobby/rewardAd"), an ad-skip item spent ("lobby/skipAd") and a
// prepare buff earned by a video ("lobby/rewardAdPick"). Like ShelterAnswers, each returns the
// whole answer or a refusal that leaves the account as it was.
//
// Refusal types: kUnknown (a body value missing or of another type; an ad type or prepare buff the
// bundle does not know), kNotNow (no box due or placed, no ad-skip item left).
#include <cstdint>

#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class AdAnswers {
public:
    static constexpr int kUnknown = 1;
    static constexpr int kNotNow = 2;
    static constexpr std::int32_t kRandomAdBox = 1;  // the ad type of the lobby's random ad box
    // What the random ad box holds: a reward package of the bundle.
    static constexpr std::int32_t kAdBoxPackage = 7602;

    using Json = stored::Json;

    // The box is placed once RANDOM_AD_GACHA_NEXT_TIME minutes have passed since the last one.
    static Json RefreshRandomAd(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // {"adType": 1}: the placed box gives its package ("rewards").
    static Json RewardAd(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json SkipAd(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // {"id": a prepare buff}: one more of it; the counts in "global"."onUser"."prepareBuffCntPerId".
    static Json RewardAdPick(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);

    // The account's prepare buffs as the client reads them: {"<id>": count} of those held.
    static Json PrepareBuffCounts(const StoredAccount& account);
};

}  // namespace stubserver
