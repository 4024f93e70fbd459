#pragma once
// The steps of the lobby built apart from the driver: the monster defence's give-up. The
// component that builds them implements it on "SceneController" (found with
// SceneController::Find); until then they are skipped. The alarm bar, the popup queue, the special
// offer and the wishes are LobbyAlarmSteps; the figures' slot walks and the gold and level-up
// sweeps are the driver's own.

class LobbySceneSteps {
public:
    virtual ~LobbySceneSteps() = default;

    // ---- What the driver runs (nothing by default) ----
    // The back key during a monster-defence game: its give-up confirmation.
    virtual void OpenMonsterDefenceGiveUp() {}
};
