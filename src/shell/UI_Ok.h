#pragma once
// The one-button dialog of the dialog host (its child "OkBack"): the text in "Label", a warning
// sign "Caution" and the button "OkBtn". Its state decides what OK does once the dialog has closed:
// the action registered for it with DialogActions by the module that owns the state.
// Opening it while it is open replaces text and state; the earlier message is lost.
#include <string>

#include "engine/core/Component.h"

class UI_Ok : public engine::Cloneable<UI_Ok> {
public:
    enum class State {
        Normal = 0,
        GameExit = 1,          // OK quits the application
        ReStart = 2,           // OK loads "LoginScene" behind the fade
        Update = 3,            // OK opens the game's store page
        UnlockOccupation = 4,  // OK shows the PvP unlock picture in the lobby
        AdContinue = 5,        // OK runs AdManager::EndAd (registered by AdManager)
        AdFail = 6,            // OK runs AdManager::AdFail (registered by AdManager)
        PayFail = 7,           // OK brings the starter-package offer back while it is being bought
    };
    // OK of any message at this tutorial step advances the tutorial.
    static constexpr int kTutorialStep = 2900;

    // Shows the dialog with the state; the caution flag shows the warning sign and moves the text
    // below it.
    void Show(const std::string& text, State state, bool isCaution);
    // Closes, then acts by the state.
    void OkBtn();
    // Hides the dialog and the host's backdrop.
    void ClosePanel();

    State m_pState = State::Normal;

protected:
    void Awake() override;
};
