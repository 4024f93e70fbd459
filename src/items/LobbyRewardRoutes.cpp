/*
 * Hands the follow-up requests of a finished reveal over to the lobby. Build attaches one
 * component to the scene driver and registers it with the RewardResultScene on that object, which
 * can then call the overrides. The component keeps no state: the lobby controller is looked up
 * anew for a request, and when it isn't found the request is dropped without a message.
 */
#include "items/LobbyRewardRoutes.h"

#include "data/SceneController.h"
#include "data/Seam.h"
#include "engine/core/Log.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "items/RewardResultScene.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PvPControlPanels.h"

namespace {

using Hub = LobbyHubPanel::Id;

}  // namespace

void LobbyRewardRoutes::Build() {
    engine::GameObject* driver = SceneController::Driver();
    // The reveal component must already sit on the driver when this runs. Without it only the
    // warning is logged, and no routes component is added.
    RewardResultScene* scene = driver ? driver->GetComponent<RewardResultScene>() : nullptr;
    if (!scene) return engine::Log::Warning("reward reveal: the lobby has no reveal to route");
    scene->SetRoutes(driver->AddComponent<LobbyRewardRoutes>());
}

LobbyScene_Controller* LobbyRewardRoutes::Driver() { return SceneController::Find<LobbyScene_Controller>(); }

void LobbyRewardRoutes::OpenStorageListPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenStorageListPanel();
}

void LobbyRewardRoutes::LobbySceneStepCheck() {
    Seam::Call<LobbyAlarmSteps>("LobbySceneStepCheck", [](LobbyAlarmSteps& s) { s.LobbySceneStepCheck(); });
}

void LobbyRewardRoutes::OpenPvPPanel() {
    if (PvPControlPanels* pvp = PvPControlPanels::Find("OpenPvPPanel")) pvp->OpenPvPPanel();
}

void LobbyRewardRoutes::OpenMapSelectPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenMapSelectPanel();
}

void LobbyRewardRoutes::OpenBanishPointPanel(int state) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(Hub::BanishPoint, {.state = state});
}

void LobbyRewardRoutes::OpenChallengeRewardPanel() {
    // The order matters: the map selection opens first, and the theme id is then read from that
    // panel's current selection. If no map selection panel can be found afterwards, the challenge
    // rewards stay closed.
    OpenMapSelectPanel();
    if (LobbyScene_MapSelectPanel* panel = LobbyExploreRequests::MapSelectPanel())
        panel->OpenChallengeRewardPanel(panel->m_iSelectThemaId);
}

void LobbyRewardRoutes::OpenMissionPanel(bool isMission) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(Hub::Mission, {.flag = isMission});
}

void LobbyRewardRoutes::ShowCollectionEventPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->ShowHubPanel(Hub::CollectionEvent);
}

void LobbyRewardRoutes::ShowCollectionRewardPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->ShowHubPanel(Hub::CollectionReward);
}

void LobbyRewardRoutes::OpenWorkshopPanel(bool isFirst) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(Hub::Workshop, {.flag = isFirst});
}
