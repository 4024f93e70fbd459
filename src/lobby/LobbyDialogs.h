#pragma once
// The lobby driver's dialogs as the lobby's confirmations use them: found on "SceneController"
// when the lobby is the scene, else nothing happens.
#include <string>
#include <string_view>

#include "shell/SceneDialogHost.h"

class LobbyDialogs {
public:
    // The lobby's driver, or null.
    static SceneDialogHost* Driver();
    // A message: the localised text of the key in the OK dialog, state Normal, no caution.
    static void Message(std::string_view key);
    static void OpenLoadingPanel();  // with an empty text
    static void CloseLoadingPanel();

    // ---- Refused requests ----
    // The keyed error text: the localised text of prefix + the error type.
    static void KeyedError(std::string_view prefix, int failType);
    // A refusal that no text of its own is named for: the sentence of "REQUEST_REFUSED", and under
    // it the request path and the error type (for a report).
    static void RawError(std::string_view path, int failType);
    static std::string RefusalText(std::string_view path, int failType);
};
