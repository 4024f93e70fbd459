#pragma once
// One product of a shop section other than the packages (the UI resource "MarketNormalContent",
// one copy per product): its back by grade, name, image, price (store, ruby or gold), the hot and
// bonus badges and a warning line. A tap buys through its shop: gachas and the ad products through
// the shop's own confirmation, store products at once, ruby and gold products after the scene's
// OK/Cancel question (MarketProductConfirm). A product whose end of sale passes while the row is
// shown takes itself out and has the shop lay its column out again.
//
// Named children: "Back" (the button), "Name", "Img", "InAppPrice", "RubyPrice", "GoldPrice"
// (each with "Label"), "Hot", "Bonus" (with "Label" and "Bonus"), "Warning".
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/MarketManager.h"

class LobbyScene_MarketPanel;

class LobbyScene_MarketNormalContent : public engine::Cloneable<LobbyScene_MarketNormalContent> {
public:
    using Sale = MarketManager::MarketSaleData;
    // What a tap does.
    enum class TapAction { None, Confirm, Store, Ask };

    static void RegisterLayout();

    // ---- Rules ----
    static std::string_view BackSprite(std::int32_t grade);
    // The warning line: type 2 products' replacement notice, the remaining ad skips of the
    // "market_no_ad_3" product; empty (hidden) otherwise.
    static std::string WarningOf(const Sale& p, std::int32_t skipAdCount);
    static TapAction TapActionOf(const Sale& p);
    // A product of type 1 whose end of sale (value 1, not 0) is past.
    static bool HasEnded(const Sale& p, std::int32_t now);

    // ---- The row ----
    void Init(const Sale& p, LobbyScene_MarketPanel* shop);
    void SelectProduct();

    engine::WeakRef<LobbyScene_MarketPanel> m_pMarketPanel;
    const Sale* m_pMarketSaleData = nullptr;
    bool m_isBuy = false;

protected:
    void Awake() override;
    void Update() override;
};
