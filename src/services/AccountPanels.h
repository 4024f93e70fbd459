#pragma once
// The account panels the account answers redraw (settings, ID registration, promo code, nation
// flags): LobbyAccountPanelHost implements it on the lobby's "SceneController"; the answers call it
// through Seam.
class AccountPanels {
public:
    virtual ~AccountPanels() = default;
    virtual void OpenSettingPanel() = 0;
    virtual void CloseMappingRegistPanel() = 0;
    virtual void ClosePromoCodePanel() = 0;
    // LobbyScene_FlagSelectPanel::NowFlagSet: the player's flag as it is now.
    virtual void NowFlagSet() = 0;
};
