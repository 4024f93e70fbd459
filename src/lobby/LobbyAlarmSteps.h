#pragma once
// The alarm bar's checks and guide cursors, and what the driver's start-up and one-second tick run
// of the alarms, the popup queue, the random event, the HP check, the special offer and the
// wishes. LobbyScene_Alarm implements it on "SceneController" (found with SceneController::Find);
// a stand-in put there in its place takes the calls instead.
#include <cstdint>

class LobbyAlarmSteps {
public:
    virtual ~LobbyAlarmSteps() = default;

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

    // ---- What the driver's start-up and one-second tick run ----
    // The alarm bar's start.
    virtual void InitAlarms() = 0;
    // The popup queue from m_iLobbySceneStep on.
    virtual void LobbySceneStepCheck() = 0;
    virtual void RandomEventCheck() = 0;
    virtual void CitizenHpCheck() = 0;
    // The special offer: chosen at start-up, counted down by the tick.
    virtual void CheckSpecialProduct() = 0;
    virtual void SpecialProductCheck() = 0;
    // New wishes, by the tick outside the tutorial.
    virtual void DesireTimeCheck() = 0;
};
