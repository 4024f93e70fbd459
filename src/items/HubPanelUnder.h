#pragma once
// The panel component T made under one of the lobby driver's panel objects, or null while the
// lobby, the object or the panel is missing.
#include "data/SceneController.h"
#include "lobby/LobbyScene_Controller.h"

template <class T>
T* HubPanelUnder(const LobbyScene_Controller::Object LobbyScene_Controller::*holder) {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* object = lobby ? (lobby->*holder).Get() : nullptr;
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}
