/*
 * Checks which object counts as the scene's driver: a root with the agreed name, looked for in the
 * scene first and among the kept objects after that. Find gives a component of that object, or
 * null when there is no driver.
 */
#include "data/SceneController.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {

class Driver : public engine::Cloneable<Driver> {};

using SceneControllerTest = enginetest::EngineFixture;

// Without a parent the new object is a root and so can be the driver; with one it cannot.
engine::GameObject* NewDriver(engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(SceneController::kObjectName, parent);
    object->AddComponent<Driver>();
    return object;
}

}  // namespace

TEST_F(SceneControllerTest, TheDriverIsTheFirstRootSoNamedOfTheSceneThenOfTheKeptObjects) {
    EXPECT_EQ(SceneController::Find<Driver>(), nullptr);
    engine::GameObject* kept = NewDriver();
    engine::GameObject::DontDestroyOnLoad(kept);
    EXPECT_EQ(SceneController::Driver(), kept);

    // An object so named under another root is not a driver.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    NewDriver(holder);
    EXPECT_EQ(SceneController::Driver(), kept);

    // The scene's own root wins although the kept one was made earlier.
    engine::GameObject* scene = NewDriver();
    EXPECT_EQ(SceneController::Driver(), scene);
    EXPECT_EQ(SceneController::Find<Driver>(), scene->GetComponent<Driver>());

    // The one leaving (a scene change) is passed over for the next one.
    engine::GameObject* next = NewDriver();
    engine::GameObject::Destroy(scene);
    EXPECT_EQ(SceneController::Driver(), next);
    engine::GameObject::DestroyImmediate(next);
    EXPECT_EQ(SceneController::Driver(), kept);
}
