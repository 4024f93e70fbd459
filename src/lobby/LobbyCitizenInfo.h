#pragma once
// What the lobby's driver asks of the citizen sheet (LobbyScene_CitizenInfoPanel, src/citizens);
// the component that shows it implements this on "SceneController". While none does, the driver
// shows the sheet's placeholder.
class LobbyCitizenInfo {
public:
    virtual ~LobbyCitizenInfo() = default;
    // OpenPanel of the sheet for m_pSelectCharacter in that state (LobbyScene_CitizenInfoPanel::PanelState).
    virtual void OpenCitizenInfo(int state) = 0;
    // The sheet's state (GetPanelState).
    virtual int CitizenInfoState() const = 0;
    // ClosePanel: hidden, then the panel its state returns to.
    virtual void CloseCitizenInfo() = 0;
    // OnlyClosePanel: hidden, nothing opened.
    virtual void CloseOnlyCitizenInfo() = 0;
    // The back key while the sheet is shown: its popups first, then the sheet; false when hidden.
    virtual bool CitizenInfoBackKey() = 0;
};
