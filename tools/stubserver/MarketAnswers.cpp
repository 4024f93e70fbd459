/*
 * Sells the sales of the tables to an account and keeps a counter entry for each sale. Buy takes
 * gold, ruby or a store receipt and grants the reward at once, while RePayment takes a list of
 * receipts and mails the rewards. Both find the sale with SaleOf, remember a receipt by its digest
 * and record the purchase with Count. OnSale reads those counters, and the first view set by
 * SeeOffers, to decide whether Buy may go on.
 */
#include "stubserver/MarketAnswers.h"

#include <openssl/evp.h>

#include <stdexcept>
#include <vector>

#include "stubserver/ItemShopAnswers.h"
#include "stubserver/MailAnswers.h"

namespace stubserver {
namespace {

using stored::Answer;
using stored::IntOf;
using stored::Refusal;
using Json = stored::Json;

constexpr std::int32_t kBuyInApp = 1, kBuyRuby = 2, kBuyGold = 3;
// The product type decides what productTypeValue1 means in OnSale: an end for kUntil, a waiting
// time for kRenewed and the length of the offer for kTimed.
constexpr std::int32_t kUntil = 1, kLimited = 2, kRenewed = 3, kTimed = 4;

// Within an end (0: none) and a limit (0: none).
bool WithinEndAndLimit(std::int64_t end, std::int32_t limit, std::int32_t count, std::int64_t now) {
    // The end itself is still on sale: with end 1000, a purchase at 1000 passes and one at 1001
    // does not.
    if (end != 0 && end < now) return false;
    return limit == 0 || count < limit;
}

// The store purchase's receipt record of the body (or element), or nullopt when there is none or
// it is not one: a text of 1 to kMaxReceiptBytes bytes with "platformType" 1.
std::optional<std::string> ReceiptOf(const Json& body) {
    const auto it = body.find("inAppPaidObj");
    // A missing platformType is turned away here too, as an empty optional also differs from 1.
    if (it == body.end() || !it->is_string() || IntOf(body, "platformType") != 1) return std::nullopt;
    const std::string& receipt = it->get_ref<const std::string&>();
    if (receipt.empty() || receipt.size() > MarketAnswers::kMaxReceiptBytes) return std::nullopt;
    return receipt;
}

// The active sale of the body's "id" bought its own way, or null.
const ShelterTables::Sale* SaleOf(const ShelterTables& tables, const Json& body, bool store) {
    const auto id = IntOf(body, "id");
    const auto sale = id ? tables.sales.find(*id) : tables.sales.end();
    if (sale == tables.sales.end() || !sale->second.isActive) return nullptr;
    // The way of paying must fit the sale, so a receipt cannot buy a gold or ruby sale, nor can a
    // store sale be bought without one.
    return (sale->second.buyType == kBuyInApp) == store ? &sale->second : nullptr;
}

// One purchase of the sale counted: the sale's counters as the answer's "changed" gives them.
Json Count(StoredAccount& account, std::int32_t id, std::int64_t now) {
    StoredAccount::SaleState& counters = account.sales[id];
    ++counters.cnt;
    // Also restarts the wait of a kRenewed sale, which OnSale measures from regTs.
    counters.regTs = now;
    return Json{{"cnt", counters.cnt}, {"regTs", counters.regTs}};
}

}  // namespace

bool MarketAnswers::OnSale(const ShelterTables::Sale& sale, const StoredAccount::SaleState& c, std::int64_t now) {
    switch (sale.productType) {
        case kUntil: return WithinEndAndLimit(sale.productTypeValue1, sale.productTypeValue2, c.cnt, now);
        // Here a limit of 0 means that nothing can be bought, whereas WithinEndAndLimit reads 0 as
        // no limit.
        case kLimited: return c.cnt < sale.productTypeValue2;
        case kRenewed: return now >= c.regTs + sale.productTypeValue1;
        // First seen at 1000 with a value of 600, the offer lasts through 1600. SeeOffers has to
        // come first: with firstView 0 the end would be 600 itself.
        case kTimed: return WithinEndAndLimit(c.firstView + sale.productTypeValue1, sale.productTypeValue2, c.cnt, now);
        default: return true;
    }
}

Json MarketAnswers::Buy(StoredAccount& account, const ShelterTables& tables, const Json& body, std::int64_t now) {
    if (body.contains("marketType")) {
        const auto marketType = IntOf(body, "marketType");
        if (!marketType || *marketType < 0 || *marketType > 2) return Refusal(kUnknown);
    }
    const bool store = body.contains("inAppPaidObj");
    const std::optional<std::string> receipt = store ? ReceiptOf(body) : std::nullopt;
    const ShelterTables::Sale* sale = SaleOf(tables, body, store);
    if (!sale || (store && !receipt)) return Refusal(kUnknown);
    const std::int32_t id = *IntOf(body, "id");
    std::string digest;
    if (receipt) {
        digest = DigestOf(*receipt);
        // Tested before OnSale, so a purchase sent again is answered with kDelivered even when it
        // has used up the sale's limit, and not with kNotOnSale.
        if (account.receipts.contains(digest)) return Refusal(kDelivered);
    }
    const auto counters = account.sales.find(id);
    // A sale without counters is judged by a default state instead of account.sales[id], which
    // would add an entry even when the purchase is refused.
    if (!OnSale(*sale, counters == account.sales.end() ? StoredAccount::SaleState{} : counters->second, now))
        return Refusal(kNotOnSale);
    if (sale->buyType == kBuyRuby || sale->buyType == kBuyGold) {
        std::int64_t& purse = sale->buyType == kBuyRuby ? account.ruby : account.gold;
        // The last refusal; the account is changed from here on.
        if (purse < sale->price) return Refusal(kShort);
        purse -= sale->price;
    }
    if (receipt) account.receipts.insert(digest);
    Json rewards = Json::array();
    ItemShopAnswers::Grant(account, tables, {sale->rewardType, sale->rewardRefId, sale->rewardRef}, rewards);
    Json changed = Count(account, id, now);
    return Answer({{"rewards", std::move(rewards)}, {"changed", std::move(changed)}}, ItemShopAnswers::Currencies(account));
}

Json MarketAnswers::RePayment(SqliteDb& db, StoredAccount& account, const ShelterTables& tables, const Json& body,
                              std::int64_t now) {
    const auto products = body.find("products");
    if (products == body.end() || !products->is_array()) return Refusal(kUnknown);
    struct Paid {
        std::int32_t id;
        const ShelterTables::Sale* sale;
        std::string digest;
    };
    // The first pass checks every element and makes the digests, which can throw, before the
    // second pass changes the account or sends a post.
    std::vector<Paid> paid;
    for (const Json& product : *products) {
        const ShelterTables::Sale* sale = product.is_object() ? SaleOf(tables, product, true) : nullptr;
        const std::optional<std::string> receipt = product.is_object() ? ReceiptOf(product) : std::nullopt;
        if (!sale || !receipt) return Refusal(kUnknown);
        paid.push_back({*IntOf(product, "id"), sale, DigestOf(*receipt)});
    }
    Json changed = Json::array();
    for (const Paid& p : paid) {
        // The insert also catches a receipt listed twice in one request: the second one gets no
        // post, no count and no entry in changed.
        if (!account.receipts.insert(p.digest).second) continue;  // delivered already
        MailAnswers::Post kept;
        kept.type = MailAnswers::kKeptPurchase;
        kept.reward = ShelterTables::Reward{p.sale->rewardType, p.sale->rewardRefId, p.sale->rewardRef};
        kept.ref = p.id;
        MailAnswers::Send(db, account.srl, kept, now);
        // OnSale is not asked, so the count can pass the limit: a sale limited to 1 and bought
        // once goes to 2, and Buy then refuses it.
        Json counters = Count(account, p.id, now);
        counters["id"] = p.id;
        changed.push_back(std::move(counters));
    }
    return Answer({{"changed", std::move(changed)}}, ItemShopAnswers::Currencies(account));
}

void MarketAnswers::SeeOffers(StoredAccount& account, const ShelterTables& tables, std::int64_t now) {
    for (const auto& [id, sale] : tables.sales) {
        if (sale.productType != kTimed || !sale.isActive) continue;
        StoredAccount::SaleState& counters = account.sales[id];
        // Set once, so later calls do not lengthen the offer's window.
        if (counters.firstView == 0) counters.firstView = now;
    }
}

void MarketAnswers::AddToLogin(const StoredAccount& account, Json& ret) {
    Json sales = Json::array();
    Json views = Json::array();
    for (const auto& [id, c] : account.sales) {
        // An entry made by SeeOffers alone has neither count nor regTs and appears just among the
        // views; a sale both seen and bought appears in both lists.
        if (c.cnt != 0 || c.regTs != 0) sales.push_back({{"marketSaleId", id}, {"cnt", c.cnt}, {"regTs", c.regTs}});
        if (c.firstView != 0) views.push_back({{"marketSaleId", id}, {"firstTime", c.firstView}});
    }
    ret["onceMarketSales"] = std::move(sales);
    ret["onceMarketView"] = std::move(views);
}

std::string MarketAnswers::DigestOf(const std::string& receipt) {
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(receipt.data(), receipt.size(), hash, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("the receipt's digest could not be made");
    // Kept digests are compared as text, so another algorithm or upper-case digits would make
    // delivered receipts look new.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: the byte 0xa7 becomes "a7", and the 32 bytes of SHA-256 give 64
        // characters.
        hex += kHex[hash[i] >> 4];
        hex += kHex[hash[i] & 15];
    }
    return hex;
}

}  // namespace stubserver
