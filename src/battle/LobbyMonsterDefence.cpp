/*
 * Forwards what the monster defence asks of the lobby to the lobby driver, the result banner or
 * the dialog host. The target is looked up anew on each call and no pointer is kept, so a call
 * made while the lobby is not there does nothing, or logs a warning in the banner's case.
 */
#include "battle/LobbyMonsterDefence.h"

#include <string>

#include "battle/LobbyScene_BattleResultPanel.h"
#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/MonsterDefenceManager.h"
#include "shell/DialogParts.h"
#include "shell/UI_OkCancel.h"

namespace {

LobbyScene_Controller* Driver() { return SceneController::Find<LobbyScene_Controller>(); }

void SetShown(const LobbyScene_Controller::Object& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void LobbyMonsterDefence::HideMonsterDefencePanel() {
    LobbyScene_Controller* lobby = Driver();
    if (!lobby) return;
    SetShown(lobby->monsterDefencePanel, false);
    SetShown(lobby->m_pBlackBG, false);
}

void LobbyMonsterDefence::SelectRoomById(std::int32_t id) {
    // The driver's selection is replaced by whatever the lookup returns for the id, so a room
    // panel that depends on the selection has to be opened after this.
    if (LobbyScene_Controller* lobby = Driver()) lobby->m_pSelectRoom = lobby->GetRoomById(id);
}

void LobbyMonsterDefence::OpenRoomPanel(int state) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->OpenRoomPanel(state);
}

void LobbyMonsterDefence::ShowMonsterDefenceResult(bool isWin) {
    // The banner takes over from here: it keeps the result, and its confirm button sends the exit
    // request.
    if (LobbyScene_BattleResultPanel* banner = LobbyScene_BattleResultPanel::Find())
        banner->ShowMonsterDefenceResult(isWin);
    else
        engine::Log::Warning("the lobby has no battle result banner");
}

// Only the lock: the blocker panel stays as it is.
void LobbyMonsterDefence::SetActiveInGameUI(bool active) {
    // The flag is the inverse of the argument: false locks the touch control, true frees it.
    if (LobbyScene_Controller* lobby = Driver()) lobby->m_isControllLock = !active;
}

void LobbyMonsterDefence::SetActiveGateObject(bool active) {
    if (LobbyScene_Controller* lobby = Driver()) lobby->SetActiveGateObject(active);
}

void LobbyMonsterDefence::OpenMonsterDefenceGiveUp() { MonsterDefenceManager::Instance()->OpenGiveUpPopup(); }

void LobbyMonsterDefence::OpenGiveUpDialog() {
    // This is the dialog host, not the lobby controller that the file's own Driver() finds. The
    // state passed along marks the dialog as the give-up question.
    if (SceneDialogHost* lobby = LobbyDialogs::Driver())
        lobby->OpenOkCancelPanel(DialogParts::Text("MONSTER_DEFENCE_GIVE_UP"), UI_OkCancel::State::MonsterDefenceGiveUp,
                                 true, nullptr);
}
