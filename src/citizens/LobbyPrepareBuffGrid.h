#pragma once
// The prepare buff rows of the citizen sheet's run-preparation area (its child "Grid"), as the
// answer of an ad-paid prepare buff redraws them. The citizen sheet's part (LobbyCitizenSheet)
// implements it on the lobby's "SceneController".
class LobbyPrepareBuffGrid {
public:
    virtual ~LobbyPrepareBuffGrid() = default;
    // Every row's count again: "X " and the count, the row's ad marker shown at 0.
    virtual void RefreshPrepareBuffCounts() = 0;
};
