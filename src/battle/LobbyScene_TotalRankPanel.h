#pragma once
// The lobby's leaderboard view (layout kTemplate under the lobby's "TotalRankPanel"): one of the four
// boards, its top rows from PlayerManager::m_lTopRankList under "BackGround/Scroll View/Grid" (a
// medal background for ranks 1 to 3, else bg_1 and bg_2 in turn), the player's own row under
// "BackGround/MyRank/Grid" or "BackGround/MyRank/NoneMyRankBack" without a score, the board chooser
// "BackGround/FilterTypeListPanel" and the game service's own screen.
//
// Row template "Obj/TotalRank/RankInfoContent": "Rank", "Name", "Value", "Nation", "Sprite" and a
// touchable widget on the row.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

class LobbyScene_TotalRankPanel : public engine::Cloneable<LobbyScene_TotalRankPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/TotalRankPanel";
    static constexpr int kBoards = 4;
    static void RegisterLayout();

    // "Leaderboard_<board>" and the game service's id of it (empty when unmapped).
    static std::string BoardName(int board);
    static std::string BoardId(int board);
    // The board (1 to 4) of a game-service id, or 0.
    static int BoardOf(std::string_view leaderBoardId);
    // The caption key of "NowFilterType" and the text of "RankTypeLabel" of a board; empty outside 1 to 4.
    static std::string FilterKey(int board);
    static std::string ValueCaption(int board);

    void OpenPanel(const std::string& leaderBoardId);
    void SelectRankTypeBtn();
    void LeaderBoarBtn();
    void ClosePanel();
    bool IsShown() const;

    engine::WeakRef<engine::GameObject> m_pTopRankGrid, m_pMyRankGrid, m_pRankInfoContent;
    std::string m_strLeaderBoardId;

protected:
    void Awake() override;

private:
    engine::GameObject* Holder() const;
    engine::GameObject* MakeRow(engine::GameObject* grid, int rank, const std::string& name, int value, int nation,
                                const std::string& background) const;
};
