#pragma once
// Opening the shop at a tab: in the lobby LobbyItemPanelHost, in the run its driver, on
// "SceneController", implement it
// (OpenMarketPanel, the shop made from the UI resource "MarketListBack").
class MarketOpener {
public:
    // LobbyScene_MarketPanel::PanelTap and LobbyScene_MarketPanel::PanelState.
    enum class PanelTap {
        SpecialShop = -1,
        Default = 0,
        Package = 1,
        Gacha = 2,
        Ruby = 3,
        Gold = 4,
        Fuel = 5,
        ETC = 6,
        ArmorKit = 7,
        RobotKit = 8,
    };
    enum class PanelState { None = 0, CitizenList = 1, CitizenInfo = 2, WorkShop = 3 };

    virtual ~MarketOpener() = default;
    virtual void OpenMarketPanel(PanelTap tap, PanelState state) = 0;
};
