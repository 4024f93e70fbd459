/*
 * Shows the win or lose banner of the lobby for PvP raids and for monster defence. Both ways share
 * one routine for the holder, the sound and the result picture, and differ in the child objects
 * they switch on. For monster defence the result is also kept until the confirm button is clicked,
 * which hides the banner and sends the exit request with it.
 */
#include "battle/LobbyScene_BattleResultPanel.h"

#include <cstdlib>
#include <string>

#include "battle/LobbyBattleRequests.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/PvPManager.h"
#include "shell/SoundManager.h"

using namespace sheetwidgets;

void LobbyScene_BattleResultPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_BattleResultPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_BattleResultPanel>();
    });
}

LobbyScene_BattleResultPanel* LobbyScene_BattleResultPanel::Find() {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* holder = lobby ? lobby->battleResultPanel.Get() : nullptr;
    // The search includes inactive objects, which it must, since Hide leaves both the banner and
    // its holder switched off.
    return holder ? holder->GetComponentInChildren<LobbyScene_BattleResultPanel>(true) : nullptr;
}

void LobbyScene_BattleResultPanel::Awake() { OnClick(Owner(), "MonsterDefence/ConfirmBtn", [this] { OnClick_Confirm(); }); }

bool LobbyScene_BattleResultPanel::IsShown() const { return Owner()->ActiveInHierarchy(); }

void LobbyScene_BattleResultPanel::ShowOutcome(bool win) {
    // The holder is switched on as well, because an active child under an inactive parent stays
    // invisible.
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(true);
    Owner()->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(win ? "win" : "lose");
    Sprite(Owner(), "Result", win ? "lobby_pvp_result_win" : "lobby_pvp_result_lose");
}

void LobbyScene_BattleResultPanel::ShowPvPResult(bool _isWin) {
    engine::GameObject* root = Owner();
    ShowOutcome(_isWin);
    // Everything optional is hidden first, so nothing remains from an earlier result and a raid
    // without a point change shows the bare outcome. That also hides the confirm button, which
    // lies under "MonsterDefence".
    Show(root, "PVP", false);
    Show(root, "MonsterDefence", false);
    Show(root, "Desc", false);
    const PvPManager& pvp = PvPManager::GetInst();
    if (!pvp.m_isResultDeltaBP) return;
    Show(root, "Desc", true);
    Text(root, "Desc", LanguageManager::GetInst().GetText("PVP_BATTLE_POINT"));
    Show(root, "PVP", true);
    const std::int32_t change = pvp.m_iResultDeltaBP;
    // The number is shown without its sign, the arrow carries the direction: -12 gives "12" with
    // the down arrow. Widening before taking the absolute value keeps the lowest 32-bit value from
    // overflowing.
    Text(root, "PVP/BattlePoint", std::to_string(std::llabs(static_cast<long long>(change))));
    // A change of 0 has no direction of its own, so the battle's result decides: up after a win,
    // down after a loss.
    const bool up = change > 0 || (change == 0 && _isWin);
    Sprite(root, "PVP", up ? "lobby_pvp_arrorw_up" : "lobby_pvp_arrorw_down");
}

void LobbyScene_BattleResultPanel::ShowMonsterDefenceResult(bool _isWin) {
    engine::GameObject* root = Owner();
    // The driver is looked up when no reference is held yet and then kept for later results.
    // Without one the give-up button is left alone and the banner still shows.
    if (!lobbyScene) lobbyScene = SceneController::Find<LobbyScene_Controller>();
    if (LobbyScene_Controller* lobby = lobbyScene.Get()) lobby->SetActiveMonsterDefenceGiveUp(false);
    Show(root, "PVP", false);
    Show(root, "MonsterDefence", true);
    Show(root, "Desc", true);
    Text(root, "Desc", LanguageManager::GetInst().GetText(_isWin ? "MONSTER_DEFENCE_SUCCESS" : "MONSTER_DEFENCE_FAIL"));
    ShowOutcome(_isWin);
    // Kept for OnClick_Confirm, which gets no argument and may run much later. ShowPvPResult
    // leaves it untouched.
    isWin = _isWin;
}

void LobbyScene_BattleResultPanel::OnClick_Confirm() {
    // Hiding only switches objects off, so isWin still holds the result for the request below.
    Hide();
    LobbyBattleRequests::MonsterDefenceExit(isWin);
}

void LobbyScene_BattleResultPanel::Hide() {
    Owner()->SetActive(false);
    if (engine::GameObject* holder = Owner()->Parent()) holder->SetActive(false);
}
