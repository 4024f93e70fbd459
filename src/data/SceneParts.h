#pragma once
// What a module adds to a scene it does not own. A module registers a part for a scene by name
// (components on "SceneController", or objects of its own); the scene's builder calls Build after
// its own objects exist, so each part finds them. Parts run in the order they were registered,
// which is the modules' folder order. A reset clears the table.
#include <functional>
#include <string>
#include <string_view>

#include "data/SceneController.h"
#include "engine/core/GameObject.h"

class SceneParts {
public:
    using Part = std::function<void()>;

    // Adds a part to the scene called `scene`. The name says who adds it (logged on a fault).
    static void Register(std::string_view scene, std::string_view name, Part part);
    // A part that adds a T to the scene's "SceneController" (nothing when the scene has none).
    template <class T>
    static void RegisterComponent(std::string_view scene, std::string_view name) {
        Register(scene, name, [] {
            if (engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName))
                driver->AddComponent<T>();
        });
    }
    // Runs every part registered for `scene`, each behind the exception guard.
    static void Build(std::string_view scene);
    // How many parts are registered for `scene`.
    static int Count(std::string_view scene);

private:
    static void Clear();
};
