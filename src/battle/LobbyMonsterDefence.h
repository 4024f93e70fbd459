#pragma once
// The monster defence's part of the lobby (added to its "SceneController" by BattleModule): what
// the defence confirmations ask of the lobby (MonsterDefenceHost), on the driver's panel objects,
// selection and room panel; what the game asks of the lobby (MonsterDefenceLobby: the driver's
// menus, touch lock, workshop, gate figures, give-up button and camera, and the run on the gate
// floor, MonsterDefenceGate); the driver's give-up step (LobbySceneSteps); and the hub's
// monster-defence panel (LobbyHubPanel: MonsterDefencePanel under "MonsterDefencePanel").
#include <cstdint>

#include "battle/MonsterDefenceHost.h"
#include "engine/core/Component.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbySceneSteps.h"
#include "model/MonsterDefenceLobby.h"

class MonsterDefencePanel;

class LobbyMonsterDefence : public engine::Cloneable<LobbyMonsterDefence>,
                            public MonsterDefenceHost,
                            public MonsterDefenceLobby,
                            public LobbySceneSteps,
                            public LobbyHubPanel {
public:
    // The panel's layout under the lobby's "MonsterDefencePanel" (a scene part).
    static void Build();
    static MonsterDefencePanel* Panel();

    void HideMonsterDefencePanel() override;
    void SelectRoomById(std::int32_t id) override;
    void OpenRoomPanel(int state) override;
    void ShowMonsterDefenceResult(bool isWin) override;

    // ---- MonsterDefenceLobby ----
    void SetActiveUI(bool active) override;
    // The lobby's touch control: locked (the driver reads no touch) while the game runs; the
    // blocker panel stays as it is.
    void SetActiveInGameUI(bool active) override;
    void SetActiveWorkShop(bool active) override;
    // The driver's: on the first gate floor by room type.
    void SetActiveGateObject(bool active) override;
    void SetActiveMonsterDefenceGiveUp(bool active) override;
    void MoveCameraToGate() override;
    void StartRun() override;
    void StopRun() override;
    void RemoveMonsters() override;
    // On the lobby driver's dialogs.
    void OpenGiveUpDialog() override;

    // ---- LobbySceneSteps ----
    // MonsterDefenceManager::OpenGiveUpPopup: the game paused and the give-up asked.
    void OpenMonsterDefenceGiveUp() override;

    // ---- LobbyHubPanel ----
    bool OwnsPanel(Id panel) const override { return panel == Id::MonsterDefence; }
    void OpenPanel(Id panel, const Args& args) override;
    void ClosePanel(Id panel) override;
};
