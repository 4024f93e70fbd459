// MonsterDefenceManager: the game's start, end and give-up question in the lobby.
#include "data/SceneController.h"
#include "data/Seam.h"
#include "engine/core/Time.h"
#include "model/MonsterDefenceLobby.h"
#include "model/MonsterDefenceManager.h"

namespace {

MonsterDefenceLobby* Lobby() { return Seam::Find<MonsterDefenceLobby>("the monster defence's lobby"); }

void ShowLobbyParts(bool shown) {
    if (MonsterDefenceLobby* lobby = Lobby()) {
        lobby->SetActiveInGameUI(shown);
        lobby->SetActiveGateObject(shown);
    }
}

}  // namespace

void MonsterDefenceManager::OpenGiveUpPopup() {
    engine::Time::SetTimeScale(0);
    if (MonsterDefenceLobby* lobby = Lobby()) lobby->OpenGiveUpDialog();
}

void MonsterDefenceManager::StartMonsterDefence() {
    isPlaying = true;
    ShowLobbyParts(false);
}

void MonsterDefenceManager::EndMonsterDefence() {
    isPlaying = false;
    ShowLobbyParts(true);
}
