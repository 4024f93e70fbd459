#pragma once
// The loot panel's part of the lobby (a scene part of ItemsModule): its layout under the lobby's
// "ExploreReturnPanel" and the hub's side of it (LobbyHubPanel: args.flag isTopUp, args.type the
// panel's Type, args.state its PanelState).
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class LobbyScene_ExploreReturnPanel;

class LobbyExploreReturn : public engine::Cloneable<LobbyExploreReturn>, public LobbyHubPanel {
public:
    static void Build();
    // The lobby's loot panel, or null.
    static LobbyScene_ExploreReturnPanel* Panel();

    bool OwnsPanel(Id panel) const override { return panel == Id::ExploreReturn; }
    void OpenPanel(Id, const Args& args) override;
    void ClosePanel(Id) override;
    int PanelState(Id) const override;
};
