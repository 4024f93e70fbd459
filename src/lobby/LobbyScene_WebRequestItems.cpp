// LobbyScene_WebRequest: the item, workshop and shop builders.
#include "engine/core/Log.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/MarketManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"
#include "shell/InAppManager.h"

namespace {

// Goes with both bodies that carry a store receipt, the single purchase and the repayment, so the
// two stay alike; the ruby and gold purchase leaves it out.
constexpr std::int32_t kPlatformType = 1;

// The pair has no keys, so position gives the meaning: serial first, count second. The serial
// stays 64 bits wide, as narrowing it could turn it into another item's.
platform::JsonList Pair(std::int64_t serial, std::int32_t count) {
    platform::JsonList pair;
    pair.Add(serial);
    pair.Add(count);
    return pair;
}

// {"items": [[serial, count]...], "characterSrl" unless 0}: fuel and sale share it.
platform::JsonMap BundleBody(const LobbyScene_WebRequest::ItemBundle& items, std::int32_t characterSrl) {
    // Order and duplicates are kept as given, and an empty bundle still produces "items" as an
    // empty array.
    platform::JsonList list;
    list.Reserve(items.size());
    for (const auto& [serial, count] : items) list.Add(Pair(serial, count));
    platform::JsonMap body;
    body.Set("items", list);
    // A serial of 0 means no citizen is involved; the key is then left out instead of being sent
    // as 0.
    if (characterSrl != 0) body.Set("characterSrl", characterSrl);
    return body;
}

}  // namespace

void LobbyScene_WebRequest::FuelItmes(const ItemBundle& dItems, std::int32_t characterSrl) {
    Send("lobby/createFuels", BundleBody(dItems, characterSrl));
}

void LobbyScene_WebRequest::SellItems(const ItemBundle& dItems, std::int32_t characterSrl) {
    Send("item/sells", BundleBody(dItems, characterSrl));
}

void LobbyScene_WebRequest::LevelUpItem(std::int64_t iTargetItemId, const std::vector<std::int64_t>& pMatItemList,
                                        std::int32_t iEquipedCharSrl) {
    platform::JsonList materials;
    materials.Reserve(pMatItemList.size());
    // Each material counts once per entry: serials 501 and 502 become [[501, 1], [502, 1]]. A
    // serial listed twice gives two pairs, not one with count 2.
    for (const std::int64_t serial : pMatItemList) materials.Add(Pair(serial, 1));
    platform::JsonMap body;
    body.Set("upgradeItem", iTargetItemId);
    body.Set("materialItems", materials);
    if (iEquipedCharSrl != 0) body.Set("characterSrl", iEquipedCharSrl);
    Send("lobby/levelupItem", body);
}

void LobbyScene_WebRequest::GradeUpItem(std::int64_t iTargetItemId, std::int32_t iEquipedCharSrl) {
    platform::JsonMap body;
    body.Set("upgradeItem", iTargetItemId);
    if (iEquipedCharSrl != 0) body.Set("characterSrl", iEquipedCharSrl);
    Send("lobby/upgradeItem", body);
}

// Shares its path with the store overload below; the body differs by having neither "inAppPaidObj"
// nor "platformType". The receipt string between the two numbers selects the other overload.
void LobbyScene_WebRequest::MarketBuy(std::int32_t marketId, std::int32_t marketType) {
    platform::JsonMap body;
    body.Set("id", marketId);
    body.Set("marketType", marketType);
    Send("lobby/buyMarketSale", body);
}

void LobbyScene_WebRequest::MarketBuy(int marketId, const std::string& verify, int marketType) {
    platform::JsonMap body;
    body.Set("id", marketId);
    body.Set("inAppPaidObj", verify);
    body.Set("marketType", marketType);
    body.Set("platformType", kPlatformType);
    Send("lobby/buyMarketSale", body);
}

void LobbyScene_WebRequest::RemainInAppProductGet() {
    platform::JsonList products;
    const MarketManager& market = MarketManager::GetInst();
    for (const InAppManager::BuyProductData& purchase : InAppManager::Instance()->m_lBuyProductData) {
        // The store knows a purchase by its product id, the server by the sale's id, so each one
        // is translated through the market's sales.
        const MarketManager::MarketSaleData* sale = market.GetMarketSaleData(purchase.m_strProductId);
        if (!sale) {
            engine::Log::Warning("lobby/rePayment: no sale sells the store product " + purchase.m_strProductId +
                                 "; left out");
            // One unknown product must not hold back the rest: of three purchases with one
            // unknown, the other two are still sent.
            continue;
        }
        platform::JsonMap product;
        product.Set("id", sale->m_iId);
        product.Set("inAppPaidObj", purchase.m_strInAppPaidObj);
        product.Set("platformType", kPlatformType);
        products.Add(product);
    }
    // Sent even when no product is left, with an empty array. The store wrapper's list is only
    // read here, not emptied.
    platform::JsonMap body;
    body.Set("products", products);
    Send("lobby/rePayment", body);
}
