/*
 * Calls hooks only after testing that they are set, since calling an empty std::function throws.
 */
#include "shell/DialogHooks.h"

#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

void DialogHooks::AdvanceTutorialAt(int step) {
    // Once the tutorial has left the step, a repeated call does nothing.
    if (!IsTutorialRunning() || !TutorialGetNowStep || TutorialGetNowStep() != step) return;
    if (TutorialNextStep) TutorialNextStep();
}

void DialogHooks::LoadScene(const std::string& scene) {
    if (LoadLevel) {
        LoadLevel(scene);
        return;
    }
    if (!engine::SceneManager::IsRegistered(scene)) engine::Log::Warning("no scene \"" + scene + "\" to load");
    engine::SceneManager::LoadScene(scene);
}
