#pragma once
// The monster defence's part of the lobby (added to its "SceneController" by BattleModule): what
// the defence confirmations ask of the lobby (MonsterDefenceHost), on the driver's panel objects,
// selection and room panel; what the game asks of the lobby (MonsterDefenceLobby); and the
// driver's give-up step (LobbySceneSteps). The result panel is a placeholder until the defence is
// built.
#include <cstdint>

#include "battle/MonsterDefenceHost.h"
#include "engine/core/Component.h"
#include "lobby/LobbySceneSteps.h"
#include "model/MonsterDefenceLobby.h"

class LobbyMonsterDefence : public engine::Cloneable<LobbyMonsterDefence>,
                            public MonsterDefenceHost,
                            public MonsterDefenceLobby,
                            public LobbySceneSteps {
public:
    void HideMonsterDefencePanel() override;
    void SelectRoomById(std::int32_t id) override;
    void OpenRoomPanel(int state) override;
    void ShowMonsterDefenceResult(bool isWin) override;

    // ---- MonsterDefenceLobby ----
    // The lobby's touch control: locked (the driver reads no touch) while the game runs.
    void SetActiveInGameUI(bool active) override;
    // The driver's: on the first gate floor by room type.
    void SetActiveGateObject(bool active) override;
    // On the lobby driver's dialogs.
    void OpenGiveUpDialog() override;

    // ---- LobbySceneSteps ----
    // MonsterDefenceManager::OpenGiveUpPopup: the game paused and the give-up asked.
    void OpenMonsterDefenceGiveUp() override;
};
