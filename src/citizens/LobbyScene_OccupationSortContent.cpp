/*
 * Turns a tap on a drop-down entry into a sort of the roster. The roster is looked up at each tap,
 * and without one the tap is ignored.
 */
#include "citizens/LobbyScene_OccupationSortContent.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiTemplates.h"

void LobbyScene_OccupationSortContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_OccupationSortContent", [](engine::GameObject& object, const engine::UiTemplateFields& fields) {
        // The index of the chosen name is cast straight to SortType, so the names must keep the
        // enum's order: "DP" is index 1 and SortType::DP is 1.
        object.AddComponent<LobbyScene_OccupationSortContent>()->m_eSortType =
            static_cast<LobbyScene_OccuaptionCitizenPanel::SortType>(fields.Choice("sortType", {"AP", "DP", "Level"}, 0));
    });
}

void LobbyScene_OccupationSortContent::Awake() {
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) button->SetOnClick([this] { OnClick(); });
}

void LobbyScene_OccupationSortContent::OnClick() {
    LobbyScene_OccuaptionCitizenPanel* roster = LobbyScene_OccuaptionCitizenPanel::Find();
    if (!roster) return;
    roster->SetSortType(m_eSortType);
    roster->SortTypeBtn();
}
