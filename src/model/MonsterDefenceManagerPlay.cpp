// MonsterDefenceManager: the game's start, stop, end and give-up question in the lobby.
#include "data/SceneController.h"
#include "data/Seam.h"
#include "engine/core/Time.h"
#include "model/MonsterDefenceLobby.h"
#include "model/MonsterDefenceManager.h"

namespace {

// Looked up again on each call and never stored, so no pointer to a lobby outlives its scene here.
MonsterDefenceLobby* Lobby() { return Seam::Find<MonsterDefenceLobby>("the monster defence's lobby"); }

}  // namespace

void MonsterDefenceManager::OpenGiveUpPopup() {
    engine::Time::SetTimeScale(0);
    if (MonsterDefenceLobby* lobby = Lobby()) lobby->OpenGiveUpDialog();
}

void MonsterDefenceManager::StartMonsterDefence() {
    // Set before the lobby is looked for, so the flag is true even when no lobby is found and the
    // steps below are skipped.
    isPlaying = true;
    MonsterDefenceLobby* lobby = Lobby();
    if (!lobby) return;
    lobby->SetActiveUI(false);
    lobby->SetActiveInGameUI(false);
    lobby->SetActiveWorkShop(false);
    lobby->SetActiveGateObject(false);
    lobby->SetActiveMonsterDefenceGiveUp(true);
    lobby->MoveCameraToGate();
    lobby->HideMonsterDefencePanel();
    // The run starts last, once the menus are hidden and the camera move has been requested.
    lobby->StartRun();
}

void MonsterDefenceManager::StopAllUpdate() {
    if (MonsterDefenceLobby* lobby = Lobby()) lobby->StopRun();
}

void MonsterDefenceManager::EndMonsterDefence() {
    // As at the start, the flag changes whether or not a lobby is there.
    isPlaying = false;
    MonsterDefenceLobby* lobby = Lobby();
    if (!lobby) return;
    lobby->RemoveMonsters();
    lobby->SetActiveUI(true);
    lobby->SetActiveInGameUI(true);
    lobby->SetActiveWorkShop(true);
    lobby->SetActiveGateObject(true);
}
