#include "model/MarketManager.h"

namespace {

constexpr std::int32_t kStoreBuyType = 1;

}  // namespace

const MarketManager::MarketSaleData* MarketManager::GetMarketSaleData(std::int32_t id) const {
    for (const MarketSaleData& sale : m_lMarketSaleDataList)
        if (sale.m_iId == id) return &sale;
    return nullptr;
}

const MarketManager::MarketSaleData* MarketManager::GetMarketSaleData(std::string_view inAppName) const {
    for (const MarketSaleData& sale : m_lMarketSaleDataList)
        if (sale.m_iBuyType == kStoreBuyType && sale.m_strInAppName == inAppName) return &sale;
    return nullptr;
}

std::vector<const MarketManager::MarketSaleData*> MarketManager::StoreProducts() const {
    std::vector<const MarketSaleData*> products;
    for (const MarketSaleData& sale : m_lMarketSaleDataList)
        if (sale.m_iBuyType == kStoreBuyType) products.push_back(&sale);
    return products;
}
