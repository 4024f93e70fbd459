#include "services/LobbyAccountPanelHost.h"

#include "data/SceneController.h"
#include "lobby/LobbyScene_Controller.h"

namespace {

using Hub = LobbyHubPanel::Id;

LobbyScene_Controller* Driver() { return SceneController::Find<LobbyScene_Controller>(); }

}  // namespace

void LobbyAccountPanelHost::OpenSettingPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenHubPanel(Hub::Setting);
}

void LobbyAccountPanelHost::CloseMappingRegistPanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->CloseHubPanel(Hub::MappingRegist);
}

void LobbyAccountPanelHost::ClosePromoCodePanel() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->ClosePromoCodeInputPanel();
}

void LobbyAccountPanelHost::NowFlagSet() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->RefreshHubPanel(Hub::NationSelect);
}
