#pragma once
// One button of the citizen list's sort menu; its key comes from the layout ("sortType"). A tap
// sets the list's key and closes the menu.
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "engine/core/Component.h"

class LobbyScene_CitizenListSortContent : public engine::Cloneable<LobbyScene_CitizenListSortContent> {
public:
    // Registers the layout type "LobbyScene_CitizenListSortContent".
    static void RegisterLayout();
    void OnClick();

    LobbyScene_CitizenListPanel::SortType m_eSortType = LobbyScene_CitizenListPanel::SortType::Ability;

protected:
    void Awake() override;
};
