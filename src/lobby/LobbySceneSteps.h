#pragma once
// The steps of the lobby's own sequences and figures built apart from the driver: the figures'
// slot walks, the gold and level-up sweeps and the monster defence's give-up. The component that
// builds them implements it on "SceneController" (found with SceneController::Find); until then
// they are skipped. The alarm bar, the popup queue, the special offer and the wishes are
// LobbyAlarmSteps.
#include <cstdint>

class LobbyScene_CharacterUnit;

class LobbySceneSteps {
public:
    virtual ~LobbySceneSteps() = default;

    virtual void CitizenSlotEntryMove(LobbyScene_CharacterUnit& figure) = 0;
    virtual void CitizenSlotExitMove(LobbyScene_CharacterUnit& figure) = 0;
    virtual void MutationSlotDelete(LobbyScene_CharacterUnit& figure) = 0;

    virtual void CharacterOneLevelUp(std::int32_t srl) = 0;
    virtual void ShelterLevelUpRoomCheck() = 0;
    virtual void ShelterCreateGoldRoomCheck() = 0;

    // ---- What the driver runs (nothing by default) ----
    // The back key during a monster-defence game: its give-up confirmation.
    virtual void OpenMonsterDefenceGiveUp() {}
};
