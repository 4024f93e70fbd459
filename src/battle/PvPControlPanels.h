#pragma once
// The PvP panels of the lobby's PvP controller (LobbyScene_PvPControl, on the object
// "PvPController", beside PvPControlAnswers), as the weekly-rank answer opens them. Until the
// controller implements it, those steps are skipped with a log line.
class PvPControlPanels {
public:
    virtual ~PvPControlPanels() = default;
    virtual void OpenPvPPanel() = 0;
    virtual void ClosePvPPanel() = 0;
    // The panel of the rewards of a season that has ended (PvPManager m_pPrevSeasonRankData).
    virtual void OpenPvPRewardPanel() = 0;
};
