#include "services/ServicesModule.h"

#include "engine/GameObject.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "services/TowerRecords.h"
#include "shell/DialogActions.h"
#include "shell/UI_OkCancel.h"

void ServicesModule::Register() {
    using State = UI_OkCancel::State;
    // The account goes: first the tower's records kept on this device.
    DialogActions::Register(State::DropOut, {.ok = [](const auto&) {
                                const engine::GameObject* tower = engine::GameObject::Find(TowerRecords::kObjectName);
                                if (TowerRecords* records = tower ? tower->GetComponent<TowerRecords>() : nullptr)
                                    records->ClearData();
                                LobbyScene_WebRequest::DropOut();
                            }});
}
