#pragma once
// The lobby's carried state of the own shelter, as the login leaves it (the lobby scene itself is
// not built): the rules that ask which floor a citizen works on search the carried floors.
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/SceneTransManager.h"

inline void ShowOwnShelter() {
    PlayerManager& player = PlayerManager::GetInst();
    SceneTransManager::GetInst().GoToLobbyScene(SceneTransManager::ViewPoint::ePlayerView, RoomManager::GetInst().m_lRoomFloorData,
                                                player.m_lCharacterList, nullptr, player.m_iGateHP);
}
