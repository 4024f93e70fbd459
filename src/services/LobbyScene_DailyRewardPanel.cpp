/*
 * Shows the login calendar by filling a grid with one row for each day in the reward table. Rows
 * are kept between openings and refilled each time, with copies added only when the table has more
 * days than the grid has rows. Opening also uses up the player's pending grant flag, and closing
 * uses the remembered m_isSettingOpen to decide whether settings come back.
 */
#include "services/LobbyScene_DailyRewardPanel.h"

#include <cstddef>

#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"
#include "services/LobbyScene_DailyRewardContent.h"

using namespace sheetwidgets;

void LobbyScene_DailyRewardPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_DailyRewardPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_DailyRewardPanel>();
    });
}

void LobbyScene_DailyRewardPanel::Awake() {
    m_pDailyRewardGrid = Part(Owner(), "Grid");
    OnClick(Owner(), "CloseBtn", [this] { ClosePanel(); });
}

void LobbyScene_DailyRewardPanel::OpenPanel(bool isSettingOpen) {
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    m_isSettingOpen = isSettingOpen;
    // The parent is the lobby's holder, so showing and hiding act on it; a panel without a parent
    // switches itself.
    engine::GameObject* owner = Owner();
    (owner->Parent() ? owner->Parent() : owner)->SetActive(true);
    engine::GameObject* grid = m_pDailyRewardGrid.Get();
    if (!grid) return;
    const auto& days = RewardManager::GetInst().m_lDailyRewardDataList;
    const engine::WeakRef<engine::GameObject> row(Part(owner, "Templates/DailyRewardContent"));
    // The loop also ends when AddCopy fails, which keeps a missing template from looping forever.
    while (grid->Children().size() < days.size() && PanelParts::AddCopy(row, grid, 1)) {
    }
    PanelParts::Reposition(grid);
    PlayerManager& player = PlayerManager::GetInst();
    const std::vector<engine::GameObject*> rows = grid->Children();
    // Both bounds are needed, as failed copies can leave fewer rows than days.
    for (std::size_t i = 0; i < days.size() && i < rows.size(); ++i) {
        // At most one row per grant is stamped in.
        const bool isTodayGet = player.m_isGetDailyReward && days[i].m_iDay == player.m_iLastDailyRewardDay;
        // On the next opening the same day takes the plain tick, since it still equals the last
        // rewarded day.
        if (isTodayGet) player.m_isGetDailyReward = false;
        if (auto* content = rows[i]->GetComponent<LobbyScene_DailyRewardContent>()) content->Init(days[i], isTodayGet);
    }
}

void LobbyScene_DailyRewardPanel::ClosePanel() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get() ? m_pLobbyScene.Get() : SceneController::Find<LobbyScene_Controller>();
    // The backdrop goes off before settings are reopened, so this cannot undo what that opening
    // does to it.
    if (lobby && lobby->m_pBlackBG.Get()) lobby->m_pBlackBG->SetActive(false);
    engine::GameObject* owner = Owner();
    (owner->Parent() ? owner->Parent() : owner)->SetActive(false);
    if (lobby && m_isSettingOpen) lobby->OpenHubPanel(LobbyHubPanel::Id::Setting);
}
