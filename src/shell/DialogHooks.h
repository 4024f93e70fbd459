#pragma once
// Calls the dialogs make into parts of the game that are built elsewhere: the scripted tutorial
// and the scene change behind the fade. The class that serves a hook sets it when it is made; an
// unset hook means the part is not there (no tutorial runs, scenes load without a fade).
#include <functional>
#include <string>

class DialogHooks {
public:
    // TutorialManager::isEnable: the scripted tutorial runs.
    static inline std::function<bool()> TutorialIsEnable;
    // TutorialManager::GetNowStep: the tutorial's current step number.
    static inline std::function<int()> TutorialGetNowStep;
    // TutorialManager::NextStep: advances the tutorial and performs the new step.
    static inline std::function<void()> TutorialNextStep;
    // AutoFade::LoadLevel: loads a scene behind the fade.
    static inline std::function<void(const std::string& scene)> LoadLevel;

    static bool IsTutorialRunning() { return TutorialIsEnable && TutorialIsEnable(); }
    // When the tutorial runs at that step, advances it.
    static void AdvanceTutorialAt(int step);
    // Through LoadLevel; without it the scene loads at once (a warning when it is unknown).
    static void LoadScene(const std::string& scene);

    // Unsets every hook (tests).
    static void Reset() {
        TutorialIsEnable = nullptr;
        TutorialGetNowStep = nullptr;
        TutorialNextStep = nullptr;
        LoadLevel = nullptr;
    }
};
