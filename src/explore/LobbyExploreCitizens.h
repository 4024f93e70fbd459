#pragma once
// What the exploration answers ask of the citizen sheet and the citizen list (src/citizens): the
// component that builds the list implements it on "SceneController"; while none does, the
// handlers skip these calls.
#include <cstdint>

class LobbyExploreCitizens {
public:
    virtual ~LobbyExploreCitizens() = default;
    // The sheet shows the chosen prepare buffs going and then loads the run.
    virtual void MinusPrepareBuff() = 0;
    virtual void CloseCitizenInfoPanelAtOnce() = 0;
    virtual void RemoveCitizenListCell(std::int32_t srl) = 0;
    // LobbyScene_CitizenListPanel::SetPanelState: the state recorded, nothing redrawn.
    virtual void SetCitizenListPanelState(std::int32_t state) = 0;
};
