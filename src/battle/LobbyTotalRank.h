#pragma once
// The hub's side of the leaderboards (a scene part of "LobbyScene", added by BattleModule): the
// leaderboard view under the lobby's "TotalRankPanel" (the hub's TotalRank, with the board in the
// arguments' id), and the boards of the game-services stand-in kept by the game server: a board's
// scores are loaded with "leaderBoard/getTopRank" {"board", "count", "score", "metadata"} (the
// player's best on it, as the stand-in holds it), and the players listed become profiles the
// stand-in knows. Outside the lobby a board loads as invalid.
#include <string>

#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"
#include "platform/GameServices.h"
#include "platform/JsonMap.h"

class LobbyScene_TotalRankPanel;

class LobbyTotalRank : public engine::Cloneable<LobbyTotalRank>, public LobbyHubPanel {
public:
    static constexpr const char* kPath = "leaderBoard/getTopRank";

    // The layouts' component types, the scene part, the answer's routes and the stand-in's boards.
    static void Register();
    static void Build();
    static LobbyScene_TotalRankPanel* Panel();

    // The stand-in's board source.
    static void LoadBoard(const std::string& leaderBoardId, int count, const platform::GameServices::Score* own,
                          platform::GameServices::BoardAnswer done);
    // The answer's "ret" as the stand-in's list and profiles; invalid when malformed.
    static platform::GameServices::ScoreList ReadScores(const platform::JsonMap& ret,
                                                        std::vector<platform::GameServices::Profile>& profiles);

    bool OwnsPanel(Id panel) const override { return panel == Id::TotalRank; }
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;

private:
    void Answer(const platform::GameServices::ScoreList& list, const std::vector<platform::GameServices::Profile>& profiles);
    platform::GameServices::BoardAnswer m_pending;
};
