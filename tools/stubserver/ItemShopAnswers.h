#pragma once
// The item and workshop answers of a stored account ("item/...", "lobby/createFuels",
// "lobby/levelupItem", "lobby/upgradeItem", "lobby/upgradeInventory"; the shop's are
// MarketAnswers). Like ShelterAnswers, each returns the whole answer or a refusal that leaves the
// account as it was; every body value is outside input.
//
// Refusal types: kUnknown (a body value missing, of another type or out of range; no such citizen
// or item row; the top inventory level), kNotNow (the items are not held, not for sale, or not
// equipment; no next grade), kShort (short of gold or ruby), kNoKits (short of grade-up kits).
#include <cstdint>
#include <functional>

#include "stubserver/ShelterTables.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class ItemShopAnswers {
public:
    static constexpr int kUnknown = 1;
    static constexpr int kNotNow = 2;
    static constexpr int kShort = 3;
    static constexpr int kNoKits = 4;
    // The most of one serial a bundle may name.
    static constexpr std::int32_t kMaxCount = 1'000'000;

    using Json = stored::Json;

    static Json Decompose(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Fuels(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json Sells(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json LevelUp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    static Json GradeUp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // The grade-up's draw of 1 to 100 (null: a random one); for tests that fix the outcome.
    static void SetGradeUpDraw(std::function<int()> draw);
    static Json InventoryUp(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);

    // Gives the account a reward: gold (1), ruby (2), prepare buffs (3: refId, ref of them), an item
    // (7: refId, ref pieces), ad-skip items (11 with refId 4: ref of them), fuel (12) or a package
    // (4: its rows); the other kinds are listed to the client only. Appends what it gave to rewards
    // as {"type", "refId", "ref"}.
    static void Grant(StoredAccount& account, const ShelterTables& tables, const ShelterTables::Reward& reward,
                      Json& rewards);
    // "global"."onUser" with the account's gold, ruby and fuel.
    static Json Currencies(const StoredAccount& account);
};

}  // namespace stubserver
