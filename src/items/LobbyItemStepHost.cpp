/*
 * Carries out the steps that item and shop answers ask of the lobby by passing them to the scene's
 * controller, its panel hub or the alarm steps. The controller is looked up again on each call and
 * no pointer is kept, so a step that needs it does nothing while the scene has none. The three
 * workshop steps share one helper and differ only in the state number they hand to the hub.
 */
#include "items/LobbyItemStepHost.h"

#include <algorithm>

#include "data/SceneController.h"
#include "data/Seam.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/WorkshopSteps.h"

namespace {

using Hub = LobbyHubPanel::Id;

void Workshop(int step) {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        lobby->RefreshHubPanel(Hub::Workshop, {.state = step});
}

}  // namespace

LobbyScene_Controller* LobbyItemStepHost::Driver() { return SceneController::Find<LobbyScene_Controller>(); }

// Lifts a negative state to 0 before the cast, as a hub owner may answer -1 when it has no state
// to give: -1 becomes 0, 2 stays 2. No lobby and no owner also give 0, so a caller can't tell
// these cases apart.
LobbyItemStepHost::InventoryState LobbyItemStepHost::InventoryPanelState() const {
    const LobbyScene_Controller* lobby = Driver();
    const LobbyHubPanel* inventory = lobby ? lobby->HubOwner(Hub::ItemList) : nullptr;
    return static_cast<InventoryState>(inventory ? std::max(0, inventory->PanelState(Hub::ItemList)) : 0);
}

void LobbyItemStepHost::OpenDecomposeItemList(bool isFirst, bool isTopUp) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenDecomposeItemList(isFirst, isTopUp);
}

void LobbyItemStepHost::UpdateInventoryPanel(bool isTopUp) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->RefreshHubPanel(Hub::ItemList, {.flag = isTopUp});
}

void LobbyItemStepHost::ShowUpgradeResultUI() { Workshop(workshopsteps::kUpgradeResult); }
void LobbyItemStepHost::RemoveAllMaterialsForGradeUp() { Workshop(workshopsteps::kGradeUpMaterials); }
void LobbyItemStepHost::ShowGradeUpEffect() { Workshop(workshopsteps::kGradeUpEffect); }

void LobbyItemStepHost::CloseMapSelectPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->CloseHubPanel(Hub::MapSelect);
}

void LobbyItemStepHost::CloseMarketPanel(bool toNone) {
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    // Must come before the close: the opener has to be None by the time the shop closes, or it
    // would return to the panel it was opened from.
    if (toNone) lobby->RefreshHubPanel(Hub::Market, {.state = 0});
    lobby->CloseMarketPanel();
}

void LobbyItemStepHost::CheckSpecialProduct() {
    Seam::Call<LobbyAlarmSteps>("CheckSpecialProduct", [](LobbyAlarmSteps& s) { s.CheckSpecialProduct(); });
}

void LobbyItemStepHost::LobbySceneStepCheck() {
    Seam::Call<LobbyAlarmSteps>("LobbySceneStepCheck", [](LobbyAlarmSteps& s) { s.LobbySceneStepCheck(); });
}
