#pragma once
// The shop's sale rows with the player's three live counters of each.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/SingleInstance.h"

class MarketManager : public SingleInstance<MarketManager> {
public:
    // One product ("market_sales").
    struct MarketSaleData {
        std::int32_t m_iId = 0;
        std::int32_t m_iGrade = 0;
        std::string m_strInAppName;  // the store's product id (buy type 1)
        std::int32_t m_iKrPrice = 0;
        std::int32_t m_iRewardType = 0;
        std::int32_t m_iRewardRefId = 0;
        std::int32_t m_iRewardRef = 0;
        std::int32_t m_iBuyType = 0;  // 1 store, 2 ruby, 3 gold
        std::string m_strPrice;       // ruby or gold price
        std::string m_strAosPrice;
        std::string m_strIosPrice;
        bool m_isConsumable = false;
        std::int32_t m_iProductType = 0;
        std::int32_t m_iProductTypeValue1 = 0;
        std::int32_t m_iProductTypeValue2 = 0;
        std::string m_strImgName;
        bool m_isHot = false;
        bool m_isActive = false;
        bool m_isSpecial = false;
        std::string m_strFeatText;
        std::string m_strFeatValue;
        std::int32_t m_iNowBuyCnt = 0;    // live
        std::int32_t m_iRefreshTs = 0;    // live: server seconds
        std::int32_t m_iFirstViewTs = 0;  // live: server seconds
    };

    std::vector<MarketSaleData> m_lMarketSaleDataList;

    // The row with that sale id, or null.
    const MarketSaleData* GetMarketSaleData(std::int32_t id) const;
    // The first store product (buy type 1) with that product id, or null.
    const MarketSaleData* GetMarketSaleData(std::string_view inAppName) const;
    // The store products in table order: the rows of buy type 1.
    std::vector<const MarketSaleData*> StoreProducts() const;

private:
    friend class SingleInstance<MarketManager>;
    MarketManager() = default;
};
