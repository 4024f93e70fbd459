#pragma once
// The PvP panels of the lobby's PvP control (LobbyScene_PvPControl, on the world object
// "PvPController", beside PvPControlAnswers), as the weekly-rank answer and the reward reveal's
// close open them. The battle module puts its implementation there.
#include <string_view>

class PvPControlPanels {
public:
    static constexpr std::string_view kObjectName = "PvPController";

    virtual ~PvPControlPanels() = default;
    virtual void OpenPvPPanel() = 0;
    virtual void ClosePvPPanel() = 0;
    // The panel of the rewards of a season that has ended (PvPManager m_pPrevSeasonRankData).
    virtual void OpenPvPRewardPanel() = 0;

    // The one on "PvPController"; null, reported as an unbound seam, when none is there.
    static PvPControlPanels* Find(std::string_view call);
};
