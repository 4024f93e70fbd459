#pragma once
// The hub's side of the endless tower (a scene part of "LobbyScene", added by BattleModule): the
// floor panel, the ranking and the clear-record card under the lobby's "InfinityShelterPanel",
// "InfinityPvPPanel" and "InfinityClearUserPanel", their opens and closes (LobbyHubPanel; no
// arguments), and the card shown when the tower-search ad has been watched.
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class InfinityClearUserPanel;
class InfinityShelterPanel;
class InfinityShelterPvPPanel;

class LobbyTowerPanels : public engine::Cloneable<LobbyTowerPanels>, public LobbyHubPanel {
public:
    // The layouts' component types, the scene part and the ad's grant.
    static void Register();
    static void Build();

    // The lobby's panels, or null.
    static InfinityShelterPanel* Floors();
    static InfinityShelterPvPPanel* Ranking();
    static InfinityClearUserPanel* Card();
    static void OpenCard();
    static void ShowRanking();
    static void HideRanking();

    bool OwnsPanel(Id panel) const override;
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;
};
