#pragma once
// The mutant list's part of the lobby (a scene part of CitizensModule): its layout under the
// lobby's "MutationListPanel", the hub's side of the panel, and the room panel's work-slot rows:
// the cure view's rows become LobbyScene_MutationListContent, the other rooms'
// LobbyScene_CitizenSlotContent.
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class LobbyScene_MutationListPanel;

class LobbyMutationList : public engine::Cloneable<LobbyMutationList>, public LobbyHubPanel {
public:
    static void Build();
    // The lobby's panel, or null.
    static LobbyScene_MutationListPanel* Panel();

    bool OwnsPanel(Id panel) const override { return panel == Id::MutationList; }
    // args.state the panel state, args.flag isInit.
    void OpenPanel(Id, const Args& args) override;
    void ClosePanel(Id) override;
    int PanelState(Id) const override;
};
