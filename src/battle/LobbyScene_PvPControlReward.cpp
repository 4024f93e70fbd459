// LobbyScene_PvPControl: the reward panel of an ended season and the list of every rank bracket.
#include <string>

#include "battle/LobbyScene_PvPControl.h"
#include "battle/LobbyScene_PvPRewardContent.h"
#include "citizens/SheetWidgets.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "lobby/RewardResultOpener.h"
#include "model/PvPManager.h"
#include "model/RewardManager.h"

using namespace sheetwidgets;

// Shows last season's rank and points with the rewards of that rank's bracket. Without season data
// nothing opens.
void LobbyScene_PvPControl::OpenPvPRewardPanel() {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    engine::GameObject* panel = m_pPvPRewardPanel.Get();
    const auto& season = PvPManager::GetInst().m_pPrevSeasonRankData;
    if (!lobby || !panel || !season) return;
    lobby->OpenPanelAnimation(panel, true);
    ShowPanel(m_pPvPRewardPanel, true);
    Text(panel, "Rank", std::to_string(season->m_iRank));
    Text(panel, "BattlePoint", std::to_string(season->m_iBp));
    engine::GameObject* grid = Part(panel, "RewardGrid");
    PanelParts::Clear(grid);
    // Null when the rank falls in no bracket; the panel then shows "RewardEmpty" over a cleared
    // grid.
    const RewardManager::PvPRankRewardData* bracket = RewardManager::GetInst().GetPvPRewardData(season->m_iRank);
    Show(panel, "RewardEmpty", bracket == nullptr);
    // AddIcons lays the grid out itself, so only the empty case needs its own Reposition.
    if (bracket) LobbyScene_PvPRewardContent::AddIcons(grid, bracket->m_aRewards);
    else PanelParts::Reposition(grid);
}

// Repeats the bracket lookup of OpenPvPRewardPanel, so a panel that showed "RewardEmpty" leads on
// to the PvP panel and one with rewards leads to the reveal.
void LobbyScene_PvPControl::PvPRewardOkBtn() {
    ClosePvPRewardPanel();
    const auto& season = PvPManager::GetInst().m_pPrevSeasonRankData;
    if (!season || !RewardManager::GetInst().GetPvPRewardData(season->m_iRank)) return OpenPvPPanel();
    if (RewardResultOpener* reveal = SceneController::Find<RewardResultOpener>())
        reveal->OpenRewardResultPanel(RewardResultOpener::PanelState::PvPRankReward, RewardResultOpener::BoxType::Default);
    else
        engine::Log::Warning("the lobby has no reward reveal for the season's rewards");
}

// The backdrop belongs to the lobby, not to the panel, so it has to be switched off separately.
void LobbyScene_PvPControl::ClosePvPRewardPanel() {
    ShowPanel(m_pPvPRewardPanel, false);
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get())
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
}

// Rebuilds the whole list at each opening, one row per bracket in table order. It needs neither
// the lobby nor season data.
void LobbyScene_PvPControl::OpenPvPRewardListPanel() {
    engine::GameObject* panel = m_pPvPRewardListPanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    engine::GameObject* grid = Part(panel, "Scroll View/Grid");
    PanelParts::Clear(grid);
    const auto& rows = RewardManager::GetInst().m_lPvPRankRewardDataList;
    // The grid is tested in the loop condition, so a layout without it yields no rows. The index
    // is kept because BracketCaption takes the row's place along with the whole table.
    for (std::size_t i = 0; grid && i < rows.size(); ++i) {
        engine::GameObject* row = engine::UiTemplates::Instantiate(kRewardListContent, grid);
        if (!row) {
            engine::Log::Warning("the rank bracket row did not load");
            break;
        }
        Text(row, "Rank", BracketCaption(i, rows));
        // False means the icon template failed, which would repeat for later brackets, so the list
        // stops here. The rows made so far are still laid out below.
        if (!LobbyScene_PvPRewardContent::AddIcons(Part(row, "Grid"), rows[i].m_aRewards)) break;
    }
    PanelParts::Reposition(grid);
}

void LobbyScene_PvPControl::ClosePvPRewardListPanel() {
    if (engine::GameObject* panel = m_pPvPRewardListPanel.Get()) panel->SetActive(false);
}
