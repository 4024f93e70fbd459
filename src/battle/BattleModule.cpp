/*
 * Fills the shared registries with the battle modes' scene parts, dialog actions, ad rewards and
 * answer handlers. Nothing is fought or shown here: the lambdas run later, when a button is
 * pressed, an ad is watched, an answer arrives or a scene is built. For that reason they look up
 * their scene object at call time and do nothing to it when it is gone. For an answer, a parser
 * first hands the data to a model manager, and a scene handler then reports through its bool
 * result whether a receiver was there.
 */
#include "battle/BattleModule.h"

#include <functional>

#include "battle/InvasionSceneAnswers.h"
#include "battle/InvasionScene_Controller.h"
#include "battle/LobbyBattleRequests.h"
#include "battle/LobbyMonsterDefence.h"
#include "battle/LobbyTotalRank.h"
#include "battle/LobbyTowerPanels.h"
#include "battle/LobbyScene_BattleResultPanel.h"
#include "battle/LobbyScene_PvPControl.h"
#include "battle/LobbyScene_PvPRewardContent.h"
#include "battle/MonsterDefenceGate.h"
#include "battle/MonsterDefenceHost.h"
#include "battle/MonsterDefencePanel.h"
#include "battle/PvPControlAnswers.h"
#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "lobby/LobbyAdRewards.h"
#include "lobby/LobbyFloorAnswers.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/InvasionManager.h"
#include "model/PvPManager.h"
#include "shell/AnswerRoutes.h"
#include "shell/DialogActions.h"
#include "shell/UI_OkCancel.h"

namespace {

using Request = AnswerRoutes::Request;

PvPManager& PvP() { return PvPManager::GetInst(); }

// The PvP controller, while the lobby is the scene.
PvPControlAnswers* PvPControl() {
    // The lobby check comes before the search by name, so an object of that name in another scene
    // is not taken for the lobby's controller. Null means either no lobby, no such object or no
    // component on it.
    if (!SceneController::Find<LobbyFloorAnswers>()) return nullptr;
    const engine::GameObject* object = engine::GameObject::Find(PvPControlAnswers::kObjectName);
    return object ? object->GetComponent<PvPControlAnswers>() : nullptr;
}

// Wraps a call on the controller as a success handler. The controller is searched when the answer
// arrives, not at registration, as it may not exist yet or may have been rebuilt since. The
// handler returns false when there is none, for example when the player left the lobby while the
// request was running.
AnswerRoutes::Success OnPvP(std::function<void(PvPControlAnswers&)> call) {
    return [call = std::move(call)](Request&) {
        PvPControlAnswers* pvp = PvPControl();
        if (pvp) call(*pvp);
        return pvp != nullptr;
    };
}

void RegisterConfirmations() {
    using State = UI_OkCancel::State;
    DialogActions::Register(State::GateCharacterInput, {.ok = [](const auto&) {
                                // Looked up at the press. Without a host in the current scene the
                                // confirmation has no effect.
                                MonsterDefenceHost* lobby = SceneController::Find<MonsterDefenceHost>();
                                if (!lobby) return;
                                // The defence panel is closed before the gate's floor is selected
                                // and its room panel opened, so the two panels are not left over
                                // each other.
                                lobby->HideMonsterDefencePanel();
                                lobby->SelectRoomById(MonsterDefenceHost::kGateFloorId);
                                lobby->OpenRoomPanel(MonsterDefenceHost::kRoomGate);
                            }});
    // The defence ran at its own time scale; both buttons end that, and OK counts it a loss.
    DialogActions::Register(State::MonsterDefenceGiveUp, {.ok = [](const auto&) {
                                                              // The time scale is reset before the lookup, so the
                                                              // game returns to normal speed even when no host is
                                                              // found to show the result.
                                                              engine::Time::SetTimeScale(1);
                                                              if (auto* lobby = SceneController::Find<MonsterDefenceHost>())
                                                                  lobby->ShowMonsterDefenceResult(false);
                                                          },
                                                          .cancel = [](const auto&) { engine::Time::SetTimeScale(1); }});
}

void RegisterAnswers() {
    using Invasion = InvasionSceneAnswers;
    AnswerRoutes::SetFlags("occupation/captureEnd", AnswerRoutes::kKeepsCurrencies);
    // The parser gets the request's own data beside the answer, so what was sent with the request
    // can be used in reading the result.
    AnswerRoutes::Add(
        "occupation/captureEnd",
        [](Request& r) { InvasionManager::GetInst().ParseOccupationEndData(AnswerRoutes::Ret(r), r.m_dData); },
        AnswerRoutes::OnScene(&Invasion::InvasionEndComplete),
                      AnswerRoutes::OnSceneFail(&Invasion::InvasionEndFail));
    AnswerRoutes::Add(
        "pvp/match", [](Request& r) { PvP().ParsePvPMatchingData(AnswerRoutes::Ret(r)); },
        OnPvP([](PvPControlAnswers& pvp) { pvp.PvPMatchingComplete(); }),
        [](Request&, std::int32_t failType) {
            // Written out instead of using OnPvP because the failure handler also has to pass on
            // the failure type. The result has the same meaning: false when no controller received
            // it.
            PvPControlAnswers* pvp = PvPControl();
            if (pvp) pvp->PvPMatchingFail(failType);
            return pvp != nullptr;
        });
    AnswerRoutes::Add(
        "pvp/battleStart", [](Request& r) { PvP().ParsePvPAttackData(AnswerRoutes::Ret(r)); },
        OnPvP([](PvPControlAnswers& pvp) { pvp.PvPAttackComplete(); }), nullptr);
    // m_isWin is read inside the handler, at the time of the answer. Reading it at registration
    // would fix the value from before the battle.
    AnswerRoutes::Add(
        "pvp/battleEnd", [](Request& r) { PvP().ParsePvPBattleEnd(AnswerRoutes::Ret(r), true); },
        OnPvP([](PvPControlAnswers& pvp) { pvp.PvPBattleEndComplete(PvP().m_isWin); }), nullptr);
}

}  // namespace

// Every registration of the battle modes starts from here, so a new panel, component or answer
// route has to be added to this list to take part. The lobby's parts are tied to its scene name
// and are built by their callbacks, not by this call.
void BattleModule::Register() {
    InvasionScene_Controller::RegisterScene();
    RegisterConfirmations();
    // A monster-defence search once today's searches are spent.
    LobbyAdRewards::Register(AdManager::State::MonsterDefenceSearch,
                             [](const AdManager::Data&) { LobbyBattleRequests::MonsterDefenceStart(true); });
    // The opponent of a search paid with an ad, once the ad is watched.
    LobbyAdRewards::Register(AdManager::State::Match, [](const AdManager::Data&) {
        // The control may be gone by the time the ad ends, in which case the callback is dropped.
        if (LobbyScene_PvPControl* pvp = LobbyScene_PvPControl::Find()) pvp->MatchCallBack();
    });
    RegisterAnswers();
    RegisterLobbyAnswers();
    LobbyScene_BattleResultPanel::RegisterLayout();
    LobbyScene_PvPRewardContent::RegisterLayout();
    LobbyTowerPanels::Register();
    LobbyTotalRank::Register();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the PvP control and the battle result", [] {
        LobbyScene_PvPControl::Build();
        PanelParts::Mount("BattleResultPanel", LobbyScene_BattleResultPanel::kTemplate);
    });
    MonsterDefencePanel::RegisterLayout();
    SceneParts::RegisterComponent<LobbyMonsterDefence>(LobbyScene_Controller::kSceneName, "the monster defence");
    SceneParts::RegisterComponent<MonsterDefenceGate>(LobbyScene_Controller::kSceneName, "the monster defence's gate");
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the monster defence panel", &LobbyMonsterDefence::Build);
    SceneParts::RegisterComponent<LobbyBattleRequests>(LobbyScene_Controller::kSceneName, "the battle answers");
}
