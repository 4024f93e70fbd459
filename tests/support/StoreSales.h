#pragma once
// Shop sale rows for tests of billing: store products (buy type 1) and a ruby sale, as the
// "market_sales" table would give them.
#include <cstdint>
#include <string>

#include "model/MarketManager.h"

inline void AddSale(std::int32_t id, std::string inAppName, std::int32_t buyType, bool consumable, std::int32_t krPrice) {
    MarketManager::MarketSaleData sale;
    sale.m_iId = id;
    sale.m_strInAppName = std::move(inAppName);
    sale.m_iBuyType = buyType;
    sale.m_isConsumable = consumable;
    sale.m_iKrPrice = krPrice;
    MarketManager::GetInst().m_lMarketSaleDataList.push_back(std::move(sale));
}

// The two store products the billing tests use, and a ruby sale that is none.
inline void AddStoreSales() {
    AddSale(11, "gems_100", 1, true, 1200);
    AddSale(1, "starter_pack", 1, false, 5500);
    AddSale(12, "ruby_pack", 2, true, 0);
}
