#pragma once
// One package of the shop's package section (the UI resource "MarketPackageContent", one copy per
// package): its back (special for timed offers), image and name, the contents as lines in a small
// scroll view, and a state worked out again every second: the purchases out of the limit, the time
// to the end of sale or to the renewal, and the price, or "Sold Out" while it cannot be bought. A
// tap opens the shop's own confirmation with the contents.
//
// Named children: "Back" (the button), "GradeBack" with "Img", "Name", "InAppPrice", "RubyPrice"
// and "GoldPrice" (each with "Label"), "InfoView" (scroll view) with "Info" (the contents label),
// "RemainCnt", "RemainTime" with "TimeSale", "Label" and "Time".
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"
#include "model/MarketManager.h"

class LobbyScene_MarketPanel;

class LobbyScene_MarketPackageContent : public engine::Cloneable<LobbyScene_MarketPackageContent> {
public:
    using Sale = MarketManager::MarketSaleData;
    static constexpr std::string_view kSoldOut = "Sold Out";
    static constexpr float kStatePeriod = 1;

    // What the row shows at a moment.
    struct RowState {
        enum class Price { None, InApp, Ruby, Gold, SoldOut };
        bool isBuy = true;
        std::string count;  // the count line; empty: "RemainCnt" hidden
        bool showTime = false;
        bool timeSale = false;  // "RemainTime/TimeSale" (the sale's end, not a renewal)
        std::string timeLabel, time;
        Price price = Price::None;
        std::string priceText;
    };

    static void RegisterLayout();

    // ---- Rules ----
    static std::string_view BackSprite(std::int32_t productType);
    static RowState StateOf(const Sale& p, std::int32_t now);
    // The contents, one line per reward of the package (RewardManager::GetRewardPackgeComponent of
    // the reward reference id); a reward of another kind leaves an empty line.
    static std::string Description(const Sale& p);

    // ---- The row ----
    void Init(const Sale& p, LobbyScene_MarketPanel* shop);
    void StateUpdate();
    void SecondUpdate() { StateUpdate(); }
    void SelectPackage();
    const std::string& DescriptionText() const { return m_strDescription; }

    engine::WeakRef<LobbyScene_MarketPanel> m_pMarketPanel;
    const Sale* m_pMarketSaleData = nullptr;
    engine::WeakRef<engine::UiScrollView> sc_View;
    engine::WeakRef<engine::UiLabel> lb_PackInfo;
    bool m_isBuy = false;
    float m_fTimer = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void FindParts();
    std::string m_strDescription;
};
