/*
 * Has the run driver make its shop, then opens the shop component found on that copy at the same
 * tab and state. Outside a run nothing happens.
 */
#include "items/PlaySceneMarketHost.h"

#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "explore/PlayScene_Controller.h"
#include "items/LobbyScene_MarketPanel.h"

void PlaySceneMarketHost::OpenMarketPanel(PanelTap tap, PanelState state) {
    PlayScene_Controller* run = SceneController::Find<PlayScene_Controller>();
    if (!run) return;
    run->OpenMarketPanel(static_cast<int>(tap), static_cast<int>(state));
    // Read only after the driver's call, which is what sets the copy; without one there is nothing
    // to open.
    const engine::GameObject* copy = run->m_pMarketPanel.Get();
    if (!copy) return;
    if (auto* shop = copy->GetComponent<LobbyScene_MarketPanel>())
        shop->OpenPanel(tap, state);
    else
        engine::Log::Warning("the run's \"MarketListBack\" holds no shop");
}
