#pragma once
// The shop's answers of a stored account ("lobby/buyMarketSale", "lobby/rePayment") and its sale
// counters in the login answer. A purchase comes in four forms: a ruby or gold sale with or without
// "marketType" (the lobby's and the run's shop), and a store sale with its receipt
// ("inAppPaidObj", "platformType" 1), again with or without "marketType". The sale's price, limit,
// end, renewal and first view come from "market_sales" and the account's counters.
//
// Refusal types: kUnknown (a body value missing, of another type or out of range; no such active
// sale; a store sale without its receipt, or a ruby or gold sale with one), kDelivered (that
// receipt was delivered to the account already: the client then finishes it at the store), kShort
// (short of gold or ruby), kNotOnSale (the limit reached, the end of sale or the first view's
// window past, the renewal not due). Each leaves the account as it was.
#include <cstdint>
#include <string>

#include "stubserver/ShelterTables.h"
#include "stubserver/SqliteDb.h"
#include "stubserver/StoredAccount.h"
#include "stubserver/StoredJson.h"

namespace stubserver {

class MarketAnswers {
public:
    static constexpr int kUnknown = 1;
    static constexpr int kDelivered = 2;
    static constexpr int kShort = 3;
    static constexpr int kNotOnSale = 4;
    // The longest receipt record taken.
    static constexpr std::size_t kMaxReceiptBytes = 16 * 1024;

    using Json = stored::Json;

    static Json Buy(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now);
    // Each store purchase of "products" ({"id", "inAppPaidObj", "platformType" 1}) counted as a
    // purchase of its sale whatever its limits (it is paid for), its reward kept in the mailbox as a
    // post of kind 5 ({"marketId"}); a receipt delivered before is answered without being delivered
    // twice. All or none: one element that is no store purchase refuses the whole request.
    static Json RePayment(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                          std::int64_t now);

    // Whether the sale's product type offers it to the account at that second (the client's rule).
    static bool OnSale(const ShelterTables::Sale& sale, const StoredAccount::SaleState& counters, std::int64_t now);
    // The timed offers (product type 4) the account has not seen yet are first seen now.
    static void SeeOffers(StoredAccount& account, const ShelterTables& tables, std::int64_t now);
    // The login answer's "onceMarketSales" and "onceMarketView" from the account's counters.
    static void AddToLogin(const StoredAccount& account, Json& ret);
    // The receipt record's digest the account keeps (SHA-256, hex).
    static std::string DigestOf(const std::string& receipt);
};

}  // namespace stubserver
