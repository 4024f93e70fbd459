/*
 * Makes one entry of the board chooser open its leaderboard through the lobby. Awake wires the
 * button to OnClick, which looks up the entry's id and compares it with the panel's current one.
 */
#include "battle/LobbyScene_TotalRankTypeContent.h"

#include "battle/LobbyScene_TotalRankPanel.h"
#include "battle/LobbyTotalRank.h"
#include "data/SceneController.h"
#include "engine/ui/UiButton.h"
#include "lobby/LobbyScene_Controller.h"

std::string LobbyScene_TotalRankTypeContent::LeaderBoardIdOf(Type type) {
    // The type's number is used directly as the board number.
    return LobbyScene_TotalRankPanel::BoardId(static_cast<int>(type));
}

void LobbyScene_TotalRankTypeContent::OnClick() {
    const std::string id = LeaderBoardIdOf(m_eTotalRankType);
    const LobbyScene_TotalRankPanel* panel = LobbyTotalRank::Panel();
    // Clicking the board already on show does nothing.
    if (!panel || id == panel->m_strLeaderBoardId) return;
    if (auto* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->ShowLeaderBoardRank(static_cast<int>(m_eTotalRankType));
}

void LobbyScene_TotalRankTypeContent::Awake() {
    if (auto* button = Owner()->GetComponent<engine::UiButton>()) button->SetOnClick([this] { OnClick(); });
}
