#pragma once
// Each scene has one driver object named "SceneController" that carries the scene's controller and
// its request class. Services that live across scenes reach the current scene through the
// interfaces those components implement.
#include <string_view>

#include "engine/core/GameObject.h"

class SceneController {
public:
    static constexpr std::string_view kObjectName = "SceneController";

    // The first component on the current "SceneController" that implements T, or null (no driver
    // object, or none of its components is a T).
    template <class T>
    static T* Find() {
        const engine::GameObject* driver = Driver();
        return driver ? driver->GetComponent<T>() : nullptr;
    }
    // The current driver object: the first root so named, of the loaded scene before the kept
    // objects (one waiting for Destroy is passed over). Drivers are roots, so the objects under
    // the roots are not searched.
    static engine::GameObject* Driver() { return engine::GameObject::Find(kRootPath); }

private:
    static constexpr std::string_view kRootPath = "/SceneController";
};
