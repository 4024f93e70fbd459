#pragma once
// The steps of the lobby's own sequences, alarms and figures that the floor answers start: the
// figures' state and slot walks, the gold and level-up sweeps, the alarm bar's checks, the guide
// cursors, the touch rule and the production countdown. Until they exist, LobbyCallRecorder
// stands in and records each call.
#include <cstdint>
#include <vector>

class LobbyScene_CharacterUnit;
class LobbyScene_Room;

class LobbySceneSteps {
public:
    virtual ~LobbySceneSteps() = default;

    // The figure's icons and face from its citizen.
    virtual void UpdateState(LobbyScene_CharacterUnit& figure) = 0;
    // Its random-event flag cleared and the icon hidden, when set.
    virtual void ClearRandomEvent(LobbyScene_CharacterUnit& figure) = 0;
    virtual void CitizenSlotEntryMove(LobbyScene_CharacterUnit& figure) = 0;
    virtual void CitizenSlotExitMove(LobbyScene_CharacterUnit& figure) = 0;
    virtual void MutationSlotDelete(LobbyScene_CharacterUnit& figure) = 0;

    // The serials of the figures in their slots whose level-up icon shows, in figure order.
    virtual std::vector<std::int32_t> GetLevelUpCharacters() = 0;
    virtual void CharacterOneLevelUp(std::int32_t srl) = 0;
    virtual void ShelterLevelUpRoomCheck() = 0;
    virtual void ShelterCreateGoldRoomCheck() = 0;

    virtual void CitizenTouchAbleUpdate() = 0;
    virtual void CreateTimeCheck() = 0;

    // Guide cursors: off a floor view; on and off an alarm of the alarm bar (shown or not).
    virtual void GuideFocusOff(LobbyScene_Room& room) = 0;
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
};
