#pragma once
// The loot of a citizen back from a run (the hub's selected citizen), from the layout kTemplate
// under the lobby's "ExploreReturnPanel": one item row (state Return) per carried stack, then one
// card per rescued character (LobbyScene_MutationWaitListContent), "Empty" when there is neither.
// Part of the loot can be sold or burnt for fuel in bundles (LobbyItemBundle, the requests naming
// the citizen) before the haul is handed in with "ReturnBtn" ("character/reportExplore"), which
// first checks the inventory's free places and the waiting mutants' limit. The opener's state
// decides where the close returns.
//
// Named children: "ListScroll" (scroll view) with "Table", "Empty", "BundleBtn" (with "SellBtn",
// "FuelBtn"), "BundlesBack" (with "OkBtn"/"Label", "Sprite", "Label", "CancelBtn",
// "AllSelectBtn"), "ReturnBtn", "CloseBtn".
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "items/LobbyItemBundle.h"
#include "items/LobbyScene_ItemListContent.h"
#include "model/CharacterManager.h"

class LobbyScene_Controller;

class LobbyScene_ExploreReturnPanel : public engine::Cloneable<LobbyScene_ExploreReturnPanel> {
public:
    enum class Type { Sell = 0, Fuel = 1, Normal = 2 };
    enum class PanelState { ListSelect = 0, DirectSelect = 1 };
    // Where ClosePanel goes: the citizen list in its state ExploreWait, rebuilt or only shown.
    struct CloseTarget {
        bool opensCitizenList = false;
        bool rebuild = false;
    };

    static constexpr std::string_view kTemplate = "ui/ExploreReturnPanel";
    static constexpr int kCitizenListExploreWait = 1;  // LobbyScene_CitizenListPanel::PanelState
    static void RegisterLayout();

    // ---- Rules ----
    // The places the carried stacks take on hand-in: counts of the stacks whose type is not 5 and
    // whose item takes a place (m_isInven).
    static std::int32_t CarriedPlaces(const ItemManager::ItemList& carried);
    // Places missing for the hand-in (used + carried - capacity), 0 when it fits.
    static std::int32_t MissingPlaces(std::int32_t used, std::int32_t capacity, std::int32_t carried);
    // The rescued mutants would take the waiting list over its limit.
    static bool MutantListFull(std::size_t rescued, std::size_t mutantsWaiting, std::int32_t limit);
    static CloseTarget CloseTargetOf(PanelState state, bool queueHoldsCitizens);
    static LobbyItemBundle::Mode ModeOf(Type type);

    // ---- The panel ----
    PanelState GetPanelState() const { return m_ePanelState; }
    Type GetType() const { return m_eType; }
    void OpenPanel(bool isTopUp, Type type, PanelState state);
    void UpdatePanel(bool isTopUp);
    void PanelStateUpdate();
    void UpdateBundleTotal();
    void BundleSellBtn();
    void BundleFuelBtn();
    void BundleCancelBtn();
    void AllSelectBtn();
    void BundleOkBtn();
    // Sends the bundle stored by BundleOkBtn (the rare-item question's OK).
    void BundleOk();
    void ExploreReturnBtn();
    // Hides the dimmer and the panel; opens nothing.
    void CloseOnlyPanel();
    // Hides them and returns to the citizen list while citizens wait at the gate.
    void ClosePanel();
    bool IsShown() const;
    // The item rows, in list order.
    std::vector<LobbyScene_ItemListContent*> Rows() const;

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    std::int32_t m_iBundleTotalValue = 0;
    Type m_eType = Type::Normal;
    PanelState m_ePanelState = PanelState::ListSelect;
    LobbyItemBundle::Bundle m_dBundleList;

protected:
    void Awake() override;

private:
    void FindLobby();
    // The selected citizen, or null.
    const CharacterManager::CharacterOwn* Citizen() const;
    engine::GameObject* Shown() const;
    std::vector<engine::WeakRef<LobbyScene_ItemListContent>> m_lRows;
};
