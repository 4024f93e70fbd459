/*
 * Looks up the lobby's driver afresh on each call and drops the call when none is found, so
 * callers need no scene check of their own.
 */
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

// ---- Refused requests ----

void LobbyDialogs::KeyedError(std::string_view prefix, int failType) {
    // The number becomes part of the text key: prefix "ERR_" with type 3 looks up "ERR_3".
    Message(std::string(prefix) + std::to_string(failType));
}

std::string LobbyDialogs::RefusalText(std::string_view path, int failType) {
    return DialogParts::Text("REQUEST_REFUSED") + "\n" + std::string(path) + " " + std::to_string(failType);
}

void LobbyDialogs::RawError(std::string_view path, int failType) {
    // RefusalText is finished text, so it goes straight to the dialog; Message would take it for a
    // key.
    if (SceneDialogHost* lobby = Driver()) lobby->OpenOkPanel(RefusalText(path, failType), UI_Ok::State::Normal);
}
