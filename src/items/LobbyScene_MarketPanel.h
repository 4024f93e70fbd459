#pragma once
// The shop: one copy of the UI resource "MarketListBack" per opening, in the lobby (made by
// LobbyMarketHost under the driver's "MarketBackPanel") or in the run (made by the run's driver).
// It lists the products of the "market_sales" table on sale for its tab in one scrolled column of
// eight sections (packages as package rows, then gachas, rubies, gold, fuel, other goods, armour
// kits and robot kits as normal rows), scrolls to the tab's section, and buys a product: in the
// store through billing, for rubies or for gold through "lobby/buyMarketSale". Nothing is taken
// before the server answers; the answer's handlers close the shop and open the reveal.
//
// Named children: "CloseBtn", "NormalTapBtn" and "SpecialTapBtn" (each with "On" shown on its
// tab), "MarketScroll" (scroll view) with "MarketTable" and the sections "PackageBack" ..
// "RobotKitBack" (each a widget fitted to its "Title" and "Grid"), "Label_SpecialNone",
// "BuyFeedBackPanel" with "OkCancelBack/Label", "OkCancelBack/ProductsInfoBtn" (+ "/Label"),
// "OkCancelBack/OkBtn" and "OkCancelBack/CancelBtn".
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Tasks.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiTemplate.h"
#include "items/MarketBuyer.h"
#include "items/MarketOpener.h"
#include "model/MarketManager.h"

namespace engine {
class UiGrid;
class UiScrollView;
class UiTable;
}  // namespace engine

class LobbyScene_MarketPanel : public engine::Cloneable<LobbyScene_MarketPanel>, public MarketBuyer {
public:
    using PanelTap = MarketOpener::PanelTap;
    using PanelState = MarketOpener::PanelState;
    using Sale = MarketManager::MarketSaleData;
    enum class Section { Package, Gacha, Ruby, Gold, Fuel, ETC, ArmorKit, RobotKit };
    static constexpr std::size_t kSectionCount = 8;

    // The UI resources of the shop and its two rows (ResourcesManager::GetUIResources).
    static constexpr std::string_view kTemplate = "MarketListBack";
    static constexpr std::string_view kPackageRow = "MarketPackageContent";
    static constexpr std::string_view kNormalRow = "MarketNormalContent";
    static constexpr float kScrollSpring = 10;
    // The kits of the workshop's grade-ups, sold on their own tabs.
    static constexpr std::int32_t kArmorKitId = 192, kRobotKitId = 193;
    static constexpr std::int32_t kBuyInApp = 1, kBuyRuby = 2, kBuyGold = 3;

    static void RegisterLayout();

    // ---- Rules ----
    // On sale for the tab at that server second: active, special exactly on the special tab, then
    // the offer limits of its product type (MarketManager::IsOffered).
    static bool CheckActiveProduct(const Sale& p, PanelTap t, std::int32_t now);
    // The tab a shop opens on: Default becomes SpecialShop while any special product is on sale,
    // else Package; the others stay.
    static PanelTap TabOf(PanelTap t, const std::vector<Sale>& table, std::int32_t now);
    // The sale ids shown on the tab, in table order; on a normal tab a sold-out product of type 2
    // gives its place to its replacement (the id of its value 1, when the table has it).
    static std::vector<std::int32_t> ProductsOf(PanelTap t, const std::vector<Sale>& table, std::int32_t now);
    static bool InSection(Section s, const Sale& p);
    // How far the column scrolls for the tab: over the shown sections before the tab's own (tabs
    // Package to RobotKit), each its height and twice the table's padding; 0 for the other tabs.
    struct SectionSize {
        bool shown = false;
        float height = 0;
    };
    static float ScrollOffset(PanelTap t, const std::array<SectionSize, kSectionCount>& sections, float padding);
    // The purchase's "marketType": 2 from the workshop, else 0.
    static std::int32_t MarketTypeOf(PanelState s);
    // What a purchase does with the player's purse: the store, a request, an OK dialog of what
    // is lacking, or nothing (another buy type, a price that is no whole number).
    struct Purchase {
        enum class Kind { Store, Request, Short, None } kind = Kind::None;
        std::string lackKey;  // "LACK_RUBY" or "LACK_GOLD"
    };
    static Purchase PurchaseOf(const Sale& p, std::int64_t gold, std::int64_t ruby);
    // The shop's own buy confirmation of a product: its message, and the info button's label
    // (empty: hidden).
    struct Confirmation {
        std::string message;
        std::string infoLabel;
    };
    static Confirmation ConfirmationOf(const Sale& p, const std::string& packageDescription);
    // The product's name: the text of "MARKET_PRODUCT_" and its id.
    static std::string ProductName(const Sale& p);

    // The open shop of the current scene (the lobby's or the run's driver's), or null.
    static LobbyScene_MarketPanel* Current();

    // ---- The panel ----
    void OpenPanel(PanelTap t, PanelState s);
    void OpenNormalTap();
    void OpenSpecialTap();
    void SetPanelState(PanelState s) { m_ePanelState = s; }
    PanelState GetPanelState() const { return m_ePanelState; }
    PanelTap GetPanelTap() const { return m_ePanelTap; }
    // Leaves the scene's shop: the dimmer hidden, the driver's reference cleared, the copy hidden
    // and destroyed; in the lobby then the panel the state names.
    void ClosePanel();
    void CloseBtn();
    void RefreshPanel();
    // The Refresh task for the tab (the sections fitted, the column sprung to the tab's section).
    void StartRefresh(PanelTap t);
    void OpenBuyFeedBackPanel(const Sale& p, const std::string& packageDescription);
    void BuyFeedBackOkBtn();
    void BuyFeedBackCancelBtn();
    void ProductsInfoBtn();
    // ---- MarketBuyer ----
    void BuyProduct(const Sale& p) override;

    // The section object and its grid.
    engine::GameObject* Back(Section s) const;
    engine::UiGrid* Grid(Section s) const;

    engine::WeakRef<engine::UiScrollView> m_pMarketScrollView;
    engine::WeakRef<engine::UiTable> m_pMarketTable;
    engine::WeakRef<engine::GameObject> m_pPackageBack, m_pGachaBack, m_pRubyBack, m_pGoldBack, m_pFuelBack, m_pETCBack,
        m_pArmorKitBack, m_pRobotKitBack;
    engine::WeakRef<engine::UiGrid> m_pPackageGrid, m_pGachaGrid, m_pRubyGrid, m_pGoldGrid, m_pFuelGrid, m_pETCGrid,
        m_pArmorKitGrid, m_pRobotKitGrid;
    std::shared_ptr<const engine::UiTemplate> m_pPackageContent, m_pNormalContent;
    engine::WeakRef<engine::GameObject> m_pBuyFeedBackPanel;
    std::optional<Sale> m_pSelectMarketSaleData;
    PanelState m_ePanelState = PanelState::None;
    PanelTap m_ePanelTap = PanelTap::Default;
    engine::Vector3 originPos, originTablePos;

protected:
    void Awake() override;

private:
    engine::Task Refresh(PanelTap t);
    // The rows of the section rebuilt from the products shown; shown only with a row.
    void BuildSection(Section s);
    // Each section's widget sized to its title and rows; their sizes in section order.
    std::array<SectionSize, kSectionCount> FitSections() const;
    void ShowTabButtons() const;
    static void Message(std::string_view key);

    engine::TaskHandle m_hRefresh;
};
