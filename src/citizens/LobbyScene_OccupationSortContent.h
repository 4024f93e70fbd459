#pragma once
// An entry of the roster's sort drop-down: the sort type it selects (set in the layout as
// "sortType": "AP", "DP" or "Level").
#include "citizens/LobbyScene_OccuaptionCitizenPanel.h"
#include "engine/core/Component.h"

class LobbyScene_OccupationSortContent : public engine::Cloneable<LobbyScene_OccupationSortContent> {
public:
    static void RegisterLayout();
    // The roster sorts by this entry's type and the drop-down closes.
    void OnClick();

    LobbyScene_OccuaptionCitizenPanel::SortType m_eSortType = LobbyScene_OccuaptionCitizenPanel::SortType::AP;

protected:
    void Awake() override;
};
