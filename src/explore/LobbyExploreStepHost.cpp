/*
 * Forwards the steps that the exploration answers ask for to the lobby's controller and its
 * alarms. Each call looks its target up through SceneController and does nothing when there is
 * none, so no pointer is kept between calls.
 */
#include "explore/LobbyExploreStepHost.h"

#include "data/SceneController.h"
#include "lobby/LobbyScene_Alarm.h"
#include "lobby/LobbyScene_Controller.h"

namespace {

LobbyScene_Controller* Driver() { return SceneController::Find<LobbyScene_Controller>(); }
LobbyScene_Alarm* Alarms() { return SceneController::Find<LobbyScene_Alarm>(); }

}  // namespace

void LobbyExploreStepHost::OpenItemRecipeGetPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(LobbyHubPanel::Id::ItemRecipeGet);
}

void LobbyExploreStepHost::CitizenHpCheck() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->CitizenHpCheck();
}

void LobbyExploreStepHost::AutoExploreAlarmCheck() {
    // The alarm component has its own names for these checks; this one is AutoExploreCheck.
    if (LobbyScene_Alarm* alarms = Alarms()) alarms->AutoExploreCheck();
}

void LobbyExploreStepHost::ExploreWaitAlarmCheck() {
    if (LobbyScene_Alarm* alarms = Alarms()) alarms->ExploreWaitCharacterCheck();
}
