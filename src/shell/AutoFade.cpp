#include "shell/AutoFade.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"

void AutoFade::LoadLevel(const std::string& scene) {
    if (!engine::SceneManager::IsRegistered(scene)) engine::Log::Warning("no scene \"" + scene + "\" to load");
    engine::SceneManager::LoadScene(scene);
}
