#pragma once
// The open shop panel (LobbyScene_MarketPanel on the instance of "MarketListBack", in the lobby or
// the run) as the purchase confirmation uses it.
#include <string_view>

#include "model/MarketManager.h"

class MarketBuyer {
public:
    static constexpr std::string_view kObjectName = "MarketListBack(Clone)";

    virtual ~MarketBuyer() = default;
    // Buys the sale: a store product (buy type 1) through billing, a ruby or gold one through the
    // server.
    virtual void BuyProduct(const MarketManager::MarketSaleData& sale) = 0;
};
