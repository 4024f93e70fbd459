#pragma once
// The lobby's battle result banner (layout kTemplate under the lobby's "BattleResultPanel"), shown
// at the end of a raid with its battle-point change and at the end of a monster defence with its
// confirm button: "Desc" (caption), "Result" (the win or lose picture), "PVP" (the battle-point
// arrow, with its "BattlePoint" label) and "MonsterDefence" (with "ConfirmBtn").
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

class LobbyScene_Controller;

class LobbyScene_BattleResultPanel : public engine::Cloneable<LobbyScene_BattleResultPanel> {
public:
    static constexpr std::string_view kTemplate = "ui/BattleResultPanel";
    static void RegisterLayout();
    // The banner of the lobby, or null.
    static LobbyScene_BattleResultPanel* Find();

    // A raid's outcome: the picture, the sound and, when the raid's answer or report carried a
    // battle-point change (PvPManager), the caption "PVP_BATTLE_POINT" with the arrow and the
    // change's size (a change of 0 points up after a win, down after a loss).
    void ShowPvPResult(bool _isWin);
    // A monster defence's outcome: the give-up button hidden, the caption and the confirm button.
    void ShowMonsterDefenceResult(bool _isWin);
    // The confirm button: hidden, and "monsterDefence/exit" with the outcome.
    void OnClick_Confirm();
    void Hide();
    bool IsShown() const;

    engine::WeakRef<LobbyScene_Controller> lobbyScene;
    bool isWin = false;

protected:
    void Awake() override;

private:
    // The banner and its holder shown, the picture and sound of the outcome.
    void ShowOutcome(bool win);
};
