#pragma once
// The lobby's account panels as the account answers redraw them (AccountPanels, added to the
// lobby's "SceneController" by ServicesModule): the promotion code's input is the lobby's own; the
// settings, the ID registration and the nation flags go through the panel hub, which shows its
// placeholders until their parts own those panels.
#include "engine/core/Component.h"
#include "services/AccountPanels.h"

class LobbyAccountPanelHost : public engine::Cloneable<LobbyAccountPanelHost>, public AccountPanels {
public:
    void OpenSettingPanel() override;
    void CloseMappingRegistPanel() override;
    // The lobby's promotion code input closes (and the settings open again).
    void ClosePromoCodePanel() override;
    // The nation flag panel redrawn with the player's flag.
    void NowFlagSet() override;
};
