#pragma once
// What the monster-defence confirmations ask of the lobby; LobbyMonsterDefence, which BattleModule
// adds to the lobby's "SceneController", implements it.
#include <cstdint>

class MonsterDefenceHost {
public:
    // The room panel's state Gate, and the shelter-floor record of the gate.
    static constexpr int kRoomGate = 4;
    static constexpr std::int32_t kGateFloorId = 1;

    virtual ~MonsterDefenceHost() = default;
    // MonsterDefencePanel::Hide: the monster-defence panel and the lobby's black background.
    virtual void HideMonsterDefencePanel() = 0;
    // m_pSelectRoom = GetRoomById(id).
    virtual void SelectRoomById(std::int32_t id) = 0;
    virtual void OpenRoomPanel(int state) = 0;
    // LobbyScene_BattleResultPanel::ShowMonsterDefenceResult: stops the defence and shows its result.
    virtual void ShowMonsterDefenceResult(bool isWin) = 0;
};
