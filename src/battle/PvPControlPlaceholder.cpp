/*
 * Forwards the PvP panel calls to the lobby controller's hub panels, once Build has put the
 * component on the scene's controller object.
 */
#include "battle/PvPControlPlaceholder.h"

#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "lobby/LobbyScene_Controller.h"

namespace {

using Hub = LobbyHubPanel::Id;

// Looked up afresh on each call rather than stored; when no lobby controller is found, the three
// panel methods do nothing.
LobbyScene_Controller* Driver() { return SceneController::Find<LobbyScene_Controller>(); }

}  // namespace

void PvPControlPlaceholder::Build() {
    engine::GameObject* control = engine::GameObject::Find(kObjectName);
    if (!control) return engine::Log::Warning("the lobby has no \"PvPController\" for the PvP panels");
    control->AddComponent<PvPControlPlaceholder>();
}

void PvPControlPlaceholder::OpenPvPPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(Hub::PvP);
}

void PvPControlPlaceholder::ClosePvPPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->CloseHubPanel(Hub::PvP);
}

void PvPControlPlaceholder::OpenPvPRewardPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(Hub::PvPReward);
}
