#pragma once
// What the lobby's driver asks of the raid controller (LobbyScene_PvPControl) on the lobby's world
// object "PvPController" when the scene starts; nothing is asked while none is there.
#include <string_view>

class LobbyBattleField {
public:
    static constexpr std::string_view kObjectName = "PvPController";

    virtual ~LobbyBattleField() = default;
    // Its part of the scene: outside the own view it hides the lobby's menus, shows the attacker's
    // and defender's names and makes a figure for each battle unit carried in.
    virtual void BattleCreation() = 0;
    // The back key: closes whichever of its target, raid and result panels are open; true when it
    // closed one.
    virtual bool CloseAllPanel() { return false; }
};
