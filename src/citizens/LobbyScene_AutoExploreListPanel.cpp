/*
 * Fills and shows the list of expedition themes. OpenPanel rebuilds the rows from MapManager's
 * themes on each call: Listed filters them, and each one left gets a copy of the row template
 * whose content component draws it. The rows are drawn only then, so a record that changes later
 * shows after the next opening or another Init of its row.
 */
#include "citizens/LobbyScene_AutoExploreListPanel.h"

#include "citizens/LobbyScene_AutoExploreListContent.h"
#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTable.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"

using namespace sheetwidgets;

void LobbyScene_AutoExploreListPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_AutoExploreListPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_AutoExploreListPanel>();
    });
}

// Keeps the given order and drops null entries and ids from kFirstUnlistedThema upwards.
std::vector<std::shared_ptr<MapManager::ThemaData>> LobbyScene_AutoExploreListPanel::Listed(
    const std::vector<std::shared_ptr<MapManager::ThemaData>>& themes) {
    std::vector<std::shared_ptr<MapManager::ThemaData>> out;
    for (const auto& thema : themes)
        if (thema && thema->m_iId < kFirstUnlistedThema) out.push_back(thema);
    return out;
}

// Showing and hiding work on the parent where there is one, so ClosePanel leaves the owner's own
// active flag alone.
engine::GameObject* LobbyScene_AutoExploreListPanel::Shown() const {
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_AutoExploreListPanel::IsShown() const { return Shown()->ActiveInHierarchy(); }

engine::GameObject* LobbyScene_AutoExploreListPanel::Table() const { return Part(Owner(), "List/Table"); }

void LobbyScene_AutoExploreListPanel::OpenPanel() {
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    OnClick(Owner(), "CloseBtn", [this] { ClosePanel(); });
    if (engine::GameObject* templates = Part(Owner(), "Templates")) templates->SetActive(false);
    engine::GameObject* table = Table();
    PanelParts::Clear(table);
    const engine::WeakRef<engine::GameObject> row(Part(Owner(), "Templates/Row"));
    for (const auto& thema : Listed(MapManager::GetInst().m_lThemaDataList)) {
        engine::GameObject* copy = PanelParts::AddCopy(row, table, 1);
        // A failed copy ends the filling; the rows made so far stay and are still laid out below.
        if (!copy) break;
        auto* content = copy->GetComponent<LobbyScene_AutoExploreListContent>();
        if (!content) content = copy->AddComponent<LobbyScene_AutoExploreListContent>();
        content->Init(thema);
    }
    // Laid out once all rows are in, and before the view goes back to its start.
    if (auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr) layout->Reposition();
    if (auto* view = PartOf<engine::UiScrollView>(Owner(), "List")) view->SetDragAmount(0, 0);
}

void LobbyScene_AutoExploreListPanel::ClosePanel() {
    // The panel is hidden even when there is no lobby or dark background to switch off.
    if (auto* lobby = SceneController::Find<LobbyScene_Controller>()) {
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    }
    Shown()->SetActive(false);
}
