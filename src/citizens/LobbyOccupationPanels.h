#pragma once
// The occupation panels' part of the lobby (on its "SceneController", added by CitizensModule;
// their layouts under the lobby's panel objects): the hub's side of the area list, the area
// details and the roster (LobbyHubPanel).
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class LobbyOccupationPanels : public engine::Cloneable<LobbyOccupationPanels>, public LobbyHubPanel {
public:
    // The layout types and the scene part.
    static void Register();
    // Adds the part and the panels' layouts to the lobby scene (a scene part).
    static void Build();

    // ---- LobbyHubPanel ----
    bool OwnsPanel(Id panel) const override;
    // OccupationCitizenList: the roster's state (args.state).
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;
    int PanelState(Id panel) const override;
};
