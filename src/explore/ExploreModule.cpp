/*
 * Connects exploration to the game's registries: dialog confirmations, request answers, the run
 * scene's parts, the lobby's parts and the missiles. Actions that need the run driver look it up
 * when they fire instead of holding a pointer, so they can be registered before a run exists.
 * Answers go through AnswerRoutes, where a parser updates the model and scene handlers report
 * success or failure to the run.
 */
#include "explore/ExploreModule.h"

#include <memory>

#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTemplates.h"
#include "explore/LobbyExploreRequests.h"
#include "explore/LobbyExploreStepHost.h"
#include "explore/MapCreator.h"
#include "explore/PlaySceneAnswers.h"
#include "explore/PlaySceneHost.h"
#include "explore/PlayScene_Controller.h"
#include "explore/PlaySceneStagePopulation.h"
#include "explore/PlayScene_WebRequest.h"
#include "explore/SplatterSystem.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "shell/AdManager.h"
#include "shell/AnswerRoutes.h"
#include "shell/DialogActions.h"
#include "shell/UI_OkCancel.h"

namespace {

using State = UI_OkCancel::State;

// An action on the run's driver, when the run is the scene.
DialogActions::Action OnRun(void (*act)(PlaySceneHost&)) {
    // The action is a plain function pointer, so only lambdas without captures fit; what they need
    // comes from the driver passed in. When no run is present the confirmation does nothing.
    return [act](const DialogActions::Data&) {
        if (PlaySceneHost* run = SceneController::Find<PlaySceneHost>()) act(*run);
    };
}

using Play = PlaySceneAnswers;
using Request = AnswerRoutes::Request;

// Only a true "isDropout" (true, or a number other than 0) drops the run; false is a normal exit.
bool IsDropout(const Request& r) {
    // The flag may arrive as a boolean or as a number, so both readings are tried: true passes the
    // first, 1 passes the second, and false or 0 passes neither. A missing flag counts as a normal
    // exit.
    const platform::JsonMap ret = TovikJson::JsonRead::MapOf(AnswerRoutes::Ret(r));
    if (!ret.Contains("isDropout")) return false;
    return TovikJson::JsonRead::Bool(ret, "isDropout").value_or(false) ||
           TovikJson::JsonRead::Int(ret, "isDropout").value_or(0) != 0;
}

void RegisterConfirmations() {
    // The explorer's serial and the stage id are read when the dialog is confirmed, not when it is
    // registered, so they belong to the run of that moment.
    DialogActions::Register(State::Revival, {.ok = OnRun([](PlaySceneHost& run) {
                                                 PlayScene_WebRequest::ExploreResurrection(run.ExplorerSerial(),
                                                                                           run.NowStageId());
                                             })});
    // The run ends without revival: home at once, or through an interstitial ad when one is ready
    // and no skip applies. Cancel goes back to the game-over handling.
    DialogActions::Register(State::Dead, {.ok = OnRun([](PlaySceneHost& run) {
                                              // Runs ahead of the branch, so the gains are cleared
                                              // whether the run goes straight to the lobby or to
                                              // the ad first.
                                              run.ClearRunGains();
                                              if (PlayScene_Controller::SkipsInterstitial()) {
                                                  run.GoToLobbyScene();
                                                  return;
                                              }
                                              AdManager::Instance()->PlayAd(AdManager::State::Interstitial,
                                                          std::make_shared<TovikJson::JsonObjectCollection>(
                                                              platform::JsonText("dead")));
                                          }),
                                          .cancel = OnRun([](PlaySceneHost& run) { run.GameOver(0); })});
    // The ad box touched in a run stopped time and the explorer; Cancel lets both go on.
    DialogActions::Register(State::AdBox, {.ok = [](const auto&) { AdManager::Instance()->PlayAd(AdManager::State::AdBox); },
                                           .cancel = [](const auto&) {
                                               // The time scale is global, so it is reset even when
                                               // no run is found; only the explorer's speed needs
                                               // the driver.
                                               engine::Time::SetTimeScale(1);
                                               if (PlaySceneHost* run = SceneController::Find<PlaySceneHost>())
                                                   run->RestoreExplorerSpeed();
                                           }});
}

void RegisterAnswers() {
    // A dropped run's answer carries nothing to parse.
    AnswerRoutes::Add(
        "explore/exit",
        [](Request& r) {
            // The parser and the scene handler below both ask IsDropout about the same answer, so
            // they agree on whether the run was dropped. If only one of them tested it, the model
            // could take in an exit that the scene treats as a dropout, or the reverse.
            if (!IsDropout(r)) CharacterManager::GetInst().ParseExploreExit(AnswerRoutes::Ret(r), r.m_dData);
        },
        AnswerRoutes::OnScene<Play>([](Play& play, Request& r) { play.ExploreExitComplete(IsDropout(r)); }),
        AnswerRoutes::OnSceneFail(&Play::ExploreExitFail));
    // The null parser means that no model is updated on this route; the result goes straight to
    // the scene's handlers.
    AnswerRoutes::Add("explore/resurrection", nullptr, AnswerRoutes::OnScene(&Play::ExploreResurrectionComplete),
                      AnswerRoutes::OnSceneFail(&Play::ExploreResurrectionFail));
    // The run's handlers of paths the lobby handles too (the shop's in the items module, after
    // these): one scene is present at a time.
    AnswerRoutes::Add("lobby/buyMarketSale", nullptr, AnswerRoutes::OnScene<Play>([](Play& play, Request& r) {
                          // The id is read from the data kept with the request, with 0 when it is
                          // missing. For an in-app purchase only the presence of "inAppPaidObj"
                          // counts here, not its content.
                          play.MarketBuyComplete(TovikJson::JsonRead::Int(r.m_dData, "id").value_or(0),
                                                 r.m_dData.Contains("inAppPaidObj"));
                      }),
                      AnswerRoutes::OnSceneFail<Play>([](Play& play, Request& r, std::int32_t failType) {
                          // The whole request data is passed on, so the failure handler can tell
                          // which purchase failed.
                          play.MarketBuyFail(failType, r.m_dData);
                      }));
    AnswerRoutes::Add("user/updateTutorialProcType", nullptr, AnswerRoutes::OnScene(&Play::ClearTutorialComplete),
                      AnswerRoutes::OnSceneFail(&Play::ClearTutorialFail));
}

}  // namespace

// The lobby's answers and the missiles are registered from here too but defined in files of their
// own, so a new group needs its call added to this list.
void ExploreModule::Register() {
    MapCreator::RegisterTemplateType();
    RegisterConfirmations();
    RegisterAnswers();
    PlayScene_Controller::RegisterScene();
    PlayScene_Controller::RegisterPopulationTypes();
    PlayScene_Controller::SetStageMapMaker(&PlayScene_Controller::DefaultStageMap);
    SceneParts::RegisterComponent<PlaySceneStagePopulation>(PlayScene_Controller::kSceneName, "the stage population");
    PlayScene_Controller::RegisterFieldParts();
    SplatterSystem::Register();
    RegisterLobbyAnswers();
    RegisterLobbyParts();
    RegisterMissiles();
}

void ExploreModule::RegisterLobbyParts() {
    // Comes before the part below, which instantiates the panel by its template name when the
    // lobby is put together.
    LobbyScene_MapSelectPanel::RegisterLayout();
    SceneParts::RegisterComponent<LobbyExploreRequests>(LobbyScene_Controller::kSceneName, "the explore requests");
    SceneParts::RegisterComponent<LobbyExploreStepHost>(LobbyScene_Controller::kSceneName, "the explore steps");
    // The map selection panel fills the lobby's placeholder "MapSelectPanel".
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the map selection panel", [] {
        // The path is matched by object names, so renaming the UI root, the basic panel or the
        // placeholder breaks the lookup. The lobby then goes on without the map selection and only
        // a warning is logged.
        engine::GameObject* holder = engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/MapSelectPanel");
        if (!holder) {
            engine::Log::Warning("the lobby has no \"MapSelectPanel\" for the map selection");
            return;
        }
        // The panel becomes a child of the placeholder and takes kObjectName in place of the name
        // it was created with. If the template gives no object, the placeholder stays as it was.
        if (engine::GameObject* panel = engine::UiTemplates::Instantiate(LobbyScene_MapSelectPanel::kTemplate, holder))
            panel->SetName(LobbyScene_MapSelectPanel::kObjectName);
    });
}
