#pragma once
// The occupation roster ("ui/OccupationCitizenPanel" under the lobby's
// "OccupationCitizenListPanel"): every citizen of the shelter (grade 2) as a card in the grid
// "CitizenScroll/Grid", the group's totals and fuel, a sort by AP, DP or level with its
// direction, and the buttons shared with the area list (fuel, all-RP cure, guide). The battle
// takes the whole group: the roster chooses nobody.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "model/CharacterManager.h"

class LobbyScene_OccuaptionCitizenPanel : public engine::Cloneable<LobbyScene_OccuaptionCitizenPanel> {
public:
    enum class PanelState { Normal = 0, OccuaptionSelect = 1, OccuaptionInfo = 2 };
    enum class SortType { AP = 0, DP = 1, Level = 2 };
    enum class SortRank { Up = 0, Down = 1 };  // Up: largest first
    using Citizens = std::vector<std::shared_ptr<CharacterManager::CharacterOwn>>;

    static constexpr std::string_view kTemplate = "ui/OccupationCitizenPanel";
    static void RegisterLayout();
    // The lobby's roster, or null.
    static LobbyScene_OccuaptionCitizenPanel* Find();

    // The citizens (grade 2) of the list in the list's order, sorted by the key and direction
    // (equal keys in no set order).
    static Citizens Sorted(const Citizens& list, SortType type, SortRank rank);
    // The key label: the member's own name.
    static std::string_view SortTypeName(SortType type);

    // Sorted by AP, largest first, at every opening.
    void OpenPanel(PanelState state);
    PanelState GetPanelState() const { return m_ePanelState; }
    bool IsShown() const;
    // Hides the dark background and the roster; opened from the area list, the list opens again.
    void ClosePanel();
    void OnlyClosePanel();

    void UpdateMyGroupInfo();
    void UpdateSortRank();
    void UpdateSortType();
    void UpdateCitizenList();
    void UpdateSortRankBtn();
    void SetSortType(SortType type);
    void SortTypeBtn();
    void CitizenListSort();

    void FuelChargeBtn();
    void AllRpCureBtn();
    void DirectGuideBtn();

    engine::WeakRef<engine::GameObject> m_pCitizenContent, m_pSortTypeList, m_pCitizenGrid;
    PanelState m_ePanelState = PanelState::Normal;
    SortType m_eSortType = SortType::AP;
    SortRank m_eSortRank = SortRank::Up;
    Citizens m_lTempCitizenList;

protected:
    void Awake() override;
};
