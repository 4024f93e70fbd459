#pragma once
// What a monster-defence game asks of the lobby it runs in, found on "SceneController" (the battle
// module's lobby part implements it); while none is there those steps are skipped.
#include <string>

class MonsterDefenceLobby {
public:
    virtual ~MonsterDefenceLobby() = default;
    // LobbyScene_Controller::SetActiveInGameUI and SetActiveGateObject.
    virtual void SetActiveInGameUI(bool active) = 0;
    virtual void SetActiveGateObject(bool active) = 0;
    // The OK/Cancel dialog of "MONSTER_DEFENCE_GIVE_UP" in state MonsterDefenceGiveUp, caution look.
    virtual void OpenGiveUpDialog() = 0;
};
