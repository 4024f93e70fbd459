#pragma once
// The banish point panel's opener (LobbyScene_Controller::OpenBanishPointPanel), asked for by the
// banishment answers; the component that builds the panel implements it on "SceneController".
// While none does, the answers log the state they would open it in.
class BanishPointOpener {
public:
    // LobbyScene_BanishPointPanel::PanelState.
    enum class State { Menu = 0, InsideCitizenList = 1, waitCitizenList = 2, ChangeCitizenInfo = 3 };
    virtual ~BanishPointOpener() = default;
    virtual void OpenBanishPointPanel(State state) = 0;
};
