#pragma once
// Steps the settings panel and the side panels it opens share: each panel is the root of its
// layout under the lobby's holder object of the hub, shown and hidden with it.
#include "engine/core/GameObject.h"

class LobbyScene_Controller;

class AccountPanelParts {
public:
    // The lobby's driver on "SceneController", or null in another scene.
    static LobbyScene_Controller* Lobby();
    // The panel and its holder shown.
    static void Show(engine::GameObject* panel);
    // The panel and its holder hidden, and the lobby's black back with blackBack.
    static void Hide(engine::GameObject* panel, bool blackBack);
    // The settings panel opened through the lobby's hub.
    static void OpenSettingPanel();
};
