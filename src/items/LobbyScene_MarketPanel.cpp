/*
 * Runs the shop from opening to purchase. OpenPanel settles the tab, puts the ids to show into
 * MarketManager's renew list, builds each section's rows from that list and starts a refresh that
 * measures the sections and scrolls to the tab over the next frames. A purchase through the
 * panel's own confirmation goes from OpenBuyFeedBackPanel, which remembers the sale, to
 * BuyFeedBackOkBtn and BuyProduct, which sends it to the store or to the current scene's web
 * request. ClosePanel removes the copy and brings back the panel the shop was opened from. The
 * static rules work on the values passed in, apart from looking up texts.
 */
#include "items/LobbyScene_MarketPanel.h"

#include <algorithm>
#include <charconv>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiWidget.h"
#include "explore/PlayScene_Controller.h"
#include "explore/PlayScene_WebRequest.h"
#include "items/LobbyScene_MarketNormalContent.h"
#include "items/LobbyScene_MarketPackageContent.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"
#include "model/TapJoyManager.h"
#include "shell/InAppManager.h"
#include "shell/SceneDialogHost.h"
#include "shell/SoundManager.h"

using namespace sheetwidgets;

namespace {

using Panel = LobbyScene_MarketPanel;
using Tap = Panel::PanelTap;
using State = Panel::PanelState;
using Section = Panel::Section;
using RewardType = RewardManager::Type;
using HubId = LobbyHubPanel::Id;

constexpr std::string_view kScroll = "MarketScroll";
constexpr std::string_view kTable = "MarketScroll/MarketTable";
constexpr std::string_view kBlackBack = "BlackBack";
constexpr std::string_view kConfirmBack = "OkCancelBack";
// Reward reference ids of the two ad products among the entity rewards; ConfirmationOf gives them
// their own question.
constexpr std::int32_t kEntityAdSkip = 4, kEntityNoAds = 1;
constexpr std::int32_t kMarketWorkshop = 2;

// The sections in the column's order, with their objects' names.
constexpr std::array<std::pair<Section, std::string_view>, Panel::kSectionCount> kSections = {{
    {Section::Package, "PackageBack"},
    {Section::Gacha, "GachaBack"},
    {Section::Ruby, "RubyBack"},
    {Section::Gold, "GoldBack"},
    {Section::Fuel, "FuelBack"},
    {Section::ETC, "ETCBack"},
    {Section::ArmorKit, "ArmorKitBack"},
    {Section::RobotKit, "RobotKitBack"},
}};

std::string Txt(std::string_view key, std::string_view a1 = {}, std::string_view a2 = {}) {
    return LanguageManager::GetInst().GetText(key, a1, a2);
}

bool Is(const Panel::Sale& p, RewardType type) { return p.m_iRewardType == static_cast<std::int32_t>(type); }

void PlaySound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(clip);
}

void Hide(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

// Accepts a text only if all of it is a number: "100" gives 100, while "", "1,000" and "100 " give
// nothing. A partly read price could otherwise charge the wrong amount.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A copy closed in this frame still exists until the frame ends. The test for a pending destroy
// keeps callers from being handed that one.
LobbyScene_MarketPanel* PanelOf(const engine::GameObject* copy) {
    return copy && !copy->IsDestroyPending() ? copy->GetComponent<LobbyScene_MarketPanel>() : nullptr;
}

}  // namespace

void LobbyScene_MarketPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MarketPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MarketPanel>();
    });
}

// ---- Rules ----

bool LobbyScene_MarketPanel::CheckActiveProduct(const Sale& p, PanelTap t, std::int32_t now) {
    // The special flag has to match the tab in both directions: special sales appear on the
    // special tab alone, and ordinary sales on all the others.
    if (!p.m_isActive || p.m_isSpecial != (t == PanelTap::SpecialShop)) return false;
    return MarketManager::IsOffered(p, now);
}

// Resolves Default alone, going to the special tab if it has at least one sale to show and to the
// packages if not. Any other tab is kept even when it is empty, so the result is never Default.
LobbyScene_MarketPanel::PanelTap LobbyScene_MarketPanel::TabOf(PanelTap t, const std::vector<Sale>& table, std::int32_t now) {
    if (t != PanelTap::Default) return t;
    const bool special = std::any_of(table.begin(), table.end(),
                                     [&](const Sale& p) { return CheckActiveProduct(p, PanelTap::SpecialShop, now); });
    return special ? PanelTap::SpecialShop : PanelTap::Package;
}

// Returns ids in the table's order, which is also the order of the rows inside each section.
std::vector<std::int32_t> LobbyScene_MarketPanel::ProductsOf(PanelTap t, const std::vector<Sale>& table, std::int32_t now) {
    std::vector<std::int32_t> shown;
    for (const Sale& p : table) {
        if (CheckActiveProduct(p, t, now)) {
            shown.push_back(p.m_iId);
        } else if (t != PanelTap::SpecialShop && p.m_iProductType == MarketManager::kProductLimited) {
            // Its replacement stands in its place, whatever the replacement's own state.
            const auto replacement = std::find_if(table.begin(), table.end(),
                                                  [&](const Sale& r) { return r.m_iId == p.m_iProductTypeValue1; });
            // If sale 7 is limited, cannot be shown and has 9 as its first value, then 9 is listed
            // where 7 would have been. An id that is not in the table adds nothing.
            if (replacement != table.end()) shown.push_back(replacement->m_iId);
        }
    }
    return shown;
}

// The first six sections go by the reward's type, the two kit sections by the reward reference id
// whatever the type. A new section needs a case here as well as in Back and Grid.
bool LobbyScene_MarketPanel::InSection(Section s, const Sale& p) {
    switch (s) {
        case Section::Package: return Is(p, RewardType::Package);
        case Section::Gacha: return Is(p, RewardType::Gacha);
        case Section::Ruby: return Is(p, RewardType::Ruby);
        case Section::Gold: return Is(p, RewardType::Gold);
        case Section::Fuel: return Is(p, RewardType::Fuel);
        case Section::ETC: return Is(p, RewardType::Entity);
        case Section::ArmorKit: return p.m_iRewardRefId == kArmorKitId;
        case Section::RobotKit: return p.m_iRewardRefId == kRobotKitId;
    }
    return false;
}

// Tab n stands for the section at index n - 1 of kSections, so the offset is the summed height of
// the sections before it, each with the table's padding above and below. With tab 3, padding 5, a
// first section 200 high and the second hidden, the result is 200 + 10 = 210. Tabs below 1 start
// at the top, and the loop ends at the last section for tabs beyond the list.
float LobbyScene_MarketPanel::ScrollOffset(PanelTap t, const std::array<SectionSize, kSectionCount>& sections, float padding) {
    const int tab = static_cast<int>(t);
    if (tab < 1) return 0;
    float offset = 0;
    // A hidden section takes no place in the table, so it adds nothing.
    for (int i = 0; i < tab - 1 && i < static_cast<int>(kSectionCount); ++i) {
        const SectionSize& s = sections[static_cast<std::size_t>(i)];
        if (s.shown) offset += s.height + 2 * padding;
    }
    return offset;
}

std::int32_t LobbyScene_MarketPanel::MarketTypeOf(PanelState s) { return s == PanelState::WorkShop ? kMarketWorkshop : 0; }

// Decides what a purchase would do without doing it; BuyProduct acts on the answer. Store products
// skip the balance check, since they are not paid from the player's gold or rubies. An unknown buy
// type or an unreadable price gives the default purchase, which BuyProduct treats as nothing to
// buy.
LobbyScene_MarketPanel::Purchase LobbyScene_MarketPanel::PurchaseOf(const Sale& p, std::int64_t gold, std::int64_t ruby) {
    if (p.m_iBuyType == kBuyInApp) return {Purchase::Kind::Store, {}};
    if (p.m_iBuyType != kBuyRuby && p.m_iBuyType != kBuyGold) return {};
    const std::optional<std::int64_t> price = WholeNumber(p.m_strPrice);
    if (!price) return {};
    const bool inRubies = p.m_iBuyType == kBuyRuby;
    // A balance equal to the price is enough: with a price of 100, 100 rubies make a request and
    // 99 give "LACK_RUBY".
    if ((inRubies ? ruby : gold) < *price) return {Purchase::Kind::Short, inRubies ? "LACK_RUBY" : "LACK_GOLD"};
    return {Purchase::Kind::Request, {}};
}

std::string LobbyScene_MarketPanel::ProductName(const Sale& p) { return Txt("MARKET_PRODUCT_" + std::to_string(p.m_iId)); }

// Picks the question by what is sold first and by how it is paid second, so packages and the two
// ad products never reach the price texts below. An empty info label makes OpenBuyFeedBackPanel
// hide the info button.
LobbyScene_MarketPanel::Confirmation LobbyScene_MarketPanel::ConfirmationOf(const Sale& p, const std::string& packageDescription) {
    const std::string name = ProductName(p);
    if (Is(p, RewardType::Package)) return {Txt("MARKET_PRODUCT_PACKAGE_BUY", packageDescription, name), Txt("MARKET_PRODUCT_LIST")};
    if (Is(p, RewardType::Entity) && p.m_iRewardRefId == kEntityAdSkip) return {Txt("MARKET_PRODUCT_ADSKIP_BUY", name), {}};
    if (Is(p, RewardType::Entity) && p.m_iRewardRefId == kEntityNoAds) return {Txt("MARKET_PRODUCT_NOADS_BUY", name), {}};
    const std::string rate = Txt("MARKET_PRODUCT_RATE");
    switch (p.m_iBuyType) {
        // The store price is itself a text key and needs a lookup of its own, while the ruby and
        // gold prices go in as they are.
        case kBuyInApp: return {Txt("MARKET_PRODUCT_ITEM_BUY_INAPP", Txt(p.m_strPrice), name), rate};
        case kBuyRuby: return {Txt("MARKET_PRODUCT_ITEM_BUY_RUBY", p.m_strPrice, name), rate};
        case kBuyGold: return {Txt("MARKET_PRODUCT_ITEM_BUY_GOLD", p.m_strPrice, name), rate};
        default: return {{}, rate};
    }
}

// The lobby is asked first, and once it is found its answer stands, even if it has no shop open.
// Callers must expect null.
LobbyScene_MarketPanel* LobbyScene_MarketPanel::Current() {
    if (const auto* lobby = SceneController::Find<LobbyScene_Controller>()) return PanelOf(lobby->m_pMarketPanel.Get());
    if (const auto* run = SceneController::Find<PlayScene_Controller>()) return PanelOf(run->m_pMarketPanel.Get());
    return nullptr;
}

// ---- The panel ----

void LobbyScene_MarketPanel::Awake() {
    engine::GameObject* panel = Owner();
    if (auto* scroll = PartOf<engine::UiScrollView>(panel, kScroll)) {
        m_pMarketScrollView = scroll;
        // The layout's positions are remembered before anything scrolls. Refresh measures its
        // target from them, so taking them later would shift each new scroll.
        originPos = engine::Transform::Of(scroll->Owner())->LocalPosition();
    }
    if (auto* table = PartOf<engine::UiTable>(panel, kTable)) {
        m_pMarketTable = table;
        originTablePos = engine::Transform::Of(table->Owner())->LocalPosition();
    }
    // Both lists run parallel to kSections, and the loop pairs them by index. A change of order or
    // a new section has to be made in all three, or rows land under the wrong heading.
    engine::WeakRef<engine::GameObject>* backs[] = {&m_pPackageBack, &m_pGachaBack, &m_pRubyBack,     &m_pGoldBack,
                                                    &m_pFuelBack,    &m_pETCBack,   &m_pArmorKitBack, &m_pRobotKitBack};
    engine::WeakRef<engine::UiGrid>* grids[] = {&m_pPackageGrid, &m_pGachaGrid, &m_pRubyGrid,     &m_pGoldGrid,
                                                &m_pFuelGrid,    &m_pETCGrid,   &m_pArmorKitGrid, &m_pRobotKitGrid};
    for (std::size_t i = 0; i < kSectionCount; ++i) {
        engine::GameObject* back = Part(panel, std::string(kTable) + "/" + std::string(kSections[i].second));
        // A missing section is logged and left null. BuildSection and FitSections pass over it,
        // and the rest of the shop still works.
        if (!back) engine::Log::Warning("the shop's layout has no section " + std::string(kSections[i].second));
        *backs[i] = back;
        *grids[i] = PartOf<engine::UiGrid>(back, "Grid");
    }
    m_pBuyFeedBackPanel = Part(panel, "BuyFeedBackPanel");
    OnClick(panel, "CloseBtn", [this] { CloseBtn(); });
    OnClick(panel, "NormalTapBtn", [this] { OpenNormalTap(); });
    OnClick(panel, "SpecialTapBtn", [this] { OpenSpecialTap(); });
    // These three buttons belong to the confirmation, so their paths start from it and not from
    // the panel.
    const engine::GameObject* confirm = m_pBuyFeedBackPanel.Get();
    OnClick(confirm, "OkCancelBack/OkBtn", [this] { BuyFeedBackOkBtn(); });
    OnClick(confirm, "OkCancelBack/CancelBtn", [this] { BuyFeedBackCancelBtn(); });
    OnClick(confirm, "OkCancelBack/ProductsInfoBtn", [this] { ProductsInfoBtn(); });
    // The row layouts are fetched once here and copied for each product in BuildSection.
    ResourcesManager& resources = ResourcesManager::GetInst();
    m_pPackageContent = resources.GetUIResources(kPackageRow);
    m_pNormalContent = resources.GetUIResources(kNormalRow);
}

// Gives null for a section the layout lacks or whose object is gone, so callers check the result.
engine::GameObject* LobbyScene_MarketPanel::Back(Section s) const {
    switch (s) {
        case Section::Package: return m_pPackageBack.Get();
        case Section::Gacha: return m_pGachaBack.Get();
        case Section::Ruby: return m_pRubyBack.Get();
        case Section::Gold: return m_pGoldBack.Get();
        case Section::Fuel: return m_pFuelBack.Get();
        case Section::ETC: return m_pETCBack.Get();
        case Section::ArmorKit: return m_pArmorKitBack.Get();
        case Section::RobotKit: return m_pRobotKitBack.Get();
    }
    return nullptr;
}

engine::UiGrid* LobbyScene_MarketPanel::Grid(Section s) const {
    switch (s) {
        case Section::Package: return m_pPackageGrid.Get();
        case Section::Gacha: return m_pGachaGrid.Get();
        case Section::Ruby: return m_pRubyGrid.Get();
        case Section::Gold: return m_pGoldGrid.Get();
        case Section::Fuel: return m_pFuelGrid.Get();
        case Section::ETC: return m_pETCGrid.Get();
        case Section::ArmorKit: return m_pArmorKitGrid.Get();
        case Section::RobotKit: return m_pRobotKitGrid.Get();
    }
    return nullptr;
}

// Also serves to switch tabs, rebuilding all rows each time. The order matters: the tab must be
// settled before the products are chosen, the list filled before the sections are built, and the
// rows made before the refresh measures them.
void LobbyScene_MarketPanel::OpenPanel(PanelTap t, PanelState s) {
    m_ePanelState = s;
    // Activated before the sections are built, because they are found in Awake and a hidden object
    // may not have woken yet.
    Owner()->SetActive(true);
    MarketManager& market = MarketManager::GetInst();
    market.m_lRenewMarketSaleData.clear();
    // One moment serves both the choice of tab and the choice of products, so a sale ending in
    // between cannot open the special tab and then be missing from it.
    const std::int32_t now = SubUtill::GetServerTime();
    t = TabOf(t, market.m_lMarketSaleDataList, now);
    m_ePanelTap = t;
    market.m_lRenewMarketSaleData = ProductsOf(t, market.m_lMarketSaleDataList, now);
    // The note for an empty shop belongs to the special tab; an ordinary tab without products just
    // shows no sections.
    Show(Owner(), "Label_SpecialNone", t == PanelTap::SpecialShop && market.m_lRenewMarketSaleData.empty());
    for (const auto& [section, name] : kSections) BuildSection(section);
    ShowTabButtons();
    StartRefresh(t);
}

// Replaces a section's rows with one per listed product that belongs to it, then hides the section
// if there are none.
void LobbyScene_MarketPanel::BuildSection(Section s) {
    engine::GameObject* back = Back(s);
    engine::UiGrid* grid = Grid(s);
    if (!back || !grid) return;
    engine::GameObject* rows = grid->Owner();
    for (engine::GameObject* old : rows->Children()) {
        // Destroy takes effect at the end of the frame, so the old rows are hidden first and do
        // not show among the new ones.
        old->SetActive(false);
        engine::GameObject::Destroy(old);
    }
    const bool package = s == Section::Package;
    const std::shared_ptr<const engine::UiTemplate>& layout = package ? m_pPackageContent : m_pNormalContent;
    std::size_t count = 0;
    const MarketManager& market = MarketManager::GetInst();
    for (const std::int32_t id : market.m_lRenewMarketSaleData) {
        const Sale* p = market.GetMarketSaleData(id);
        // An id the table does not know is passed over, and one from another section is left for
        // that section's turn.
        if (!p || !InSection(s, *p)) continue;
        engine::GameObject* row = layout ? engine::GameObject::Instantiate(layout->Root(), rows) : nullptr;
        if (package) {
            // The row keeps the address of this sale and not a copy, so the manager's entry has to
            // stay in place while the row lives.
            if (auto* content = row ? row->GetComponent<LobbyScene_MarketPackageContent>() : nullptr) content->Init(*p, this);
        } else if (auto* content = row ? row->GetComponent<LobbyScene_MarketNormalContent>() : nullptr) {
            content->Init(*p, this);
        }
        if (!row) engine::Log::Warning("the shop's row of sale " + std::to_string(id) + " did not load");
        // Counts products and not loaded rows, so a section stays visible even if a row's layout
        // failed to load.
        ++count;
    }
    grid->Reposition();
    // A hidden section takes no room in the table and is skipped by FitSections, which reports it
    // to ScrollOffset as not shown.
    back->SetActive(count > 0);
}

// Sizes each visible section's widget to its contents and returns the heights by kSections index.
// Hidden or missing sections keep the default entry, so the indexes still line up with the tabs.
std::array<LobbyScene_MarketPanel::SectionSize, LobbyScene_MarketPanel::kSectionCount> LobbyScene_MarketPanel::FitSections() const {
    std::array<SectionSize, kSectionCount> sizes{};
    for (std::size_t i = 0; i < kSectionCount; ++i) {
        engine::GameObject* back = Back(kSections[i].first);
        if (!back || !back->ActiveSelf()) continue;
        // The rows have to be in their final places before their bounds are taken.
        if (engine::UiGrid* grid = Grid(kSections[i].first)) grid->Reposition();
        std::optional<engine::UiBounds> box;
        for (const engine::GameObject* child : back->Children()) {
            const auto b = engine::UiWidget::BoundsOf(child, back);
            // A child without bounds must not stretch the box, so it is left out.
            if (!b) continue;
            if (box) box->Encapsulate(*b);
            else box = b;
        }
        // The section's widget covers its parts from its origin, its top left corner.
        const float width = box ? std::max(box->max.x, 0.0f) - std::min(box->min.x, 0.0f) : 0;
        // The box is widened to include the origin. Contents from -300 to -20 give 0 - (-300) =
        // 300, so the gap of 20 under the top edge counts too. A section without any bounds gets a
        // height of 0.
        const float height = box ? std::max(box->max.y, 0.0f) - std::min(box->min.y, 0.0f) : 0;
        if (auto* widget = back->GetComponent<engine::UiWidget>()) {
            // The pivot goes to the top left corner because the size is measured from there.
            widget->SetPivot(engine::UiPivot::TopLeft);
            widget->SetSize({width, height});
        }
        sizes[i] = {true, height};
    }
    return sizes;
}

// At most one refresh runs at a time. Without the stop, an earlier one still waiting for its frame
// would scroll to the old tab after the new one has started.
void LobbyScene_MarketPanel::StartRefresh(PanelTap t) {
    if (m_hRefresh) engine::Tasks::Stop(m_hRefresh);
    m_hRefresh = StartTask(Refresh(t));
}

// Spread over two waits. After the first frame the destroyed rows are gone, so the sections are
// measured without them. The table is then laid out with the new sizes, and the scroll to the tab
// starts a frame later, once that layout is in place.
engine::Task LobbyScene_MarketPanel::Refresh(PanelTap t) {
    co_await engine::Wait::NextFrame();
    const std::array<SectionSize, kSectionCount> sizes = FitSections();
    engine::UiTable* table = m_pMarketTable.Get();
    engine::UiScrollView* scroll = m_pMarketScrollView.Get();
    // Computed from the fresh sizes, so it has to follow FitSections.
    const float offset = ScrollOffset(t, sizes, table ? table->Padding().y : 0);
    if (scroll) scroll->ResetPosition();
    if (table) table->Reposition();
    co_await engine::Wait::NextFrame();
    // The panel's parts may have been destroyed during the wait, so both pointers are fetched
    // again and not reused. The table goes back to its layout position, as the scroll target
    // assumes it there.
    if (table = m_pMarketTable.Get(); table) engine::Transform::Of(table->Owner())->SetLocalPosition(originTablePos);
    // The offset is added to the layout's own height: an origin of 40 and an offset of 210 bring
    // the view to 250.
    if (scroll = m_pMarketScrollView.Get(); scroll) scroll->SpringTo({originPos.x, originPos.y + offset, 0}, kScrollSpring);
}

// Lays out the existing rows again and scrolls to the current tab's section. It builds no rows and
// does not renew the product list; that takes OpenPanel.
void LobbyScene_MarketPanel::RefreshPanel() { StartRefresh(m_ePanelTap); }

void LobbyScene_MarketPanel::ShowTabButtons() const {
    Show(Owner(), "NormalTapBtn/On", m_ePanelTap != PanelTap::SpecialShop);
    Show(Owner(), "SpecialTapBtn/On", m_ePanelTap == PanelTap::SpecialShop);
}

// Passes the current state on, so that ClosePanel still knows which panel to return to after a
// change of tab.
void LobbyScene_MarketPanel::OpenNormalTap() { OpenPanel(PanelTap::Package, m_ePanelState); }

void LobbyScene_MarketPanel::OpenSpecialTap() { OpenPanel(PanelTap::SpecialShop, m_ePanelState); }

void LobbyScene_MarketPanel::CloseBtn() {
    PlaySound("dh_button");
    ClosePanel();
}

// During a run the play scene's controller closes its own copy, and nothing below applies. In the
// lobby the copy is removed here and the panel it was opened from is shown again, as told by the
// state given to OpenPanel.
void LobbyScene_MarketPanel::ClosePanel() {
    engine::GameObject* copy = Owner();
    // Taken before the copy is destroyed, as the choice of panel to return to comes after that.
    const PanelState state = m_ePanelState;
    if (PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>(); run && run->m_pMarketPanel.Get() == copy) {
        run->CloseMarketPanel();
        return;
    }
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (lobby) {
        if (const engine::GameObject* back = lobby->m_pMarketBackPanel.Get()) Hide(back->FindChild(kBlackBack));
        // Cleared only if it still points to this copy, so a newer shop is not forgotten.
        if (lobby->m_pMarketPanel.Get() == copy) lobby->m_pMarketPanel = nullptr;
    }
    // Hidden at once; gone at the end of the frame (a button of the copy may be calling).
    copy->SetActive(false);
    engine::GameObject::Destroy(copy);
    if (!lobby) return;
    // The hub panel's own last state, so it reopens as it was. A panel without an owner, or with a
    // negative state, counts as 0.
    const auto stateOf = [lobby](HubId panel) {
        const LobbyHubPanel* owner = lobby->HubOwner(panel);
        return owner ? std::max(owner->PanelState(panel), 0) : 0;
    };
    switch (state) {
        case PanelState::WorkShop:
            lobby->OpenPanelAnimation(lobby->m_pWorkshopPanel.Get(), false);
            if (LobbyHubPanel* workshop = lobby->HubOwner(HubId::Workshop))
                workshop->OpenPanel(HubId::Workshop, {.flag = false});
            else if (engine::GameObject* placeholder = lobby->m_pWorkshopPanel.Get())
                placeholder->SetActive(true);
            break;
        case PanelState::CitizenInfo: lobby->OpenCitizenInfoPanel(stateOf(HubId::CitizenInfo)); break;
        case PanelState::CitizenList: lobby->OpenCitizenListPanel(true, stateOf(HubId::CitizenList)); break;
        case PanelState::None: break;
    }
}

// Remembers the sale for the OK and info buttons and fills in the question. Nothing is bought
// until OK is pressed. A layout without the confirmation makes this do nothing.
void LobbyScene_MarketPanel::OpenBuyFeedBackPanel(const Sale& p, const std::string& packageDescription) {
    engine::GameObject* confirm = m_pBuyFeedBackPanel.Get();
    if (!confirm) return;
    confirm->SetActive(true);
    m_pSelectMarketSaleData = p;
    const Confirmation c = ConfirmationOf(p, packageDescription);
    const engine::GameObject* back = Part(confirm, kConfirmBack);
    Text(back, "Label", c.message);
    Show(back, "ProductsInfoBtn", !c.infoLabel.empty());
    Text(back, "ProductsInfoBtn/Label", c.infoLabel);
}

void LobbyScene_MarketPanel::BuyFeedBackOkBtn() {
    // Hidden before the purchase starts, so a message about lacking gold or rubies does not open
    // over the question.
    Hide(m_pBuyFeedBackPanel.Get());
    if (m_pSelectMarketSaleData) BuyProduct(*m_pSelectMarketSaleData);
}

// The remembered sale stays behind, but the next OpenBuyFeedBackPanel replaces it before the
// question is seen again.
void LobbyScene_MarketPanel::BuyFeedBackCancelBtn() { Hide(m_pBuyFeedBackPanel.Get()); }

void LobbyScene_MarketPanel::ProductsInfoBtn() {
    if (!m_pSelectMarketSaleData) return;
    if (Is(*m_pSelectMarketSaleData, RewardType::Package))
        TapJoyManager::Instance()->ShowPlacement(TapJoyManager::PlacementType::ShopPackage);
    else if (Is(*m_pSelectMarketSaleData, RewardType::Gacha))
        TapJoyManager::Instance()->ShowPlacement(TapJoyManager::PlacementType::ShopGacha);
}

// Looks for a dialog host of the lobby or the play scene; without one the message is dropped.
void LobbyScene_MarketPanel::Message(std::string_view key) {
    if (SceneDialogHost* dialogs = SceneDialogHost::Find({SceneDialogHost::Scene::Lobby, SceneDialogHost::Scene::Play}))
        dialogs->OpenOkPanel(Txt(key), UI_Ok::State::Normal);
}

// Acts on what PurchaseOf decides from the player's present gold and rubies. The store and the
// lobby's request are also told the market type, which marks purchases made from the workshop.
void LobbyScene_MarketPanel::BuyProduct(const Sale& p) {
    const PlayerManager& player = PlayerManager::GetInst();
    const Purchase what = PurchaseOf(p, player.GetGold(), player.GetRuby());
    const std::int32_t marketType = MarketTypeOf(m_ePanelState);
    switch (what.kind) {
        case Purchase::Kind::Store: InAppManager::Instance()->BuyProductID(p.m_strInAppName, marketType); return;
        case Purchase::Kind::Short: Message(what.lackKey); return;
        case Purchase::Kind::None:
            // For ruby and gold, None can only mean an unreadable price, which is worth a warning.
            // Other buy types end here silently.
            if (p.m_iBuyType == kBuyRuby || p.m_iBuyType == kBuyGold)
                engine::Log::Warning("sale " + std::to_string(p.m_iId) + ": its price is no whole number; nothing bought");
            return;
        case Purchase::Kind::Request: break;
    }
    // Only an affordable ruby or gold purchase gets this far. The scene that is present decides
    // which request carries it, and the play scene's request takes no market type.
    if (SceneController::Find<LobbyScene_Controller>()) {
        LobbyScene_WebRequest::MarketBuy(p.m_iId, marketType);
    } else if (SceneController::Find<PlayScene_Controller>()) {
        PlayScene_WebRequest::MarketBuy(p.m_iId);
    }
}
