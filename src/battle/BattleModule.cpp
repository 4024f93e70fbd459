#include "battle/BattleModule.h"

#include "battle/MonsterDefenceHost.h"
#include "data/SceneController.h"
#include "engine/Time.h"
#include "shell/DialogActions.h"
#include "shell/UI_OkCancel.h"

void BattleModule::Register() {
    using State = UI_OkCancel::State;
    DialogActions::Register(State::GateCharacterInput, {.ok = [](const auto&) {
                                MonsterDefenceHost* lobby = SceneController::Find<MonsterDefenceHost>();
                                if (!lobby) return;
                                lobby->HideMonsterDefencePanel();
                                lobby->SelectRoomById(MonsterDefenceHost::kGateFloorId);
                                lobby->OpenRoomPanel(MonsterDefenceHost::kRoomGate);
                            }});
    // The defence ran at its own time scale; both buttons end that, and OK counts it a loss.
    DialogActions::Register(State::MonsterDefenceGiveUp, {.ok = [](const auto&) {
                                                              engine::Time::SetTimeScale(1);
                                                              if (auto* lobby = SceneController::Find<MonsterDefenceHost>())
                                                                  lobby->ShowMonsterDefenceResult(false);
                                                          },
                                                          .cancel = [](const auto&) { engine::Time::SetTimeScale(1); }});
}
