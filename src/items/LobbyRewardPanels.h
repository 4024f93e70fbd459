#pragma once
// The hub's side of the mailbox, the reward box prompt, the factory's product and the reward list
// (a scene part of "LobbyScene", added by ItemsModule): their layouts under the lobby's
// "StorageListPanel", "BoxRewardInfoPanel", "ProductItemResultPanel" and "RewardCheckPanel", and
// their opens, closes and back steps (LobbyHubPanel: the prompt's state in args.state, the
// product's item id in args.id; the reward list opened by the hub is the run's clear list, its
// previews are shown on the panel itself).
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class LobbyScene_BoxRewardInfoPanel;
class LobbyScene_ProductItemResultPanel;
class LobbyScene_StoragePanel;
class RewardCheckPanel;

class LobbyRewardPanels : public engine::Cloneable<LobbyRewardPanels>, public LobbyHubPanel {
public:
    // The layouts' component types and the scene part.
    static void Register();
    static void Build();

    // The lobby's panels, or null.
    static LobbyScene_StoragePanel* Storage();
    static LobbyScene_BoxRewardInfoPanel* BoxRewardInfo();
    static LobbyScene_ProductItemResultPanel* ProductItemResult();
    static RewardCheckPanel* RewardCheck();

    bool OwnsPanel(Id panel) const override;
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;
    void BackKey(Id panel) override;
    int PanelState(Id panel) const override;
};
