#pragma once
// The steps of the lobby built apart from the driver: the monster defence's give-up. The battle
// module's lobby part (LobbyMonsterDefence) implements it on "SceneController"; the driver calls it
// through Seam. The alarm bar, the popup queue, the special offer and the wishes are
// LobbyAlarmSteps; the figures' slot walks and the gold and level-up sweeps are the driver's own.

class LobbySceneSteps {
public:
    virtual ~LobbySceneSteps() = default;

    // The back key and the give-up button during a monster-defence game: its give-up confirmation.
    virtual void OpenMonsterDefenceGiveUp() = 0;
};
