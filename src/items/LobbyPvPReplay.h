#pragma once
// What the mailbox asks of the raid controller (LobbyScene_PvPControl, src/battle) on the lobby's
// world object "PvPController": the replay of a raid report mailed to the defender.
#include "platform/JsonMap.h"

class LobbyPvPReplay {
public:
    virtual ~LobbyPvPReplay() = default;
    // The report as the post holds it ("randomSeed", "isWin", "striker", "strikerName", "enemy").
    virtual void PvPReplayByPostMsg(const platform::JsonMap& report) = 0;
};
