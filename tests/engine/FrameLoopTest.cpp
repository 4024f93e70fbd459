/*
 * Drives the frame loop by hand, one Tick at a time, and checks how many fixed steps a frame runs,
 * which clock values callbacks see, in what order stages run, and how the loop deals with
 * exceptions and nested calls. Time and FrameLoop are reached through static calls, so the tests
 * share that state and need a reset between them. Callbacks capture test locals by reference and
 * record into them for the assertions that follow Tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using engine::FrameLoop;
using engine::GameObject;
using engine::Time;
using Stage = engine::FrameLoop::Stage;

class FrameLoopTest : public enginetest::EngineFixture {};

// With a fixed step of 0.02 s, six frames of 1/60 s add up to 0.1 s and give 5 steps, though one
// such frame alone is too short for a step. At scale 2 a 0.02 s frame counts as 0.04 s, hence 2
// steps. A negative, NaN or infinite length adds no time, yet its frame is still counted.
TEST_F(FrameLoopTest, FixedStepsFollowAccumulatedScaledTimeWithAFewStepsAtMostPerFrame) {
    struct Case {
        const char* name;
        float scale;
        std::vector<float> frames;
        int steps;
        double scaledTime;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"one step a frame", 1, {0.02f, 0.02f, 0.02f}, 3, 0.06},
        {"half steps add up", 1, {0.01f, 0.01f, 0.01f, 0.01f}, 2, 0.04},
        {"60 fps", 1, std::vector<float>(6, 1.0f / 60), 5, 0.1},
        {"a slow frame runs a few steps and counts whole", 1, {1.0f}, Time::kMaxFixedSteps, 1.0},
        {"time scale 0 stops them", 0, {0.02f, 0.5f}, 0, 0},
        {"time scale 2 doubles them", 2, {0.02f, 0.02f}, 4, 0.08},
        {"bad steps count as 0", 1, {-1.0f, nan, std::numeric_limits<float>::infinity()}, 0, 0},
    };
    for (const Case& c : cases) {
        // The callback added below refers to this iteration's steps, so it has to be gone before
        // the next iteration ticks. The expected totals are per case, so the clocks must restart
        // from zero as well.
        ResetGame();
        Time::SetTimeScale(c.scale);
        int steps = 0;
        FrameLoop::Add(Stage::FixedUpdate, [&] {
            ++steps;
            EXPECT_TRUE(Time::InFixedStep());
            // Inside a step the delta stays 0.02 whatever the scale, and Elapsed moves on by one
            // step per call instead of jumping to the end of the frame.
            EXPECT_EQ(Time::DeltaTime(), Time::kFixedDeltaTime);
            EXPECT_NEAR(Time::Elapsed(), steps * 0.02, 1e-6);
        });
        for (float dt : c.frames) FrameLoop::Tick(dt);
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_NEAR(Time::Elapsed(), c.scaledTime, 1e-6) << c.name;
        EXPECT_EQ(Time::FrameCount(), c.frames.size()) << c.name;
        EXPECT_FALSE(Time::InFixedStep());
    }
}

TEST_F(FrameLoopTest, ALongFrameIsSeenWholeByFrameCallbacksWhilePhysicsStepsStayBounded) {
    GameObject* mover = GameObject::Create("Mover");
    auto* body = mover->AddComponent<engine::Rigidbody2D>();
    mover->AddComponent<engine::CircleCollider2D>();
    body->SetVelocity({1, 0});
    int steps = 0;
    std::vector<float> seen;
    FrameLoop::Add(Stage::FixedUpdate, [&] { ++steps; });
    FrameLoop::Add(Stage::Update, [&] { seen.push_back(Time::DeltaTime()); });
    // 1.7 s would make 85 steps of 0.02 s, more than the cap allows, so at speed 1 the body covers
    // the cap times 0.02 and not 1.7.
    FrameLoop::Tick(1.7f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0], 1.7f);
    EXPECT_NEAR(Time::Elapsed(), 1.7, 1e-6);
    EXPECT_EQ(steps, Time::kMaxFixedSteps);
    EXPECT_NEAR(engine::Transform::Of(mover)->Position().x, Time::kMaxFixedSteps * Time::kFixedDeltaTime, 1e-4)
        << "the body moves for the steps run only";
    // The dropped time is not caught up later: the next short frame runs one step.
    FrameLoop::Tick(0.02f);
    EXPECT_EQ(steps, Time::kMaxFixedSteps + 1);
}

TEST_F(FrameLoopTest, ClocksReportScaledAndUnscaledTime) {
    Time::SetTimeScale(0.5f);
    // Two frames of 0.1 s at scale 0.5 give a delta of 0.05, so scaled time reaches 0.1 while
    // unscaled time reaches 0.2.
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::Elapsed(), 0.1, 1e-6);
    EXPECT_NEAR(Time::UnscaledElapsed(), 0.2, 1e-6);
    // A negative or NaN scale is refused with a warning, and the earlier 0.5 stays.
    Time::SetTimeScale(-1);
    Time::SetTimeScale(std::nanf(""));
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(Count(engine::LogType::Warning), 2);
    EXPECT_EQ(FrameLoop::TargetFrameRate(), 60);
    FrameLoop::SetTargetFrameRate(30);
    EXPECT_EQ(FrameLoop::TargetFrameRate(), 30);
    FrameLoop::SetTargetFrameRate(0);
    EXPECT_EQ(FrameLoop::TargetFrameRate(), 60);
}

TEST_F(FrameLoopTest, CallbacksRunInStageOrderUntilRemovedOrTheirOwnerIsGone) {
    std::vector<std::string> ev;
    GameObject* owner = GameObject::Create("Owner");
    const int update = FrameLoop::Add(Stage::Update, [&] {
        ev.push_back("update");
        FrameLoop::Add(Stage::Update, [&] { ev.push_back("added"); });  // from the next frame on
    });
    // These are added in another order than the stages run, so the expected list shows that the
    // stage decides and not the order of Add.
    FrameLoop::Add(Stage::EndOfFrame, [&] { ev.push_back("end"); });
    FrameLoop::Add(Stage::Render, [&] { ev.push_back("render"); });
    FrameLoop::Add(Stage::LateUpdate, [&] { ev.push_back("late"); }, owner);
    FrameLoop::Add(Stage::FixedUpdate, [&] { ev.push_back("fixed"); });
    EXPECT_EQ(FrameLoop::Add(Stage::Update, nullptr), 0);
    FrameLoop::Tick(0.02f);
    EXPECT_EQ(ev, (std::vector<std::string>{"fixed", "update", "late", "render", "end"}));
    ev.clear();
    FrameLoop::Remove(update);
    GameObject::DestroyImmediate(owner);
    // 0.01 s is half a fixed step, so "fixed" is missing for lack of time, while "late" is missing
    // because its owner was destroyed.
    FrameLoop::Tick(0.01f);
    EXPECT_EQ(ev, (std::vector<std::string>{"added", "render", "end"}));
}

namespace {

class Thrower : public engine::Cloneable<Thrower> {
public:
    int* updates = nullptr;

protected:
    void Update() override {
        // Counts before throwing, so the total shows that Update was entered again in the frame
        // after a throw.
        ++*updates;
        throw std::runtime_error("boom");
    }
};

class Counter : public engine::Cloneable<Counter> {
public:
    int* updates = nullptr;

protected:
    void Update() override { ++*updates; }
};

}  // namespace

TEST_F(FrameLoopTest, ExceptionsFromGameCodeAreReportedAndTheFrameGoesOn) {
    int thrown = 0, counted = 0, callbacks = 0;
    GameObject::Create("A")->AddComponent<Thrower>()->updates = &thrown;
    GameObject::Create("B")->AddComponent<Counter>()->updates = &counted;
    FrameLoop::Add(Stage::Update, [] { throw 42; });
    FrameLoop::Add(Stage::Update, [&] { ++callbacks; });
    // Two frames with two throwers, the component and the lambda, make the 4 exceptions expected
    // below. Components update before the Update callbacks, which is why logged[0] comes from
    // Thrower and logged[1] from the lambda.
    Frames(2);
    EXPECT_EQ(thrown, 2);
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(callbacks, 2);
    ASSERT_EQ(Count(engine::LogType::Exception), 4);
    EXPECT_EQ(logged[0].message, "std::runtime_error: boom");
    EXPECT_NE(logged[0].stack.find("Thrower.Update on \"A\""), std::string::npos) << logged[0].stack;
    EXPECT_NE(logged[0].stack.find("frame 1"), std::string::npos);
    EXPECT_EQ(logged[1].message, "int: (not a std::exception)");
    EXPECT_NE(logged[1].stack.find("Update callback"), std::string::npos);
}

TEST_F(FrameLoopTest, TickAndResetAreRefusedInsideAFrame) {
    int frames = 0;
    GameObject* kept = GameObject::Create("Kept");
    // Both nested calls log an error and do nothing else: Tick neither runs this callback again
    // nor counts a frame, and Reset leaves the object in place.
    FrameLoop::Add(Stage::Update, [&] {
        ++frames;
        FrameLoop::Tick(0.02f);
        engine::Engine::Reset();
    });
    FrameLoop::Tick(0.02f);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(Time::FrameCount(), 1u);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(Count(engine::LogType::Error), 2);
}
