#pragma once
// The mutant list, from the layout kTemplate under the lobby's "MutationListPanel": in InComeWait
// the waiting mutants with their move-in and banish buttons and the banish-all button, in Cure the
// picker for the cure slot the room panel chose. Rows are LobbyScene_MutationListContent in the
// recycled list "ListScroll/List", sorted by one key (pollution level, name, job) and direction;
// "Count" shows the waiting mutants against "MAX_OUTSIDE_CHARACTER_CNT". The state, key and
// direction survive hiding; an opening with isInit starts from pollution level, Up.
//
// Named children: "Title", "Count", "BackGround1", "BackGround2", "SortListBtn/Label",
// "SortRankBtn/Label", "SortTypeListPanel" (the sort menu, one LobbyScene_MutationSortContent per
// key), "AllRemoveBtn", "CloseBtn", "ListScroll/List".
#include <memory>
#include <string_view>
#include <vector>

#include "citizens/LobbyScene_MutationListContent.h"
#include "citizens/MutationCureRules.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiRecycledList.h"

class LobbyScene_Controller;

class LobbyScene_MutationListPanel : public engine::Cloneable<LobbyScene_MutationListPanel> {
public:
    enum class PanelState { InComeWait = 0, Cure = 1 };
    using SortType = MutationCureRules::SortType;
    using SortRank = MutationCureRules::SortRank;

    static constexpr std::string_view kTemplate = "ui/MutationListPanel";
    static constexpr int kTutorialCloseStep = 3000;

    static void RegisterLayout();

    void OpenPanel(PanelState state, bool isInit);
    // Collects and sorts the waiting mutants and writes "Count"; with isReposition the grid is
    // rebuilt from them, else its rows are redrawn from their own records.
    void UpdateMutationList(bool isReposition);
    // 1: the cure picker's background; 2: the waiting list's, with "AllRemoveBtn".
    void SetBackGround(int type);
    void MutationListSort();
    void UpdateSortType();
    void UpdateSortRank();
    void UpdateSortRankBtn();
    void SetSortType(SortType type);
    void SortTypeBtn();
    // The banish dialog for every waiting mutant (MutationAllRemove).
    void AllRemoveBtn();
    // Hides it and the dimmer; from Cure the room panel's cure view reopens.
    void ClosePanel();
    PanelState GetPanelState() const { return m_ePanelState; }

    // For the banishment answers: the first record holding that serial leaves the grid (false when
    // none does); "Count" rewritten.
    bool RemoveMutationRow(std::int32_t srl);
    void SetMutationWaitCount();

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    PanelState m_ePanelState = PanelState::InComeWait;
    SortType m_eSortType = static_cast<SortType>(0);
    SortRank m_eSortRank = SortRank::Up;
    LobbyScene_MutationListContent::State m_eMutationListContentType = LobbyScene_MutationListContent::State::InComeWait;
    engine::WeakRef<engine::UiRecycledList> m_pReuseGrid;
    engine::WeakRef<engine::GameObject> m_pSortTypeList;
    std::vector<std::shared_ptr<CharacterManager::CharacterOwn>> m_lTempMutationList;

protected:
    void Awake() override;

private:
    void FindLobby();
};
