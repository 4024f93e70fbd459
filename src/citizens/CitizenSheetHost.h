#pragma once
// What the citizens' confirmations ask of the lobby's citizen sheet beyond the selection;
// LobbyScene_Controller on "SceneController" implements it.
class CitizenSheetHost {
public:
    virtual ~CitizenSheetHost() = default;
    // LobbyScene_CitizenInfoPanel::CloseLevelUp: hides the sheet's level-up box.
    virtual void CloseLevelUp() = 0;
};
