#pragma once
// What services that live across scenes ask of the current scene's driver: its loading panel and
// its OK dialog. The drivers of the login, lobby, run and invasion scenes implement it on the object
// "SceneController" and forward to their dialog host; services find one with Find.
#include <initializer_list>
#include <string>

#include "shell/UI_Ok.h"

class SceneDialogHost {
public:
    enum class Scene { Login, Lobby, Play, Invasion };

    virtual ~SceneDialogHost() = default;

    virtual Scene DialogScene() const = 0;
    virtual void OpenLoadingPanel(const std::string& text) = 0;
    virtual void CloseLoadingPanel() = 0;
    // Texts are shown as given (callers look up localised texts first).
    virtual void OpenOkPanel(const std::string& text, UI_Ok::State state) = 0;

    // The driver on "SceneController" of the first of these scenes that it carries, or null.
    static SceneDialogHost* Find(std::initializer_list<Scene> scenes);
};
