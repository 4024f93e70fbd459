/*
 * Mounts the explorer's return panel in the lobby and translates the hub's generic calls into
 * calls on it. Panel looks it up afresh each time, inactive children included, so it is found
 * while closed.
 */
#include "items/LobbyExploreReturn.h"

#include "data/SceneController.h"
#include "items/LobbyScene_ExploreReturnPanel.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"

using ReturnPanel = LobbyScene_ExploreReturnPanel;

void LobbyExploreReturn::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    driver->AddComponent<LobbyExploreReturn>();
    PanelParts::Mount("ExploreReturnPanel", ReturnPanel::kTemplate);
}

LobbyScene_ExploreReturnPanel* LobbyExploreReturn::Panel() {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* holder = lobby ? lobby->m_pExploreReturnPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_ExploreReturnPanel>(true) : nullptr;
}

void LobbyExploreReturn::OpenPanel(Id, const Args& args) {
    // The hub passes type and state as plain values; the casts do not check their range, so
    // callers must send values of the panel's own enums.
    if (LobbyScene_ExploreReturnPanel* panel = Panel())
        panel->OpenPanel(args.flag, static_cast<ReturnPanel::Type>(args.type), static_cast<ReturnPanel::PanelState>(args.state));
}

void LobbyExploreReturn::ClosePanel(Id) {
    if (LobbyScene_ExploreReturnPanel* panel = Panel()) panel->ClosePanel();
}

int LobbyExploreReturn::PanelState(Id) const {
    const LobbyScene_ExploreReturnPanel* panel = Panel();
    // -1 reports that there is no panel to ask.
    return panel ? static_cast<int>(panel->GetPanelState()) : -1;
}
