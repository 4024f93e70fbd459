#pragma once
// The lobby's inventory (the layout kTemplate under the lobby's "ItemListPanel"): the player's
// stacks as item rows (state Inventory, or Workshop when the workshop picks from it), the fill
// against the capacity with the next level's price, the kind filters, the sort by one of five keys
// in either direction (kept in the stored settings "InventorySortType" and "InventorySortUp"), and
// bundles of stacks sold for gold or burnt for fuel (LobbyItemBundle). It changes no stack itself:
// each change is a request whose answer reopens the panel. The opener's state decides where the
// close returns.
//
// Named children: "CloseBtn", "Count", "UpgradeBtn" (with "Upgrade": "NowCount", "NextCount",
// "Ruby"; and "Max"), "ShowGrid" (a grid, so that the toggles shown close up: "TotalBtn",
// "MaterialBtn", "MaskBtn", "SuitBtn", "BotBtn", each with its LobbyScene_ItemListShow),
// "SortListBtn" (with "Label"), "SortRankBtn" (with "Label"), "SortTypeListPanel" (the
// LobbyScene_InventorySortContent entries), "ListScroll" (scroll view) with "Table",
// "HaveItemDesc", "BundleBtn" (with "SellBtn", "FuelBtn"), "BundlesBack" (with "OkBtn"/"Label",
// "Sprite", "Label", "CancelBtn", "AllSelectBtn") and "ShowEquipedItemBtn".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiToggle.h"
#include "items/LobbyItemBundle.h"
#include "items/LobbyItemPanels.h"
#include "items/LobbyScene_ItemListContent.h"
#include "items/LobbyScene_ItemListShow.h"
#include "model/InventoryManager.h"

class LobbyScene_Controller;

class LobbyScene_InventoryPanel : public engine::Cloneable<LobbyScene_InventoryPanel> {
public:
    // Sell 0, Fuel 1, Normal 2, Workshop 3; the openers' states Normal 0 to Recipe 8.
    using Type = LobbyItemPanels::InventoryType;
    using PanelState = LobbyItemPanels::InventoryState;
    enum class SortType { Name = 0, Level = 1, Grade = 2, RP = 3, DPS = 4 };
    using ShowType = LobbyScene_ItemListShow::ShowType;

    // What the capacity parts show: "Count" (used / capacity, red when over), and "Upgrade" with
    // the capacity now and next and the price, or "Max" at the top level.
    struct Capacity {
        std::int32_t used = 0;
        std::int32_t capacity = 0;
        bool atTop = false;
        std::int32_t next = 0;
        std::int32_t price = 0;
    };
    // What the capacity button does.
    enum class Upgrade { Nothing, LackRuby, Ask };

    static constexpr std::string_view kTemplate = "ui/ItemListPanel";
    static constexpr std::string_view kSortTypeKey = "InventorySortType";
    static constexpr std::string_view kSortUpKey = "InventorySortUp";
    static constexpr std::string_view kToggles[] = {"TotalBtn", "MaterialBtn", "MaskBtn", "SuitBtn", "BotBtn"};
    static constexpr engine::ColorF kOverColor{0.90f, 0.21f, 0.21f, 1}, kCountColor{0.94f, 0.94f, 0.94f, 1};

    // Registers the layout types of the panel, its filter toggles and its sort entries.
    static void RegisterLayout();

    // ---- Rules ----
    // The stacks a filter lists, in inventory order: never daily items nor stacks without a table
    // row; All lists every kind but materials in the workshop's type, another kind its item type.
    static ItemManager::ItemList FilterItems(const ItemManager::ItemList& inventory, ShowType kind, bool workshop);
    // Sorted in place: up from the highest to the lowest by every key of the sort, down the other
    // way; stacks equal on all keys keep their order.
    static void ListSort(ItemManager::ItemList& list, SortType type, bool isUp);
    // The sort-key button's label: the text of "NAME", "LEVEL" or "ITEM_RARENESS", or the words
    // "RP" and "DPS".
    static std::string SortTypeLabel(SortType type);
    static Capacity CapacityOf(const InventoryManager& inventory);
    static Upgrade UpgradeOf(const Capacity& capacity, std::int64_t rubies);
    static LobbyItemBundle::Mode ModeOf(Type type);

    // ---- The panel ----
    void OpenPanel(bool isFirst, Type type, PanelState state);
    void UpdatePanel(bool isTopUp);
    // The changed toggle is now on: it becomes the filter and the list is drawn from the top.
    void SelectToggle(engine::UiToggle* toggle);
    void PanelStateUpdate();
    void UpdateBundleTotal();
    void BundleSellBtn();
    void BundleFuelBtn();
    void BundleCancelBtn();
    void AllSelectBtn();
    void BundleOkBtn();
    // Sends the bundle stored by BundleOkBtn (the rare-item question's OK).
    void BundleOk();
    void UpgradeInventory();
    void ShowEquipedItemBtn();
    // Hides the dimmer and the panel; opens nothing.
    void CloseOnlyPanel();
    // Hides them and returns to the opener.
    void ClosePanel();
    void OnClick_SortRankButton();
    void OnClick_SortTypeButton();
    void SetSortType(SortType type);
    void UpdateSortType();
    void UpdateSortRank();

    bool IsShown() const;
    PanelState GetPanelState() const { return m_ePanelState; }
    Type GetType() const { return m_eType; }
    // The item rows, in list order.
    std::vector<LobbyScene_ItemListContent*> Rows() const;
    // The filter in force (All without one).
    ShowType CurrentShowType() const;

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    engine::WeakRef<engine::UiToggle> m_pCurrentToggle;
    std::int32_t m_iBundleTotalValue = 0;
    Type m_eType = Type::Normal;
    PanelState m_ePanelState = PanelState::Normal;
    LobbyItemBundle::Bundle m_dBundleList;
    bool isUpSort = true;
    SortType m_eSortType = SortType::Grade;

protected:
    void Awake() override;

private:
    void FindLobby();
    engine::GameObject* Shown() const;
    engine::UiToggle* Toggle(std::string_view name) const;
    // The workshop picks a material of its target's type (that type), or its target (none).
    std::optional<std::int32_t> WorkshopMaterialType() const;
    void DrawCapacity();
    std::vector<engine::WeakRef<LobbyScene_ItemListContent>> m_lRows;
};
