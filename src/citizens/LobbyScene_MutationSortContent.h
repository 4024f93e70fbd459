#pragma once
// One button of the mutant list's sort menu; its key comes from the layout ("sortType").
#include "citizens/LobbyScene_MutationListPanel.h"
#include "engine/core/Component.h"

class LobbyScene_MutationSortContent : public engine::Cloneable<LobbyScene_MutationSortContent> {
public:
    static void RegisterLayout();
    void OnClick();
    LobbyScene_MutationListPanel::SortType m_eSortType = LobbyScene_MutationListPanel::SortType::PollutionLevel;

protected:
    void Awake() override;
};
