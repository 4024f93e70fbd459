/*
 * Lists the player's inventory by tab and sort order, and serves as the item picker of the
 * workshop and as the place to sell, burn or enlarge. Nearly every change ends in UpdatePanel,
 * which filters a copy of the inventory, sorts it, rebuilds the rows and finishes with
 * PanelStateUpdate for the bundle bar. m_eType decides what the rows are for, m_ePanelState where
 * closing leads, and the selected toggle which kind is listed. The sort choice is kept in the
 * settings and read back by OpenPanel, which also finds the lobby the other methods use.
 */
#include "items/LobbyScene_InventoryPanel.h"

#include <algorithm>
#include <tuple>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyItemLists.h"
#include "items/LobbyScene_InventorySortContent.h"
#include "items/LobbyScene_WorkshopPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_RoomPanel.h"
#include "lobby/PanelParts.h"
#include "model/PlayerManager.h"
#include "shell/UI_OkCancel.h"

using namespace sheetwidgets;

namespace {

using Row = LobbyScene_ItemListContent;
using Item = ItemManager::Item;
using Mode = LobbyItemBundle::Mode;
using Hub = LobbyHubPanel::Id;

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// Plain copies of other panels' enum values, passed on as numbers. The compiler does not check
// them, so a renumbering there has to be repeated here.
constexpr int kLootNormal = 2;        // LobbyScene_ExploreReturnPanel::Type Normal
constexpr int kSheetAutoExplore = 5;  // LobbyScene_CitizenInfoPanel::PanelState AutoExpore
constexpr int kCitizenListWorkshop = 10;

// The keys of a stack for a sort, compared in order; Name compares the names instead.
std::tuple<double, std::int32_t, std::int32_t> KeysOf(const Item& item, LobbyScene_InventoryPanel::SortType type) {
    using S = LobbyScene_InventoryPanel::SortType;
    // Dereferenced without a check: ListSort removes stacks without table data before any
    // comparison.
    const ItemManager::ItemData& row = *item.tableData;
    switch (type) {
        // The later keys only break ties. By Grade, two stacks of grade 3 are ordered by type, and
        // within one type by grade level.
        case S::Level: return {item.GetLevel(), row.m_iType, 0};
        case S::Grade: return {row.m_iGrade, row.m_iType, row.m_iGradeLevel};
        case S::RP: return {item.GetRP(), row.m_iType, row.m_iGrade};
        case S::DPS: return {item.GetDPS(), row.m_iType, row.m_iGrade};
        case S::Name: break;
    }
    return {};
}

}  // namespace

void LobbyScene_InventoryPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_InventoryPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_InventoryPanel>();
    });
    // The tabs and the sort menu use components of their own. CurrentShowType reads the kind from
    // the tab's LobbyScene_ItemListShow, and without that component it falls back to All.
    LobbyScene_ItemListShow::RegisterLayout();
    LobbyScene_InventorySortContent::RegisterLayout();
}

// ---- Rules ----

ItemManager::ItemList LobbyScene_InventoryPanel::FilterItems(const ItemManager::ItemList& inventory, ShowType kind, bool workshop) {
    // An empty result means the kind is not tied to one item type, so the filter below lets the
    // types through.
    const std::optional<std::int32_t> type = LobbyScene_ItemListShow::ItemTypeOf(kind);
    ItemManager::ItemList list;
    for (const auto& stack : inventory) {
        if (!stack || !stack->tableData || stack->tableData->m_isDaily) continue;
        const std::int32_t itemType = stack->tableData->m_iType;
        // The conditional covers the whole && expression. With a type set, only that type passes
        // and the workshop flag plays no part; without one, the workshop drops materials and the
        // inventory keeps them.
        if (type ? itemType != *type : workshop && itemType == ItemManager::kTypeMaterial) continue;
        list.push_back(stack);
    }
    return list;
}

void LobbyScene_InventoryPanel::ListSort(ItemManager::ItemList& list, SortType type, bool isUp) {
    // Has to come first, since both the name lookup and KeysOf dereference the stack. The list may
    // therefore come back shorter than it was passed.
    std::erase_if(list, [](const auto& stack) { return !stack || !stack->tableData; });
    if (type == SortType::Name) {
        const ItemManager& items = ItemManager::GetInst();
        // Each name is looked up once and paired with its stack, instead of twice in every
        // comparison.
        std::vector<std::pair<std::string, std::shared_ptr<Item>>> named;
        for (const auto& stack : list) named.emplace_back(items.GetItemName(stack->m_iId), stack);
        std::stable_sort(named.begin(), named.end(), [isUp](const auto& a, const auto& b) {
            // isUp puts the greater first: A, C, B becomes C, B, A. Swapping the operands, instead
            // of negating the result, keeps the order strict, as the sort requires, and leaves
            // equal names in their previous order.
            return isUp ? b.first < a.first : a.first < b.first;
        });
        // named was filled from list one to one, so the sizes match and each place is overwritten.
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = named[i].second;
        return;
    }
    std::stable_sort(list.begin(), list.end(), [type, isUp](const auto& a, const auto& b) {
        // The same direction rule as for names: levels 1, 5, 3 come out as 5, 3, 1 with isUp.
        return isUp ? KeysOf(*b, type) < KeysOf(*a, type) : KeysOf(*a, type) < KeysOf(*b, type);
    });
}

std::string LobbyScene_InventoryPanel::SortTypeLabel(SortType type) {
    switch (type) {
        case SortType::Name: return Txt("NAME");
        case SortType::Level: return Txt("LEVEL");
        case SortType::Grade: return Txt("ITEM_RARENESS");
        case SortType::RP: return "RP";
        case SortType::DPS: return "DPS";
    }
    return {};
}

LobbyScene_InventoryPanel::Capacity LobbyScene_InventoryPanel::CapacityOf(const InventoryManager& inventory) {
    Capacity c;
    const std::int32_t level = inventory.m_iNowInventoryLevel;
    const InventoryManager::InventoryData* now = inventory.GetInventoryData(level);
    const InventoryManager::InventoryData* next = inventory.GetInventoryData(level + 1);
    c.used = inventory.GetNowItemCount();
    // A level without a row gives capacity 0 and price 0.
    c.capacity = now ? now->m_iCount : 0;
    c.atTop = level >= inventory.GetMaxLevel();
    // When there is no next level the present capacity is repeated, so the field still holds a
    // usable number. If this level holds 40 and the next 50, next is 50.
    c.next = next ? next->m_iCount : c.capacity;
    // The price of reaching the next level stands in the current level's row, not in the next one.
    c.price = now ? now->m_iUpgrade : 0;
    return c;
}

LobbyScene_InventoryPanel::Upgrade LobbyScene_InventoryPanel::UpgradeOf(const Capacity& capacity, std::int64_t rubies) {
    // Tested before the rubies, so a full-grown inventory never reports a shortage. Having exactly
    // the price is enough: 100 rubies against a price of 100 gives Ask.
    if (capacity.atTop) return Upgrade::Nothing;
    return rubies < capacity.price ? Upgrade::LackRuby : Upgrade::Ask;
}

LobbyItemBundle::Mode LobbyScene_InventoryPanel::ModeOf(Type type) {
    switch (type) {
        case Type::Sell: return Mode::Sell;
        case Type::Fuel: return Mode::Fuel;
        case Type::Normal:
        // The workshop has no bundles, so it shares the neutral mode. Listing it without a default
        // lets a compiler point out a new Type.
        case Type::Workshop: break;
    }
    return Mode::Normal;
}

// ---- The panel ----

void LobbyScene_InventoryPanel::Awake() {
    const engine::GameObject* panel = Owner();
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
    OnClick(panel, "UpgradeBtn", [this] { UpgradeInventory(); });
    OnClick(panel, "SortRankBtn", [this] { OnClick_SortRankButton(); });
    OnClick(panel, "SortListBtn", [this] { OnClick_SortTypeButton(); });
    OnClick(panel, "BundleBtn/SellBtn", [this] { BundleSellBtn(); });
    OnClick(panel, "BundleBtn/FuelBtn", [this] { BundleFuelBtn(); });
    OnClick(panel, "BundlesBack/OkBtn", [this] { BundleOkBtn(); });
    OnClick(panel, "BundlesBack/CancelBtn", [this] { BundleCancelBtn(); });
    OnClick(panel, "BundlesBack/AllSelectBtn", [this] { AllSelectBtn(); });
    OnClick(panel, "ShowEquipedItemBtn", [this] { ShowEquipedItemBtn(); });
    // The toggle handlers hold weak handles to the panel and to their toggle, so a change event
    // that arrives after either is gone does nothing.
    engine::WeakRef<LobbyScene_InventoryPanel> self(this);
    for (const std::string_view name : kToggles) {
        engine::UiToggle* toggle = Toggle(name);
        if (!toggle) {
            engine::Log::Warning("the inventory has no filter toggle \"" + std::string(name) + "\"");
            continue;
        }
        engine::WeakRef<engine::UiToggle> changed(toggle);
        toggle->AddOnChange([self, changed](bool on) {
            LobbyScene_InventoryPanel* panel = self.Get();
            // Only turning on is acted upon. When one tab replaces another, the old one's off
            // event is dropped and the list is drawn for the new one.
            if (panel && on) panel->SelectToggle(changed.Get());
        });
    }
}

void LobbyScene_InventoryPanel::FindLobby() { m_pLobbyScene = SceneController::Find<LobbyScene_Controller>(); }

engine::GameObject* LobbyScene_InventoryPanel::Shown() const {
    engine::GameObject* owner = Owner();
    // The holder around the panel is switched, if there is one, so IsShown has to look at the
    // whole hierarchy.
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_InventoryPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

engine::UiToggle* LobbyScene_InventoryPanel::Toggle(std::string_view name) const {
    return PartOf<engine::UiToggle>(Owner(), "ShowGrid/" + std::string(name));
}

std::vector<LobbyScene_ItemListContent*> LobbyScene_InventoryPanel::Rows() const {
    std::vector<Row*> rows;
    for (const auto& row : m_lRows)
        if (Row* live = row.Get()) rows.push_back(live);
    return rows;
}

LobbyScene_InventoryPanel::ShowType LobbyScene_InventoryPanel::CurrentShowType() const {
    const engine::UiToggle* toggle = m_pCurrentToggle.Get();
    const auto* show = toggle ? toggle->Owner()->GetComponent<LobbyScene_ItemListShow>() : nullptr;
    return show ? show->m_eShowType : ShowType::All;
}

std::optional<std::int32_t> LobbyScene_InventoryPanel::WorkshopMaterialType() const {
    // Has a value only while the workshop is choosing materials and its target has table data.
    // UpdatePanel then locks the list to that type, and PanelStateUpdate hides the button for worn
    // items.
    const LobbyScene_WorkshopPanel* workshop = LobbyItemLists::Workshop();
    const auto target = workshop && workshop->isMaterialSelected() ? workshop->GetTargetEquip() : nullptr;
    if (!target || !target->tableData) return std::nullopt;
    return target->tableData->m_iType;
}

void LobbyScene_InventoryPanel::OpenPanel(bool isFirst, Type type, PanelState state) {
    // Clamped before the cast, because the setting could hold any number: a stored 9 becomes 4,
    // and a missing one gives 2.
    m_eSortType = static_cast<SortType>(std::clamp(engine::Settings::GetInt(kSortTypeKey, 2), 0, 4));
    isUpSort = engine::Settings::GetInt(kSortUpKey, 1) == 1;
    FindLobby();
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    Show(Owner(), "ShowEquipedItemBtn", false);
    m_eType = type;
    m_ePanelState = state;
    Show(Owner(), "SortTypeListPanel", false);
    UpdateSortType();
    UpdateSortRank();
    // Reopening without isFirst keeps the tab chosen before and the scroll position.
    if (!isFirst) return UpdatePanel(false);
    engine::UiToggle* all = Toggle("TotalBtn");
    if (!all) {
        // Without that tab no toggle is current, which CurrentShowType reads as All.
        m_pCurrentToggle = nullptr;
        return UpdatePanel(true);
    }
    Show(Owner(), "ShowGrid/TotalBtn", true);
    // Drawn directly when the tab is already on, because the path below depends on a change of
    // value to trigger the drawing.
    if (all->Value()) {
        m_pCurrentToggle = all;
        return UpdatePanel(true);
    }
    all->SetValue(true);  // its change event draws the list
}

void LobbyScene_InventoryPanel::SelectToggle(engine::UiToggle* toggle) {
    // Also guards against a toggle that was turned off or destroyed before its event was handled.
    if (!toggle || !toggle->Value()) return;
    m_pCurrentToggle = toggle;
    UpdatePanel(true);
}

void LobbyScene_InventoryPanel::DrawCapacity() {
    const engine::GameObject* panel = Owner();
    const Capacity c = CapacityOf(InventoryManager::GetInst());
    Show(panel, "UpgradeBtn", m_eType != Type::Workshop);
    Show(panel, "UpgradeBtn/Upgrade", !c.atTop);
    Show(panel, "UpgradeBtn/Max", c.atTop);
    if (!c.atTop) {
        Text(panel, "UpgradeBtn/Upgrade/NowCount", std::to_string(c.capacity));
        Text(panel, "UpgradeBtn/Upgrade/NextCount", std::to_string(c.next));
        Text(panel, "UpgradeBtn/Upgrade/Ruby", std::to_string(c.price));
    }
    Text(panel, "Count", std::to_string(c.used) + "/" + std::to_string(c.capacity));
    // Only going over the capacity changes the colour: 50/50 keeps the normal one, 51/50 gets the
    // other.
    Color(panel, "Count", c.used > c.capacity ? kOverColor : kCountColor);
}

void LobbyScene_InventoryPanel::UpdatePanel(bool isTopUp) {
    engine::GameObject* panel = Owner();
    // A neutral start for the bar; PanelStateUpdate at the end sets it again to match m_eType.
    Show(panel, "BundleBtn", true);
    Show(panel, "BundlesBack", false);
    DrawCapacity();
    engine::GameObject* table = Part(panel, "ListScroll/Table");
    // Rows and handles are dropped together, so neither the total nor a bundle can count a row of
    // the previous list.
    PanelParts::Clear(table);
    m_lRows.clear();

    ShowType kind = CurrentShowType();
    // All tabs are restored first, since an earlier draw for the workshop may have hidden and
    // disabled them.
    for (const std::string_view name : kToggles) {
        Show(panel, "ShowGrid/" + std::string(name), true);
        if (engine::UiToggle* toggle = Toggle(name)) toggle->SetEnabled(true);
    }
    if (m_eType == Type::Workshop) {
        if (const std::optional<std::int32_t> material = WorkshopMaterialType()) {
            for (const std::string_view name : kToggles) {
                Show(panel, "ShowGrid/" + std::string(name), false);
                if (engine::UiToggle* toggle = Toggle(name)) toggle->SetEnabled(false);
            }
            const bool bot = *material == ItemManager::kTypeBot, mask = *material == ItemManager::kTypeMask;
            // The target's type overrides the selected tab for this draw, without changing
            // m_pCurrentToggle, so the earlier tab applies again afterwards. A mask as target
            // lists masks under MaskBtn alone; any type other than bot or mask is treated as Suit.
            kind = bot ? ShowType::Bot : mask ? ShowType::Mask : ShowType::Suit;
            Show(panel, bot ? "ShowGrid/BotBtn" : mask ? "ShowGrid/MaskBtn" : "ShowGrid/SuitBtn", true);
        } else {
            // Matches FilterItems, which leaves materials out of the workshop's mixed list.
            Show(panel, "ShowGrid/MaterialBtn", false);
        }
    }
    // The tabs shown close up, from the first tab's place.
    if (auto* tabs = PartOf<engine::UiGrid>(panel, "ShowGrid")) tabs->Reposition();

    // FilterItems returns a new list, so the sort below does not disturb the order of the
    // inventory itself. The stacks in it are shared, not copied.
    ItemManager::ItemList list = FilterItems(InventoryManager::GetInst().m_lItemInventory, kind, m_eType == Type::Workshop);
    Show(panel, "HaveItemDesc", list.empty());
    ListSort(list, m_eSortType, isUpSort);
    if (table) {
        const Row::State state = m_eType == Type::Workshop ? Row::State::Workshop : Row::State::Inventory;
        engine::WeakRef<LobbyScene_InventoryPanel> self(this);
        for (const auto& stack : list) {
            Row* row = Row::AddTo(table);
            // The remaining stacks would need the same layout, so the loop ends; the rows made so
            // far stay usable.
            if (!row) break;
            row->Init(stack, state, 0);
            row->SetOnCountChanged([self] {
                if (LobbyScene_InventoryPanel* live = self.Get()) live->UpdateBundleTotal();
            });
            m_lRows.emplace_back(row);
        }
    }
    if (auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    if (auto* view = isTopUp ? PartOf<engine::UiScrollView>(panel, "ListScroll") : nullptr) view->ResetPosition();
    // Comes last because the bar and the total work on the rows just collected in m_lRows.
    PanelStateUpdate();
}

void LobbyScene_InventoryPanel::PanelStateUpdate() {
    if (m_eType == Type::Workshop) {
        Show(Owner(), "BundleBtn", false);
        Show(Owner(), "BundlesBack", false);
        // The way to the worn items is offered only while the workshop is not choosing materials.
        Show(Owner(), "ShowEquipedItemBtn", !WorkshopMaterialType());
        for (Row* row : Rows()) row->CountClose();
        // Leaves before the bar and the total, which would bring the bundle controls back into the
        // workshop's list.
        return;
    }
    LobbyItemBundle::ShowBar(Owner(), ModeOf(m_eType), Rows());
    // Runs in Normal mode as well, so leaving Fuel also passes the changed flag to each row.
    UpdateBundleTotal();
}

void LobbyScene_InventoryPanel::UpdateBundleTotal() {
    // Each row is told whether fuel mode is on, together with its grade. Rows without table data
    // are passed over, as the grade comes from there.
    for (Row* row : Rows())
        if (row->m_pItemOwn && row->m_pItemOwn->tableData) row->SetEventObject(m_eType == Type::Fuel, row->m_pItemOwn->tableData->m_iGrade);
    m_iBundleTotalValue = LobbyItemBundle::Total(LobbyItemBundle::PicksOf(Rows()), ModeOf(m_eType), true);
    Text(Owner(), "BundlesBack/Label", std::to_string(m_iBundleTotalValue));
}

void LobbyScene_InventoryPanel::BundleSellBtn() {
    m_eType = Type::Sell;
    PanelStateUpdate();
}

void LobbyScene_InventoryPanel::BundleFuelBtn() {
    // Asked before the mode changes, so a refusal leaves the list as it was.
    if (!LobbyItemBundle::FuelAllowed(m_pLobbyScene.Get())) return;
    m_eType = Type::Fuel;
    PanelStateUpdate();
}

void LobbyScene_InventoryPanel::BundleCancelBtn() {
    m_eType = Type::Normal;
    PanelStateUpdate();
}

void LobbyScene_InventoryPanel::AllSelectBtn() {
    // All rows are set first and the total is then drawn from the result, whether or not the rows
    // report the change themselves.
    for (Row* row : Rows()) row->SelectWhole();
    UpdateBundleTotal();
}

void LobbyScene_InventoryPanel::BundleOkBtn() {
    // Kept as a snapshot for BundleOk, which may be called after a question. Later changes to the
    // rows do not alter it, but BundleOk reads m_eType anew.
    m_dBundleList = LobbyItemBundle::Collect(LobbyItemBundle::PicksOf(Rows()));
    // The 0 stands where the loot panel passes its citizen's id, as these stacks belong to no
    // citizen.
    LobbyItemBundle::Confirm(ModeOf(m_eType), m_dBundleList, 0, m_pLobbyScene.Get());
}

void LobbyScene_InventoryPanel::BundleOk() { LobbyItemBundle::Send(ModeOf(m_eType), m_dBundleList, 0); }

void LobbyScene_InventoryPanel::UpgradeInventory() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    // Read at the tap instead of taken from the labels, so the decision and the price in the
    // question rest on the current level.
    const Capacity capacity = CapacityOf(InventoryManager::GetInst());
    switch (UpgradeOf(capacity, PlayerManager::GetInst().GetRuby())) {
        case Upgrade::Nothing: return;
        case Upgrade::LackRuby:
            if (lobby) lobby->OpenOkPanel(Txt("LACK_RUBY"), UI_Ok::State::Normal, false);
            return;
        case Upgrade::Ask:
            // Only the question is opened here; nothing is bought in this method.
            if (lobby)
                lobby->OpenOkCancelPanel(Txt("INVENTORY_UP", std::to_string(capacity.price)), UI_OkCancel::State::InventoryUp, true, nullptr);
            return;
    }
}

void LobbyScene_InventoryPanel::ShowEquipedItemBtn() {
    // Closes first, which also renews a lapsed lobby handle for the next line.
    CloseOnlyPanel();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) lobby->OpenCitizenListPanel(true, kCitizenListWorkshop);
}

void LobbyScene_InventoryPanel::CloseOnlyPanel() {
    if (!m_pLobbyScene.Get()) FindLobby();
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get(); lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
    Show(Owner(), "SortTypeListPanel", false);
    Shown()->SetActive(false);
}

void LobbyScene_InventoryPanel::ClosePanel() {
    // The panel is hidden and the dimmer turned off before the next panel is opened, so this
    // cannot undo what that panel sets up.
    CloseOnlyPanel();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!lobby) return;
    // The state the panel of that id was last opened in (0 when it has none).
    const auto stateOf = [lobby](Hub id) {
        const LobbyHubPanel* owner = lobby->HubOwner(id);
        // Both a missing owner and a negative state become 0, so the callers always pass on a
        // valid starting number.
        return owner ? std::max(0, owner->PanelState(id)) : 0;
    };
    switch (m_ePanelState) {
        case PanelState::Normal: return;
        // The loot panel comes back in its Normal type, so a bundle begun there is not resumed,
        // but with the state it was last opened in.
        case PanelState::ExploreRetrun: return lobby->OpenExploreFindListPanel(true, kLootNormal, stateOf(Hub::ExploreReturn));
        case PanelState::EquipItem: return lobby->OpenHubPanel(Hub::EquipItemList, {.state = stateOf(Hub::EquipItemList)});
        case PanelState::ProductItem: {
            // The room panel is asked for its state directly, not through stateOf; without the
            // panel the state is 0.
            const LobbyScene_RoomPanel* room = lobby->RoomPanel();
            return lobby->OpenRoomPanel(room ? static_cast<int>(room->GetPanelState()) : 0);
        }
        case PanelState::OccupationCitizenList:
            return lobby->OpenHubPanel(Hub::OccupationCitizenList, {.state = stateOf(Hub::OccupationCitizenList)});
        case PanelState::OccupationList: return lobby->OpenHubPanel(Hub::OccupationSelect);
        case PanelState::AutoExpore: return lobby->OpenCitizenInfoPanel(kSheetAutoExplore);
        case PanelState::Workshop: return lobby->OpenHubPanel(Hub::Workshop, {.flag = false});
        case PanelState::Recipe: return lobby->OpenItemRecipeList(true);
    }
}

// ---- Sort ----

void LobbyScene_InventoryPanel::OnClick_SortRankButton() {
    isUpSort = !isUpSort;
    // Saved at once, so the direction is still there the next time OpenPanel reads it.
    engine::Settings::SetInt(kSortUpKey, isUpSort ? 1 : 0);
    UpdateSortRank();
    // The rows are rebuilt in the new order, so counts entered in the old rows are gone, while the
    // sell or fuel mode stays because m_eType is untouched.
    UpdatePanel(true);
}

void LobbyScene_InventoryPanel::OnClick_SortTypeButton() {
    if (engine::GameObject* menu = Part(Owner(), "SortTypeListPanel")) menu->SetActive(!menu->ActiveSelf());
}

void LobbyScene_InventoryPanel::SetSortType(SortType type) {
    m_eSortType = type;
    // The enum's number is what gets stored, so reordering SortType would change the meaning of
    // settings already saved.
    engine::Settings::SetInt(kSortTypeKey, static_cast<int>(type));
    UpdateSortType();
    UpdatePanel(true);
}

void LobbyScene_InventoryPanel::UpdateSortType() { Text(Owner(), "SortListBtn/Label", SortTypeLabel(m_eSortType)); }

void LobbyScene_InventoryPanel::UpdateSortRank() {
    const std::string sprite = isUpSort ? "invasion_button_up" : "invasion_button_down";
    Sprite(Owner(), "SortRankBtn", sprite);
    ButtonSprite(Owner(), "SortRankBtn", sprite);
    Text(Owner(), "SortRankBtn/Label", Txt(isUpSort ? "INVASION_CITIZEN_SORT_RANK_UP" : "INVASION_CITIZEN_SORT_RANK_DOWN"));
}
