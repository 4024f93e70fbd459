#pragma once
// What services that live across scenes ask of the current scene's driver: its loading panel, its
// OK dialog and its OK/Cancel dialog. The drivers of the login, lobby, run and invasion scenes
// implement it on the object "SceneController" by deriving from SceneDialogDriver, which forwards
// to the scene's dialog host (UI_FeedbackPanel); services find one with Find (the server client
// with Current).
#include <initializer_list>
#include <memory>
#include <string>

#include "data/json/JsonObjectCollection.h"
#include "shell/UI_Ok.h"
#include "shell/UI_OkCancel.h"

class SceneDialogHost {
public:
    enum class Scene { Login, Lobby, Play, Invasion };
    // The dialogs of the scene's dialog host that a back key can reach.
    enum class Dialog { Ok, OkCancel, ImgOk, ImgOkCancel, BanishOkCancel, StarterPackage };
    using Data = std::shared_ptr<TovikJson::JsonObjectCollection>;

    virtual ~SceneDialogHost() = default;

    virtual Scene DialogScene() const = 0;
    // Which driver Current picks when several on "SceneController" carry dialogs: the lowest.
    virtual int DialogPriority() const { return 0; }
    virtual void OpenLoadingPanel(const std::string& text) = 0;
    virtual void CloseLoadingPanel() = 0;
    // Texts are shown as given (callers look up localised texts first).
    virtual void OpenOkPanel(const std::string& text, UI_Ok::State state) = 0;
    // isImg shows the caution mark; data (may be null) is what the buttons of that state read.
    // The login scene's dialog takes no data and drops it.
    virtual void OpenOkCancelPanel(const std::string& text, UI_OkCancel::State state, bool isImg, Data data) = 0;

    // The driver on "SceneController" of the first of these scenes that it carries, or null.
    static SceneDialogHost* Find(std::initializer_list<Scene> scenes);
    // The driver on "SceneController" of the lowest dialog priority (the first of equals), or null.
    static SceneDialogHost* Current();
};
