#pragma once
// The one-button dialog. Its state decides what OK does once the dialog has closed.
class UI_Ok {
public:
    enum class State {
        Normal = 0,
        GameExit = 1,
        ReStart = 2,
        Update = 3,
        UnlockOccupation = 4,
        AdContinue = 5,  // OK runs AdManager::EndAd
        AdFail = 6,      // OK runs AdManager::AdFail
        PayFail = 7,
    };
};
