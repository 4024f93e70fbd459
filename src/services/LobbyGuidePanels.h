#pragma once
// The hub's side of the guide list, the guide pages and the login calendar (a scene part of
// "LobbyScene", added by ServicesModule): their layouts under the lobby's "GuideListPanel",
// "GuidePanel" and "DailyRewardPanel", and their opens and closes (LobbyHubPanel: the list's and
// the page's state in args.state, the page's guide id in args.id, the calendar's isSettingOpen in
// args.flag).
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"

class LobbyScene_DailyRewardPanel;
class LobbyScene_GuideListPanel;
class LobbyScene_GuidePanel;

class LobbyGuidePanels : public engine::Cloneable<LobbyGuidePanels>, public LobbyHubPanel {
public:
    // The layouts' component types and the scene part.
    static void Register();
    static void Build();

    // The lobby's panels, or null.
    static LobbyScene_GuideListPanel* GuideList();
    static LobbyScene_GuidePanel* Guide();
    static LobbyScene_DailyRewardPanel* DailyReward();

    bool OwnsPanel(Id panel) const override { return panel == Id::GuideList || panel == Id::Guide || panel == Id::DailyReward; }
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;
    int PanelState(Id panel) const override;
};
