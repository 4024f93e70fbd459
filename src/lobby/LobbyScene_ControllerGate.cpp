// The hooks on the gate floor: its redraw, and the switch of what stands on it.
#include "lobby/LobbyScene_Controller.h"

void LobbyScene_Controller::UpdateGateRoom() {
    if (Room* gate = GetRoomByType(RoomManager::kTypeGate)) gate->UpdateGateState();
}

void LobbyScene_Controller::SetActiveGateObject(bool isActive) {
    Room* gate = GetRoomByType(RoomManager::kTypeGate);
    if (!gate || !gate->Owner()) return;
    for (engine::GameObject* child : gate->Owner()->Children())
        if (child->Name() == "LobbyRandomAdBox(Clone)" || child->Name() == "CharacterUnit(Clone)") child->SetActive(isActive);
}
