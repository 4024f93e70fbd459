#include "data/Seam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

class Steps {
public:
    virtual ~Steps() = default;
    virtual void Step() = 0;
};

class BoundSteps : public engine::Cloneable<BoundSteps>, public Steps {
public:
    void Step() override { ++steps; }
    int steps = 0;
};

using SeamTest = enginetest::EngineFixture;

}  // namespace

TEST_F(SeamTest, AnUnboundCallIsAnErrorNamingTheSeamAndCountedUntilTheReset) {
    std::vector<std::string> errors;
    engine::ScopedLogHook hook([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    // No scene driver, then a driver without the seam: both calls are dropped and counted.
    EXPECT_FALSE(Seam::Call<Steps>("Step", [](Steps& s) { s.Step(); }));
    engine::GameObject* driver = engine::GameObject::Create(SceneController::kObjectName);
    EXPECT_EQ(Seam::Find<Steps>("Lookup"), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"unbound seam Steps: Step dropped", "unbound seam Steps: Lookup dropped"}));
    EXPECT_EQ(Seam::UnboundCalls(), (std::vector<std::string>{"Steps: Step", "Steps: Lookup"}));

    // Bound, the call reaches the binding and nothing is counted.
    auto* bound = driver->AddComponent<BoundSteps>();
    EXPECT_TRUE(Seam::Call<Steps>("Step", [](Steps& s) { s.Step(); }));
    EXPECT_EQ(Seam::Find<Steps>("Lookup"), bound);
    EXPECT_EQ(bound->steps, 1);
    EXPECT_EQ(Seam::UnboundCount(), 2u);

    // A hook of another kind reports itself the same way.
    Seam::Unbound("StageMapMaker", "GameStart");
    EXPECT_EQ(Seam::UnboundCalls().back(), "StageMapMaker: GameStart");
    ResetGame();
    EXPECT_EQ(Seam::UnboundCount(), 0u);
}
