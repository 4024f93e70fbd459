#pragma once
// One entry of the leaderboard view's board chooser: a tap loads its board unless that board is on show.
#include <string>

#include "engine/core/Component.h"

class LobbyScene_TotalRankTypeContent : public engine::Cloneable<LobbyScene_TotalRankTypeContent> {
public:
    enum class Type { BestCreateGold = 1, BestBattlePoint = 2, Ap = 3, Dp = 4 };

    // The game service's id of the type's board; empty outside 1 to 4.
    static std::string LeaderBoardIdOf(Type type);
    void OnClick();

    Type m_eTotalRankType = Type::BestCreateGold;

protected:
    void Awake() override;
};
