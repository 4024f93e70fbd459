#include "explore/ExploreModule.h"

#include <memory>

#include "data/SceneController.h"
#include "data/json/JsonObjectCollection.h"
#include "engine/Time.h"
#include "explore/PlaySceneHost.h"
#include "explore/PlayScene_WebRequest.h"
#include "model/PlayerManager.h"
#include "shell/AdManager.h"
#include "shell/DialogActions.h"
#include "shell/UI_OkCancel.h"

namespace {

using State = UI_OkCancel::State;

// An action on the run's driver, when the run is the scene.
DialogActions::Action OnRun(void (*act)(PlaySceneHost&)) {
    return [act](const DialogActions::Data&) {
        if (PlaySceneHost* run = SceneController::Find<PlaySceneHost>()) act(*run);
    };
}

}  // namespace

void ExploreModule::Register() {
    DialogActions::Register(State::Revival, {.ok = OnRun([](PlaySceneHost& run) {
                                                 PlayScene_WebRequest::ExploreResurrection(run.ExplorerSerial(),
                                                                                           run.NowStageId());
                                             })});
    // The run ends without revival: home at once, or through an interstitial ad when one is ready
    // and no skip applies. Cancel goes back to the game-over handling.
    DialogActions::Register(State::Dead, {.ok = OnRun([](PlaySceneHost& run) {
                                              run.ClearRunGains();
                                              const PlayerManager& player = PlayerManager::GetInst();
                                              AdManager* ads = AdManager::Instance();
                                              if (player.m_isSkipAdFoward || !ads->isReadyInterstitial() ||
                                                  player.m_skipAdCount != 0) {
                                                  run.GoToLobbyScene();
                                                  return;
                                              }
                                              ads->PlayAd(AdManager::State::Interstitial,
                                                          std::make_shared<TovikJson::JsonObjectCollection>(
                                                              platform::JsonText("dead")));
                                          }),
                                          .cancel = OnRun([](PlaySceneHost& run) { run.GameOver(0); })});
    // The ad box touched in a run stopped time and the explorer; Cancel lets both go on.
    DialogActions::Register(State::AdBox, {.ok = [](const auto&) { AdManager::Instance()->PlayAd(AdManager::State::AdBox); },
                                           .cancel = [](const auto&) {
                                               engine::Time::SetTimeScale(1);
                                               if (PlaySceneHost* run = SceneController::Find<PlaySceneHost>())
                                                   run->RestoreExplorerSpeed();
                                           }});
}
