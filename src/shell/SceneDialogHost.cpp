/*
 * Finds the dialog driver among the components of the scene's controller object, either by scene
 * or by priority. Both lookups search afresh on each call and give null when the object or a
 * matching driver is absent.
 */
#include "shell/SceneDialogHost.h"

#include "data/SceneController.h"

SceneDialogHost* SceneDialogHost::Find(std::initializer_list<Scene> scenes) {
    const engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return nullptr;
    const std::vector<SceneDialogHost*> hosts = driver->GetComponents<SceneDialogHost>();
    // The caller's order decides, not the order of the components.
    for (const Scene scene : scenes) {
        for (SceneDialogHost* host : hosts) {
            if (host->DialogScene() == scene) return host;
        }
    }
    return nullptr;
}

SceneDialogHost* SceneDialogHost::Current() {
    const engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return nullptr;
    SceneDialogHost* first = nullptr;
    for (SceneDialogHost* host : driver->GetComponents<SceneDialogHost>()) {
        // The strict comparison keeps the first of equals: priorities 2, 1, 1 give the second
        // host.
        if (!first || host->DialogPriority() < first->DialogPriority()) first = host;
    }
    return first;
}
