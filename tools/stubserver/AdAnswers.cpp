/*
 * Each ad answer makes its checks before it touches the account, then sends back just the values
 * it changed. RefreshRandomAd sets the lobbyAdBox flag and RewardAd clears it, so a box has to be
 * placed before it can be opened.
 */
#include "stubserver/AdAnswers.h"

#include <algorithm>
#include <string>

#include "stubserver/ItemShopAnswers.h"

namespace stubserver {

using stored::Answer;
using stored::IntOf;
using stored::Json;
using stored::Refusal;

Json AdAnswers::PrepareBuffCounts(const StoredAccount& account) {
    Json counts = Json::object();
    for (const auto& [id, count] : account.prepareBuffs)
        if (count > 0) counts[std::to_string(id)] = count;
    return counts;
}

Json AdAnswers::RefreshRandomAd(StoredAccount& account, const ShelterTables& tables, const Json&, std::int64_t now) {
    // The table holds minutes and the timestamps seconds: with 30 minutes, a box placed at 1000 is
    // refused again until 2800.
    if (now < account.lastLobbyRandomAdTs + static_cast<std::int64_t>(tables.randomAdNextMinutes) * 60) return Refusal(kNotNow);
    account.lastLobbyRandomAdTs = now;
    account.lobbyAdBox = true;
    return Answer(Json::object(), {{"lastLobbyRandomAdTs", now}});
}

Json AdAnswers::RewardAd(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    if (IntOf(body, "adType") != kRandomAdBox) return Refusal(kUnknown);
    if (!account.lobbyAdBox) return Refusal(kNotNow);
    // Clearing the flag makes one placed box pay once; a second request gets kNotNow until
    // RefreshRandomAd places another.
    account.lobbyAdBox = false;
    Json rewards = Json::array();
    ItemShopAnswers::Grant(account, tables, {4, kAdBoxPackage, 0}, rewards);
    return Answer({{"rewards", std::move(rewards)}}, ItemShopAnswers::Currencies(account));
}

Json AdAnswers::SkipAd(StoredAccount& account, const ShelterTables&, const Json&, std::int64_t) {
    if (account.skipAdCount <= 0) return Refusal(kNotNow);
    --account.skipAdCount;
    return Answer(Json::object(), {{"skipAdCount", account.skipAdCount}});
}

Json AdAnswers::RewardAdPick(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t) {
    const auto id = IntOf(body, "id");
    if (!id || std::find(tables.prepareBuffIds.begin(), tables.prepareBuffIds.end(), *id) == tables.prepareBuffIds.end())
        return Refusal(kUnknown);
    // The id must be checked first, because operator[] makes an entry for a new one, counting from
    // 0 to 1.
    ++account.prepareBuffs[*id];
    return Answer(Json::object(), {{"prepareBuffCntPerId", PrepareBuffCounts(account)}});
}

}  // namespace stubserver
