#pragma once
// What a monster-defence game asks of the lobby it runs in, found on "SceneController" (the battle
// module's lobby part implements it); while none is there those steps are skipped.
#include <string>

class MonsterDefenceLobby {
public:
    virtual ~MonsterDefenceLobby() = default;
    // LobbyScene_Controller::SetActiveUI, SetActiveInGameUI, SetActiveWorkShop, SetActiveGateObject
    // and SetActiveMonsterDefenceGiveUp.
    virtual void SetActiveUI(bool active) = 0;
    virtual void SetActiveInGameUI(bool active) = 0;
    virtual void SetActiveWorkShop(bool active) = 0;
    virtual void SetActiveGateObject(bool active) = 0;
    virtual void SetActiveMonsterDefenceGiveUp(bool active) = 0;
    // The camera to y 0 over 0.25 s.
    virtual void MoveCameraToGate() = 0;
    // MonsterDefencePanel::Hide.
    virtual void HideMonsterDefencePanel() = 0;
    // The run on the gate floor: started, stopped where it is, its monsters removed.
    virtual void StartRun() = 0;
    virtual void StopRun() = 0;
    virtual void RemoveMonsters() = 0;
    // The OK/Cancel dialog of "MONSTER_DEFENCE_GIVE_UP" in state MonsterDefenceGiveUp, caution look.
    virtual void OpenGiveUpDialog() = 0;
};
