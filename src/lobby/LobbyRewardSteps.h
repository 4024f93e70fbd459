#pragma once
// The steps that the reward answers of the lobby share (the mailbox, the ads, the events, the
// collections, the battles): the currency labels and the alarm bar's checks, the reward reveal and
// the hub's panels. Each step is skipped while the lobby, its alarms or its reveal is absent.
#include "lobby/LobbyHubPanel.h"
#include "lobby/RewardResultOpener.h"

class LobbyRewardSteps {
public:
    // The gold and ruby labels (LobbyScene_Controller::SetGoodsUI), then the alarm bar's checks of
    // waiting mutants and waiting citizens (a reward may bring new citizens).
    static void RefreshGoodsAndAlarms();
    // A fresh reveal of the parsed rewards.
    static void OpenReveal(RewardResultOpener::PanelState state, RewardResultOpener::BoxType box);
    // The hub's panel closed (by its owner, or its placeholder and the dimmer hidden).
    static void ClosePanel(LobbyHubPanel::Id panel);
    // The hub's panel slid in and opened (by its owner, or its placeholder shown).
    static void OpenPanel(LobbyHubPanel::Id panel);
};
