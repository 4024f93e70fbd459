#pragma once
// The steps of the lobby's alarms built apart from the driver (the figures' slot walks and the
// gold and level-up sweeps are the driver's own): the alarm bar's checks and guide cursors on
// alarms, and what the driver's start-up and tick run of the alarms, the popup queue, the random
// event, the special offer, the wishes and the monster defence. The component that builds them
// implements it on "SceneController" (found with SceneController::Find); until then they are
// skipped.
#include <cstdint>

class LobbySceneSteps {
public:
    virtual ~LobbySceneSteps() = default;

    // Guide cursors on and off an alarm of the alarm bar (shown or not).
    virtual bool HasAlarm(std::int32_t alarm) = 0;
    virtual void GuideFocusOnAlarm(std::int32_t alarm) = 0;
    virtual void GuideFocusOffAlarm(std::int32_t alarm) = 0;

    // The alarm bar's checks.
    virtual void NextMapUnlockCheck() = 0;
    virtual void WaitMutationCheck() = 0;
    virtual void WaitCitizenCheck() = 0;
    virtual void CompleteCureCheck() = 0;
    virtual void CompleteCreateCheck() = 0;
    virtual void LevelUpCharacterCheck() = 0;

    // ---- What the driver's start-up and one-second tick run (nothing by default) ----
    // The alarm bar's start.
    virtual void InitAlarms() {}
    // The popup queue from m_iLobbySceneStep on.
    virtual void LobbySceneStepCheck() {}
    virtual void RandomEventCheck() {}
    virtual void CitizenHpCheck() {}
    // The special offer: chosen at start-up, counted down by the tick.
    virtual void CheckSpecialProduct() {}
    virtual void SpecialProductCheck() {}
    // New wishes, by the tick outside the tutorial.
    virtual void DesireTimeCheck() {}
    // The back key during a monster-defence game: its give-up confirmation.
    virtual void OpenMonsterDefenceGiveUp() {}
};
