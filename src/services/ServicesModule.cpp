#include "services/ServicesModule.h"

#include "lobby/LobbyScene_WebRequest.h"
#include "model/InfinityShelterManager.h"
#include "shell/DialogActions.h"
#include "shell/UI_OkCancel.h"

void ServicesModule::Register() {
    using State = UI_OkCancel::State;
    // The account goes: first the tower's records kept on this device.
    DialogActions::Register(State::DropOut, {.ok = [](const auto&) {
                                InfinityShelterManager::Instance()->ClearData();
                                LobbyScene_WebRequest::DropOut();
                            }});
}
