/*
 * Shows either the mission tab or the guide tab of one panel and fills it from the managers at
 * each draw. OpenPanel hides both bodies and goes through ShowTab, which draws directly or
 * switches on a toggle whose change handler draws; a player's tap on a toggle reaches the same
 * handler. MissionUpdate keeps its rows and refills them in list order, while GuideUpdate destroys
 * its rows and clones new ones. Awake has to run first, since it finds the grids and the row
 * template that the draws read.
 */
#include "services/LobbyScene_MissionPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiToggle.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/GuideManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "services/LobbyScene_GuideMissionContent.h"
#include "services/LobbyScene_MissionContent.h"

using namespace sheetwidgets;

namespace {

engine::UiToggle* ToggleOf(const engine::GameObject* panel, std::string_view path) {
    return PartOf<engine::UiToggle>(panel, path);
}

// The children of a row holder that are not on their way out, in child order.
std::vector<engine::GameObject*> RowsUnder(const engine::GameObject* holder) {
    std::vector<engine::GameObject*> rows;
    if (!holder) return rows;
    // A row handed to Destroy can still be listed as a child for a while; skipping it keeps it
    // from being refilled or found by id.
    for (engine::GameObject* child : holder->Children())
        if (!child->IsDestroyPending()) rows.push_back(child);
    return rows;
}

}  // namespace

void LobbyScene_MissionPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MissionPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_MissionPanel>();
    });
}

void LobbyScene_MissionPanel::Awake() {
    const engine::GameObject* panel = Owner();
    // Found once and held weakly: the draws ask for these again and stop with a warning when one
    // is missing.
    m_pMissionGrid = Part(panel, "MissionGrid/Grid");
    m_pGuideMissionGrid = PartOf<engine::UiGrid>(panel, "GuideMission/Grid");
    m_pGuideMissionContent = Part(panel, "GuideMission/Templates/GuideMissionContent");
    if (engine::UiToggle* toggle = ToggleOf(panel, kMissionToggle))
        toggle->AddOnChange([this](bool isOn) { SelectMissionToggle(isOn); });
    if (engine::UiToggle* toggle = ToggleOf(panel, kGuideToggle))
        toggle->AddOnChange([this](bool isOn) { SelectGuideToggle(isOn); });
    OnClick(panel, "CloseBtn", [this] { ClosePanel(); });
}

std::int32_t LobbyScene_MissionPanel::OpenGuideSteps() {
    // With 10 steps in the table, guide step 1 gives 10, step 10 gives 1, step 11 gives 0 and step
    // 12 gives -1. The size is cast before the subtraction so that the result can go below zero
    // instead of wrapping round.
    return static_cast<std::int32_t>(GuideManager::GetInst().m_lGuideStep.size()) + 1 - PlayerManager::GetInst().m_iGuideStep;
}

void LobbyScene_MissionPanel::OpenPanel(bool isMission) {
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    Owner()->SetActive(true);
    // ClosePanel switches off both the panel and its holder, so both have to come on again here.
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(true);
    Show(Owner(), "GuideMission", false);
    Show(Owner(), "MissionGrid", false);
    if (isMission)
        ShowTab(kMissionToggle, &LobbyScene_MissionPanel::MissionUpdate);
    else
        ShowTab(kGuideToggle, &LobbyScene_MissionPanel::GuideUpdate);
    // Past the last step nothing is open (a step beyond it counts no steps).
    const std::int32_t open = OpenGuideSteps();
    Show(Owner(), kBadge, open > 0);
    // The label is written even when the badge is hidden, where it may hold 0 or a negative
    // number.
    Text(Owner(), std::string(kBadge) + "/Label", std::to_string(open));
}

// Gets the tab drawn whether or not its toggle is already on. A toggle that is on has no change to
// report, so reopening the panel on the same tab draws directly. The path and the draw must belong
// to the same tab, because the handler set in Awake calls its own draw and not the one passed
// here.
void LobbyScene_MissionPanel::ShowTab(std::string_view path, void (LobbyScene_MissionPanel::*draw)()) {
    engine::UiToggle* toggle = ToggleOf(Owner(), path);
    if (!toggle) {
        engine::Log::Warning("the mission panel has no tab \"" + std::string(path) + "\"");
        return (this->*draw)();
    }
    // Switching the tab on draws it through the toggle's change handler.
    if (toggle->Value()) return (this->*draw)();
    toggle->SetValue(true);
}

void LobbyScene_MissionPanel::SelectMissionToggle(bool isOn) {
    // Switching off needs no work, since the other tab's draw hides this body.
    if (isOn) MissionUpdate();
}

void LobbyScene_MissionPanel::SelectGuideToggle(bool isOn) {
    if (isOn) GuideUpdate();
}

void LobbyScene_MissionPanel::MissionUpdate() {
    Show(Owner(), "GuideMission", false);
    Show(Owner(), "MissionGrid", true);
    engine::GameObject* grid = m_pMissionGrid.Get();
    if (!grid) {
        engine::Log::Warning("the mission panel has no \"MissionGrid/Grid\"");
        return;
    }
    const auto& live = PlayerManager::GetInst().m_pMissionList;
    std::vector<engine::GameObject*> rows = RowsUnder(grid);
    // One row per live mission: rows are made as the list needs them; the surplus ones hide.
    while (rows.size() < live.size()) {
        engine::GameObject* row = engine::UiTemplates::Instantiate(kRowTemplate, grid);
        // Leaving the loop matters: without a new row the count would not grow and the loop would
        // not end. The rows already made are still filled below.
        if (!row) {
            engine::Log::Warning("the mission row's layout did not load");
            break;
        }
        rows.push_back(row);
    }
    // With 5 rows and 3 missions, rows 0 to 2 are filled and rows 3 and 4 are hidden but kept for
    // a longer list.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* content = rows[i]->GetComponent<LobbyScene_MissionContent>();
        // A null mission hides its row without moving the later ones up, so row and list indexes
        // stay equal.
        const bool shown = i < live.size() && live[i] && content;
        rows[i]->SetActive(shown);
        if (shown) content->Init(live[i]);
    }
    // Placed after the loop so that the layout works on the final set of shown rows.
    if (auto* layout = grid->GetComponent<engine::UiGrid>()) layout->Reposition();
    // Reported at each draw of this tab, not just at the first, and only once the rows are in
    // place.
    if (TutorialManager* tutorial = TutorialManager::Existing()) tutorial->AdvanceAt(kTutorialStep);
}

void LobbyScene_MissionPanel::GuideUpdate() {
    Show(Owner(), "GuideMission", true);
    Show(Owner(), "MissionGrid", false);
    engine::UiGrid* grid = m_pGuideMissionGrid.Get();
    if (!grid) {
        engine::Log::Warning("the mission panel has no \"GuideMission/Grid\"");
        return;
    }
    // The old rows go before the template is checked, so a missing template leaves the tab empty
    // instead of showing outdated steps.
    for (engine::GameObject* row : RowsUnder(grid->Owner())) engine::GameObject::Destroy(row);
    const engine::GameObject* content = m_pGuideMissionContent.Get();
    if (!content) {
        engine::Log::Warning("the mission panel has no guide row template");
        return;
    }
    // The current step first, then the later steps, then the passed ones, each in table order.
    const auto& steps = GuideManager::GetInst().m_lGuideStep;
    const std::int32_t current = PlayerManager::GetInst().m_iGuideStep;
    // For ids 1 to 5 with step 3 current, the order is 3, 4, 5, 1, 2. If no step has the current
    // id, the list starts with the later ones. The pointers refer into the manager's own list,
    // which must not change until the rows are filled.
    std::vector<const GuideManager::GuideStepData*> order;
    const auto it = std::find_if(steps.begin(), steps.end(), [&](const auto& step) { return step.m_iId == current; });
    if (it != steps.end()) order.push_back(&*it);
    for (const auto& step : steps)
        if (step.m_iId > current) order.push_back(&step);
    for (const auto& step : steps)
        if (step.m_iId < current) order.push_back(&step);
    for (const GuideManager::GuideStepData* step : order) {
        engine::GameObject* row = engine::GameObject::Instantiate(content, grid->Owner());
        // The copy is switched on explicitly, so the template itself can stay inactive.
        row->SetActive(true);
        if (auto* guide = row->GetComponent<LobbyScene_GuideMissionContent>()) guide->Init(*step);
    }
    grid->Reposition();
}

void LobbyScene_MissionPanel::ClosePanel() {
    // Looked up afresh when the stored reference is empty, as it is if OpenPanel has not run.
    LobbyScene_Controller* lobby = m_pLobbyScene ? m_pLobbyScene.Get() : SceneController::Find<LobbyScene_Controller>();
    if (lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
    Owner()->SetActive(false);
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(false);
}

LobbyScene_MissionContent* LobbyScene_MissionPanel::RowOf(std::int32_t missionId) const {
    for (engine::GameObject* row : RowsUnder(m_pMissionGrid.Get())) {
        // Hidden surplus rows keep the mission of an earlier draw, so without the active test a
        // finished mission could still be found in one.
        auto* content = row->ActiveSelf() ? row->GetComponent<LobbyScene_MissionContent>() : nullptr;
        if (content && content->m_pMissionData && content->m_pMissionData->m_iId == missionId) return content;
    }
    return nullptr;
}
