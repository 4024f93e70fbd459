/*
 * Checks that Instance() makes one component on an object that outlives scene changes, gives the
 * same one back on later calls, and makes another once that one is destroyed or forgotten.
 */
#include <gtest/gtest.h>

#include "data/KeptInstance.h"
#include "engine/EngineFixture.h"
#include "engine/core/SceneManager.h"

namespace {

class Keeper : public KeptInstance<Keeper> {
public:
    static constexpr std::string_view kObjectName = "Keeper";
    static void Drop() { Forget(); }
};

using KeptInstanceTest = enginetest::EngineFixture;

}  // namespace

TEST_F(KeptInstanceTest, MadeOnceOnAKeptObjectAlsoDuringASceneBuild) {
    Keeper* made = nullptr;
    engine::SceneManager::Register("A", [&made] { made = Keeper::Instance(); });
    engine::SceneManager::Register("B", [] {});
    engine::SceneManager::LoadScene("A");
    Frames(1);
    ASSERT_NE(made, nullptr);  // before its Awake, which a build defers
    EXPECT_EQ(Keeper::Instance(), made);
    EXPECT_EQ(made->Owner()->Name(), "Keeper");
    engine::SceneManager::LoadScene("B");
    Frames(1);
    EXPECT_EQ(Keeper::Instance(), made);
    // The copied object comes out without a Keeper, so it cannot pass for a second instance.
    EXPECT_EQ(engine::GameObject::Instantiate(made->Owner())->GetComponent<Keeper>(), nullptr);

    engine::GameObject::DestroyImmediate(made->Owner());
    Keeper* again = Keeper::Instance();
    // Only null is ruled out here: the new component may land at the address just freed.
    EXPECT_NE(again, nullptr);
    Keeper::Drop();
    EXPECT_NE(Keeper::Instance(), again);
}
