#include "battle/LobbyMonsterDefence.h"

#include <string>

#include "battle/LobbyScene_BattleResultPanel.h"
#include "battle/MonsterDefenceGate.h"
#include "battle/MonsterDefencePanel.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "items/HubPanelUnder.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/MonsterDefenceManager.h"
#include "shell/DialogParts.h"
#include "shell/UI_OkCancel.h"

namespace {

LobbyScene_Controller* Driver() { return SceneController::Find<LobbyScene_Controller>(); }

void SetShown(const LobbyScene_Controller::Object& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void LobbyMonsterDefence::Build() { PanelParts::Mount("MonsterDefencePanel", MonsterDefencePanel::kTemplate); }

MonsterDefencePanel* LobbyMonsterDefence::Panel() { return HubPanelUnder<MonsterDefencePanel>(&LobbyScene_Controller::monsterDefencePanel); }

void LobbyMonsterDefence::HideMonsterDefencePanel() {
    if (MonsterDefencePanel* panel = Panel()) return panel->Hide();
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    SetShown(lobby->monsterDefencePanel, false);
    SetShown(lobby->m_pBlackBG, false);
}

void LobbyMonsterDefence::SelectRoomById(std::int32_t id) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->m_pSelectRoom = lobby->GetRoomById(id);
}

void LobbyMonsterDefence::OpenRoomPanel(int state) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenRoomPanel(state);
}

void LobbyMonsterDefence::ShowMonsterDefenceResult(bool isWin) {
    if (LobbyScene_BattleResultPanel* banner = LobbyScene_BattleResultPanel::Find())
        banner->ShowMonsterDefenceResult(isWin);
    else
        engine::Log::Warning("the lobby has no battle result banner");
}

void LobbyMonsterDefence::SetActiveUI(bool active) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->SetActiveUI(active);
}

void LobbyMonsterDefence::SetActiveInGameUI(bool active) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->m_isControllLock = !active;
}

void LobbyMonsterDefence::SetActiveWorkShop(bool active) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->SetActiveWorkShop(active);
}

void LobbyMonsterDefence::SetActiveGateObject(bool active) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->SetActiveGateObject(active);
}

void LobbyMonsterDefence::SetActiveMonsterDefenceGiveUp(bool active) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->SetActiveMonsterDefenceGiveUp(active);
}

void LobbyMonsterDefence::MoveCameraToGate() {
    if (LobbyScene_Controller* lobby = Driver()) lobby->SetCameraPosY(0);
}

void LobbyMonsterDefence::StartRun() {
    if (MonsterDefenceGate* gate = MonsterDefenceGate::Find()) gate->StartRun();
}

void LobbyMonsterDefence::StopRun() {
    if (MonsterDefenceGate* gate = MonsterDefenceGate::Find()) gate->StopRun();
}

void LobbyMonsterDefence::RemoveMonsters() {
    if (MonsterDefenceGate* gate = MonsterDefenceGate::Find()) gate->RemoveMonsters();
}

void LobbyMonsterDefence::OpenMonsterDefenceGiveUp() { MonsterDefenceManager::Instance()->OpenGiveUpPopup(); }

void LobbyMonsterDefence::OpenGiveUpDialog() {
    if (SceneDialogHost* lobby = LobbyDialogs::Driver())
        lobby->OpenOkCancelPanel(DialogParts::Text("MONSTER_DEFENCE_GIVE_UP"), UI_OkCancel::State::MonsterDefenceGiveUp,
                                 true, nullptr);
}

void LobbyMonsterDefence::OpenPanel(Id, const Args&) {
    if (MonsterDefencePanel* panel = Panel())
        panel->Show();
    else
        engine::Log::Warning("the lobby has no monster defence panel");
}

void LobbyMonsterDefence::ClosePanel(Id) { HideMonsterDefencePanel(); }
