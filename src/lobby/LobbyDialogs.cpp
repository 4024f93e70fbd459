#include "lobby/LobbyDialogs.h"

#include "shell/DialogParts.h"

SceneDialogHost* LobbyDialogs::Driver() { return SceneDialogHost::Find({SceneDialogHost::Scene::Lobby}); }

void LobbyDialogs::Message(std::string_view key) {
    if (SceneDialogHost* lobby = Driver()) lobby->OpenOkPanel(DialogParts::Text(key), UI_Ok::State::Normal);
}

void LobbyDialogs::OpenLoadingPanel() {
    if (SceneDialogHost* lobby = Driver()) lobby->OpenLoadingPanel("");
}

void LobbyDialogs::CloseLoadingPanel() {
    if (SceneDialogHost* lobby = Driver()) lobby->CloseLoadingPanel();
}
