#pragma once
// The banish point panel's part of the lobby (a scene part of CitizensModule): its layout under the
// lobby's "BanishPointPanel", the hub's side of the panel (opened in a state, closed, the points
// not taken from the lobby's start: the gauge runs from 0 at the first opening of a lobby scene)
// and the banishment answers' opener (BanishPointOpener).
#include "citizens/BanishPointOpener.h"
#include "citizens/LobbyScene_BanishPointPanel.h"
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class LobbyBanishPoint : public engine::Cloneable<LobbyBanishPoint>, public LobbyHubPanel, public BanishPointOpener {
public:
    static void Build();
    // The lobby's panel, or null.
    static LobbyScene_BanishPointPanel* Panel();

    bool OwnsPanel(Id panel) const override { return panel == Id::BanishPoint; }
    void OpenPanel(Id, const Args& args) override;
    void ClosePanel(Id) override;
    int PanelState(Id) const override;

    // The hub's opener: the slide-in with the dimmer, then the panel in that state.
    void OpenBanishPointPanel(State state) override;
    static LobbyScene_BanishPointPanel::PanelState PanelStateOf(State state);
};
