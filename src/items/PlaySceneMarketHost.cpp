#include "items/PlaySceneMarketHost.h"

#include "data/SceneController.h"
#include "explore/PlayScene_Controller.h"

void PlaySceneMarketHost::OpenMarketPanel(PanelTap tap, PanelState state) {
    if (PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>())
        run->OpenMarketPanel(static_cast<int>(tap), static_cast<int>(state));
}
