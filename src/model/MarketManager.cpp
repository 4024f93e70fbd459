/*
 * Tracks purchase counts and times of shop sales and decides from them whether a sale is on offer
 * and how long until it renews. The login answer fills the counters and first-view times;
 * IsOffered and RenewRemain then compare them with a time the caller passes in. A purchase takes
 * its price off the player's rubies or gold on the client and copies the counters the server
 * returns. Answers only change existing rows, so the sale table must be loaded first.
 */
#include "model/MarketManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "model/PlayerManager.h"
#include "platform/Invariant.h"

namespace {

using TovikJson::JsonRead;

constexpr std::int32_t kStoreBuyType = 1;
constexpr std::int32_t kRubyBuyType = 2;
constexpr std::int32_t kGoldBuyType = 3;

// The elements of an array that are objects.
template <class Each>
void ForEachObject(const platform::JsonList& list, Each each) {
    // Elements of another kind are passed over silently.
    for (const platform::JsonValue& element : list)
        if (element.IsMap()) each(element.AsMap());
}

// The counters an object names ("cnt", "regTs"), each only when present.
void SetCounters(MarketManager::MarketSaleData& sale, const platform::JsonMap& counters) {
    if (const auto cnt = JsonRead::Int(counters, "cnt")) sale.m_iNowBuyCnt = *cnt;
    if (const auto regTs = JsonRead::Int(counters, "regTs")) sale.m_iRefreshTs = *regTs;
}

// Subtracts in 64 bits and clamps, so extreme values cannot wrap around. The result is not held at
// zero: 50 less 80 gives -30.
std::int32_t Deducted(std::int32_t have, std::int32_t price) {
    const std::int64_t left = static_cast<std::int64_t>(have) - price;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Within its end (0: none) and its limit (0: none).
bool WithinEndAndLimit(const MarketManager::MarketSaleData& sale, std::int64_t end, std::int64_t now) {
    // The end second itself still counts as open: an end of 1600 passes at 1600 and fails at 1601.
    if (end != 0 && end < now) return false;
    // With a limit of 3, counts 0 to 2 pass and 3 fails.
    return sale.m_iProductTypeValue2 == 0 || sale.m_iNowBuyCnt < sale.m_iProductTypeValue2;
}

}  // namespace

const MarketManager::MarketSaleData* MarketManager::GetMarketSaleData(std::int32_t id) const {
    for (const MarketSaleData& sale : m_lMarketSaleDataList)
        if (sale.m_iId == id) return &sale;
    return nullptr;
}

MarketManager::MarketSaleData* MarketManager::Row(std::optional<std::int32_t> id) {
    // Casting const away is sound because this method is not const, so the list it reaches may be
    // changed.
    return id ? const_cast<MarketSaleData*>(GetMarketSaleData(*id)) : nullptr;
}

const MarketManager::MarketSaleData* MarketManager::GetMarketSaleData(std::string_view inAppName) const {
    // The name is compared only on store sales, so a ruby or gold sale carrying the same name is
    // never returned.
    for (const MarketSaleData& sale : m_lMarketSaleDataList)
        if (sale.m_iBuyType == kStoreBuyType && sale.m_strInAppName == inAppName) return &sale;
    return nullptr;
}

// The pointers lead into the sale list and go stale once it is reloaded or grows.
std::vector<const MarketManager::MarketSaleData*> MarketManager::StoreProducts() const {
    std::vector<const MarketSaleData*> products;
    for (const MarketSaleData& sale : m_lMarketSaleDataList)
        if (sale.m_iBuyType == kStoreBuyType) products.push_back(&sale);
    return products;
}

bool MarketManager::IsOffered(const MarketSaleData& sale, std::int32_t now) {
    switch (sale.m_iProductType) {
        case kProductUntil: return WithinEndAndLimit(sale, sale.m_iProductTypeValue1, now);
        // Unlike the two dated kinds, a limit of 0 does not mean unlimited here: 0 < 0 fails, so
        // such a sale is never offered.
        case kProductLimited: return sale.m_iNowBuyCnt < sale.m_iProductTypeValue2;
        case kProductTimed:
            // The period runs from the player's first view: seen at 1000 with a length of 600, it
            // is offered through 1600. Widening before the addition avoids overflow.
            return WithinEndAndLimit(sale, static_cast<std::int64_t>(sale.m_iFirstViewTs) + sale.m_iProductTypeValue1, now);
        // Other kinds, the renewed one included, stay on offer; RenewRemain gives the wait for
        // that one.
        default: return true;
    }
}

std::int32_t MarketManager::RenewRemain(const MarketSaleData& sale, std::int32_t now) {
    if (sale.m_iProductType != kProductRenewed) return 0;
    // Last refreshed at 1000 with a period of 600, a sale has 400 seconds left at 1200 and 0 from
    // 1600 on.
    const std::int64_t left = static_cast<std::int64_t>(sale.m_iRefreshTs) + sale.m_iProductTypeValue1 - now;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

void MarketManager::ParseOnceMarketData(const TovikJson::JsonObjectCollection& login) {
    // Each element's row by "marketSaleId", or the warning of that array.
    const auto eachRow = [&](const platform::JsonList& list, const char* missing, auto set) {
        ForEachObject(list, [&](const platform::JsonMap& element) {
            if (MarketSaleData* sale = Row(JsonRead::Int(element, "marketSaleId"))) {
                set(*sale, element);
            } else {
                engine::Log::Warning(missing);
            }
        });
    };
    const platform::JsonMap ret = JsonRead::MapOf(login);
    if (const auto sales = JsonRead::List(ret, "onceMarketSales")) {
        eachRow(*sales, "onceMarketSales : MarketSales 가 NULL이다!!!", [](MarketSaleData& sale, const platform::JsonMap& element) {
            // Missing counters reset to 0 at login, whereas SetCounters keeps the old values.
            sale.m_iNowBuyCnt = JsonRead::Int(element, "cnt").value_or(0);
            sale.m_iRefreshTs = JsonRead::Int(element, "regTs").value_or(0);
        });
    }
    const auto views = JsonRead::List(ret, "onceMarketView");
    if (!views) {
        engine::Log::Warning("개인 노출 시점 패키지 정보 : viewMarket null");
        return;
    }
    eachRow(*views, "onceMarketView : MarketSales 가 NULL이다!!!", [](MarketSaleData& sale, const platform::JsonMap& element) {
        sale.m_iFirstViewTs = JsonRead::Int(element, "firstTime").value_or(0);
    });
}

// Call it once for each accepted purchase, since every call takes the price off again.
void MarketManager::ParseMarketBuy(const TovikJson::JsonObjectCollection& answer, std::int32_t id) {
    MarketSaleData* sale = Row(id);
    if (!sale) {
        engine::Log::Warning("lobby/buyMarketSale: no sale " + std::to_string(id));
        return;
    }
    if (sale->m_iBuyType == kRubyBuyType || sale->m_iBuyType == kGoldBuyType) {
        // The price is kept as text. If it does not parse, the balance stays as it is but the
        // counters below are still updated.
        const auto price = platform::Invariant::ParseInt32(sale->m_strPrice);
        PlayerManager& player = PlayerManager::GetInst();
        if (!price) {
            engine::Log::Warning("lobby/buyMarketSale: the price of sale " + std::to_string(id) + " is no integer");
        } else if (sale->m_iBuyType == kRubyBuyType) {
            player.SetRuby(Deducted(player.GetRuby(), *price));
        } else {
            player.SetGold(Deducted(player.GetGold(), *price));
        }
    }
    // The server's count replaces the old one rather than adding to it, so a store purchase, which
    // skips the deduction above, is counted here too.
    if (const auto changed = JsonRead::Map(JsonRead::MapOf(answer), "changed")) SetCounters(*sale, *changed);
}

// Elements name their sale by "id", not by "marketSaleId" as at login. Only counters change;
// rubies and gold are not touched.
void MarketManager::ParseMarketRePayment(const TovikJson::JsonObjectCollection& answer) {
    const auto changed = JsonRead::List(JsonRead::MapOf(answer), "changed");
    if (!changed) return;
    ForEachObject(*changed, [&](const platform::JsonMap& element) {
        if (MarketSaleData* sale = Row(JsonRead::Int(element, "id"))) {
            SetCounters(*sale, element);
        } else {
            engine::Log::Warning("lobby/rePayment: skipped an element naming no sale");
        }
    });
}
