#pragma once
// What the dialogs of the dialog host share: their parts found by name, the close that hides a
// dialog and its host's backdrop, and the binding of their buttons. A part missing from the layout
// is skipped with a warning that names it.
#include <functional>
#include <string>
#include <string_view>

#include "shell/SceneDialogHost.h"

namespace engine {
class GameObject;
class UiLabel;
}  // namespace engine
class UI_FeedbackPanel;

class DialogParts {
public:
    // The child of dialog at path, or null with a warning.
    static engine::GameObject* Child(const engine::GameObject* dialog, std::string_view path);
    // The label on the child at path, or null with a warning.
    static engine::UiLabel* Label(const engine::GameObject* dialog, std::string_view path);
    static void SetText(const engine::GameObject* dialog, std::string_view path, const std::string& text);
    // Makes a click on the button at path run fn.
    static void Bind(const engine::GameObject* dialog, std::string_view path, std::function<void()> fn);
    // The picture dialogs' parts: the text in "Label", the warning in "Warning" and the sprite of "Img".
    static void SetPicture(const engine::GameObject* dialog, const std::string& text, const std::string& warning,
                           const std::string& spriteName);
    // The host the dialog sits in, or null.
    static UI_FeedbackPanel* Host(const engine::GameObject* dialog);
    // Hides the dialog and the backdrop of its host (the host itself stays visible).
    static void Close(engine::GameObject* dialog);

    // The current scene's driver (SceneDialogHost::Current) is that scene's.
    static bool CurrentSceneIs(SceneDialogHost::Scene scene);
    // The localised text of a key.
    static std::string Text(std::string_view key);
};
