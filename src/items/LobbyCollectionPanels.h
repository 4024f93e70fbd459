#pragma once
// The hub's side of the collection book, the collection events and the citizen-collection rewards
// (a scene part of "LobbyScene", added by ItemsModule): their layouts under the lobby's
// "CollectionPanel", "CollectionEventPanel" and "CollectionRewardPanel", and their opens, closes
// and refreshes (LobbyHubPanel; no arguments).
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class CollectionEventPanel;
class CollectionRewardPanel;
class LobbyScene_CollectionPanel;

class LobbyCollectionPanels : public engine::Cloneable<LobbyCollectionPanels>, public LobbyHubPanel {
public:
    // The layouts' component types and the scene part.
    static void Register();
    static void Build();

    // The lobby's panels, or null.
    static LobbyScene_CollectionPanel* Book();
    static CollectionEventPanel* Events();
    static CollectionRewardPanel* Rewards();

    bool OwnsPanel(Id panel) const override;
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;
    void Refresh(Id panel, const Args& args) override;
};
