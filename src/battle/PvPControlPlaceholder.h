#pragma once
// The PvP control's panels until LobbyScene_PvPControl is built, on the lobby's "PvPController"
// (a scene part of BattleModule): the hub's placeholders of the PvP panel and of the finished
// season's rewards.
#include "engine/core/Component.h"
#include "lobby/PvPControlPanels.h"

class PvPControlPlaceholder : public engine::Cloneable<PvPControlPlaceholder>, public PvPControlPanels {
public:
    // Puts one on the scene's "PvPController" (a warning when there is none).
    static void Build();

    void OpenPvPPanel() override;
    void ClosePvPPanel() override;
    void OpenPvPRewardPanel() override;
};
