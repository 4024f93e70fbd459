/*
 * Switches a panel together with its parent object and reaches the lobby's driver by a fresh
 * lookup on each call; whatever is absent is skipped.
 */
#include "services/AccountPanelParts.h"

#include "data/SceneController.h"
#include "lobby/LobbyHubPanel.h"
#include "lobby/LobbyScene_Controller.h"

LobbyScene_Controller* AccountPanelParts::Lobby() { return SceneController::Find<LobbyScene_Controller>(); }

void AccountPanelParts::Show(engine::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    if (engine::GameObject* holder = panel->Parent()) holder->SetActive(true);
}

void AccountPanelParts::Hide(engine::GameObject* panel, bool blackBack) {
    // Comes before the null check on panel, so the black back goes away even when there is no
    // panel to hide.
    if (LobbyScene_Controller* lobby = blackBack ? Lobby() : nullptr; lobby && lobby->m_pBlackBG.Get())
        lobby->m_pBlackBG->SetActive(false);
    if (!panel) return;
    panel->SetActive(false);
    if (engine::GameObject* holder = panel->Parent()) holder->SetActive(false);
}

void AccountPanelParts::OpenSettingPanel() {
    if (LobbyScene_Controller* lobby = Lobby()) lobby->OpenHubPanel(LobbyHubPanel::Id::Setting);
}
