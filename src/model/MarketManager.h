#pragma once
// The shop's sale rows with the player's three live counters of each: purchases counted by the
// server, the last purchase or renewal, and when the player first saw the product (server
// seconds). The login answer, the purchase answer and the settlement of pending store purchases
// set them; every table load starts them at 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"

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

    // Product types (m_iProductType) and their values.
    static constexpr std::int32_t kProductUntil = 1;    // value 1 the end (0 none), value 2 a limit (0 none)
    static constexpr std::int32_t kProductLimited = 2;  // value 2 the limit
    static constexpr std::int32_t kProductRenewed = 3;  // value 1 the renewal period from the last purchase
    static constexpr std::int32_t kProductTimed = 4;    // value 1 the length from the first view, value 2 a limit (0 none)

    std::vector<MarketSaleData> m_lMarketSaleDataList;
    // The sale ids the open shop shows, in its order (the shop clears and fills it at each opening).
    std::vector<std::int32_t> m_lRenewMarketSaleData;

    // The row with that sale id, or null.
    const MarketSaleData* GetMarketSaleData(std::int32_t id) const;
    // The first store product (buy type 1) with that product id, or null.
    const MarketSaleData* GetMarketSaleData(std::string_view inAppName) const;
    // The store products in table order: the rows of buy type 1.
    std::vector<const MarketSaleData*> StoreProducts() const;

    // Whether the product's limits still offer it at that server second: an end (type 1, type 4
    // from the first view) is offered through its own second, and with a limit the count must be
    // below it; a type 2 product only below its limit; every other type always. Type 4 not yet
    // seen (first view 0) has ended, unless its length is 0.
    static bool IsOffered(const MarketSaleData& sale, std::int32_t now);
    // Seconds until a renewed product (type 3) can be bought again; 0 when it can, and for every
    // other type.
    static std::int32_t RenewRemain(const MarketSaleData& sale, std::int32_t now);

    // Answers. An id without a row is skipped with a warning.
    // The login answer: "onceMarketSales" [{"marketSaleId", "cnt", "regTs"}] set the purchase
    // counts and times, "onceMarketView" [{"marketSaleId", "firstTime"}] the first views.
    void ParseOnceMarketData(const TovikJson::JsonObjectCollection& login);
    // "lobby/buyMarketSale" of that sale: the ruby or gold price leaves the player, then "changed"
    // sets "cnt" and "regTs" where present.
    void ParseMarketBuy(const TovikJson::JsonObjectCollection& answer, std::int32_t id);
    // "lobby/rePayment": each element {"id", "cnt", "regTs"} of "changed" sets what it holds.
    void ParseMarketRePayment(const TovikJson::JsonObjectCollection& answer);

private:
    MarketSaleData* Row(std::optional<std::int32_t> id);

    friend class SingleInstance<MarketManager>;
    MarketManager() = default;
};
