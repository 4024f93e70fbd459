/*
 * Passes the sort key of one menu button to the mutant list panel, which it looks up through the
 * lobby on each click, and then closes the menu. Without a lobby or panel a click does nothing.
 */
#include "citizens/LobbyScene_MutationSortContent.h"

#include "data/SceneController.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"

void LobbyScene_MutationSortContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MutationSortContent", [](engine::GameObject& object, const engine::UiTemplateFields& fields) {
        // A layout without "sortType" gets key 1. The click handler reads the field only when
        // pressed, so setting it after the component is added is early enough.
        object.AddComponent<LobbyScene_MutationSortContent>()->m_eSortType =
            static_cast<LobbyScene_MutationListPanel::SortType>(fields.Int("sortType", 1));
    });
}

void LobbyScene_MutationSortContent::Awake() {
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) button->SetOnClick([this] { OnClick(); });
}

void LobbyScene_MutationSortContent::OnClick() {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* holder = lobby ? lobby->m_pMutationListPanel.Get() : nullptr;
    auto* panel = holder ? holder->GetComponentInChildren<LobbyScene_MutationListPanel>(true) : nullptr;
    if (!panel) return;
    panel->SetSortType(m_eSortType);
    // The menu is open when its button is pressed, so this toggle closes it.
    panel->SortTypeBtn();
}
