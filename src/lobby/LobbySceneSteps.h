#pragma once
// The steps of the lobby's own sequences, alarms and figures that the floor answers start: the
// figures' slot walks, the gold and level-up sweeps, the alarm bar's checks, the guide cursors,
// the touch rule and the production countdown. The component that builds them implements it on
// "SceneController" (found with SceneController::Find); until then the floor answers skip them.
#include <cstdint>

class LobbyScene_CharacterUnit;
class LobbyScene_Room;

class LobbySceneSteps {
public:
    virtual ~LobbySceneSteps() = default;

    virtual void CitizenSlotEntryMove(LobbyScene_CharacterUnit& figure) = 0;
    virtual void CitizenSlotExitMove(LobbyScene_CharacterUnit& figure) = 0;
    virtual void MutationSlotDelete(LobbyScene_CharacterUnit& figure) = 0;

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
