#pragma once
// The shop's part of the lobby (added to its "SceneController" by ItemsModule): the hub's owner of
// the shop (LobbyHubPanel, args.state the tab, args.type the panel state), which makes a fresh copy
// of "MarketListBack" under the driver's "MarketBackPanel" at each opening, slides it in from
// local y -750 to -50 over the back panel's "BlackBack" and keeps it as the driver's
// m_pMarketPanel until its close; and the offer wall's shop links (TapJoyManager::ShopHost).
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"
#include "model/TapJoyManager.h"

class LobbyScene_MarketPanel;

class LobbyMarketHost : public engine::Cloneable<LobbyMarketHost>, public LobbyHubPanel, public TapJoyManager::ShopHost {
public:
    // The lobby's open shop, or null.
    static LobbyScene_MarketPanel* Panel();

    // ---- LobbyHubPanel ----
    bool OwnsPanel(Id panel) const override { return panel == Id::Market; }
    void OpenPanel(Id, const Args& args) override;
    void ClosePanel(Id) override;
    int PanelState(Id) const override;
    // The open shop's opener set without opening it (args.state the panel state): an answer that
    // closes the shop without returning hands it None first.
    void Refresh(Id, const Args& args) override;

    // ---- TapJoyManager::ShopHost ----
    void OpenShopFromLink(int panelTap) override;
};
