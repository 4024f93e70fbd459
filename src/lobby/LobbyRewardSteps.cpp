/*
 * Forwards the shared steps of the reward answers to whichever lobby component carries them out.
 * The class holds no state: each call looks its target up afresh and does nothing when the lookup
 * gives null, so an answer may arrive with no lobby present.
 */
#include "lobby/LobbyRewardSteps.h"

#include "data/SceneController.h"
#include "data/Seam.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyScene_Controller.h"

void LobbyRewardSteps::RefreshGoodsAndAlarms() {
    // The two lookups are independent, so the labels are redrawn even when no alarm bar is found,
    // and the other way round.
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->SetGoodsUI();
    if (LobbyAlarmSteps* alarms = Seam::Find<LobbyAlarmSteps>("RefreshGoodsAndAlarms")) {
        alarms->WaitMutationCheck();
        alarms->WaitCitizenCheck();
    }
}

void LobbyRewardSteps::OpenReveal(RewardResultOpener::PanelState state, RewardResultOpener::BoxType box) {
    if (RewardResultOpener* reveal = Seam::Find<RewardResultOpener>("OpenRewardResultPanel"))
        reveal->OpenRewardResultPanel(state, box);
}

void LobbyRewardSteps::ClosePanel(LobbyHubPanel::Id panel) {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->CloseHubPanel(panel);
}

void LobbyRewardSteps::OpenPanel(LobbyHubPanel::Id panel) {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->OpenHubPanel(panel);
}
