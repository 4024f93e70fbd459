#pragma once
// What the citizens' confirmations ask of the lobby's citizen sheet beyond the selection;
// LobbyCitizenSheet, which CitizensModule adds to the lobby's "SceneController", implements it.
class CitizenSheetHost {
public:
    virtual ~CitizenSheetHost() = default;
    // LobbyScene_CitizenInfoPanel::CloseLevelUp: hides the sheet's level-up box.
    virtual void CloseLevelUp() = 0;
};
