/*
 * Runs the engine's main loop on a headless renderer and checks how many frames it ticks and
 * draws, which time step it hands out and when it ends. Wire installs a tick that records the step
 * and the events, and a draw whose colour depends on the frame count, so a kept frame shows which
 * draw made it. Frame rate, settings and the quit request are static and outlive an Application,
 * so the fixture resets the game around each test.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/Settings.h"
#include "engine/render/HeadlessRenderer.h"
#include "support/TempFolder.h"
#include "support/GameReset.h"

using engine::Application;
using engine::Color;
using engine::InputEvent;

namespace {

// Frame 0 gives red 10 and frame 4 gives red 50. From i = 25 on the value passes 255 and the cast
// wraps, 260 becoming 4.
Color FrameColor(int64_t i) { return {static_cast<uint8_t>(10 * (i + 1)), 0, 0, 255}; }

// A headless back end whose input is scripted per frame.
class ScriptedRenderer : public engine::HeadlessRenderer {
public:
    ScriptedRenderer() : HeadlessRenderer(16, 16) {}
    std::vector<std::vector<InputEvent>> script;
    std::vector<InputEvent> PollEvents() override {
        // Once the script is used up, later polls report no input, also for a second Application
        // on the same renderer.
        if (m_polls >= script.size()) return {};
        return script[m_polls++];
    }

private:
    size_t m_polls = 0;
};

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ResetGame(m_dir / "settings.json");
    }
    void TearDown() override { ResetGame(); }

    // Draws each frame in its own colour and counts calls.
    void Wire(Application& app) {
        app.SetTick([this, &app](float dt) {
            deltas.push_back(dt);
            events.push_back(app.Events());
        });
        app.SetDraw([this, &app](engine::Renderer& r) {
            ++draws;
            // FrameCount does not yet include the frame being drawn, so the fifth draw of a run
            // sees 4 and clears to red 50.
            r.Clear(FrameColor(app.FrameCount()));
        });
    }

    TempFolder m_dir;
    ScriptedRenderer renderer;
    std::vector<float> deltas;
    std::vector<std::vector<InputEvent>> events;
    int draws = 0;
};

}  // namespace

TEST_F(ApplicationTest, FixedStepRunKeepsAndSavesTheLastFrame) {
    const std::string shot = m_dir / "out.png";
    Application app(renderer, {5, shot, false});
    Wire(app);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FrameCount(), 5);
    EXPECT_EQ(draws, 5);
    EXPECT_EQ(deltas, std::vector<float>(5, 1.0f / 60));
    EXPECT_EQ(renderer.FramePixel(0, 0), FrameColor(4));
    EXPECT_TRUE(std::filesystem::exists(shot));

    engine::Screen::SetTargetFrameRate(30);
    deltas.clear();
    Application slower(renderer, {2, "", false});
    Wire(slower);
    slower.Run();
    EXPECT_EQ(deltas, std::vector<float>(2, 1.0f / 30));
}

// A fixed-step run waiting on something outside keeps its frames at least a step long in real
// time, with the step still fixed; frames with nothing to wait for do not wait.
TEST_F(ApplicationTest, FixedStepFramesLastTheirStepWhileThePaceConditionHolds) {
    using Clock = std::chrono::steady_clock;
    int paced = 0;
    Application::Options options{6, "", false};
    options.paceWhile = [&] { return ++paced <= 3; };
    Application app(renderer, options);
    Wire(app);
    const auto start = Clock::now();
    app.Run();
    // Three paced frames of 1/60 s make 3 * 1000 / 60 = 50 ms. This is a lower bound alone, so a
    // slow machine cannot fail it.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(3 * 1000 / 60));
    EXPECT_EQ(deltas, std::vector<float>(6, 1.0f / 60));
    EXPECT_EQ(paced, 6) << "asked after every frame";
}

TEST_F(ApplicationTest, APacedFrameWaitsThroughTheGivenWaitUntilTheEndOfItsStep) {
    using Clock = std::chrono::steady_clock;
    int paced = 0;
    std::vector<Clock::duration> ahead;  // of each wait's end over the time it was asked
    Application::Options options{4, "", false};
    options.paceWhile = [&] { return ++paced <= 2; };
    options.paceWait = [&](Clock::time_point end) { ahead.push_back(end - Clock::now()); };
    Application app(renderer, options);
    Wire(app);
    app.Run();
    ASSERT_EQ(ahead.size(), 2u) << "only the frames after which the condition held wait";
    // 1000 / 60 is 16 in whole numbers, so adding 1 gives 17 ms, just above the 16.67 ms step.
    // There is no lower bound, because a slow frame leaves less time to wait.
    for (const auto d : ahead) EXPECT_LE(d, std::chrono::milliseconds(1000 / 60 + 1));
    EXPECT_EQ(deltas, std::vector<float>(4, 1.0f / 60));
}

TEST_F(ApplicationTest, QuitEventEndsBeforeTheTickAndTheLastFrameIsKept) {
    // One list per poll: a press, nothing, then quit. The frame count of 0 below sets no limit, so
    // the quit is what ends the run after two ticks.
    renderer.script = {{{InputEvent::Type::PointerDown, 5, 6}}, {}, {{InputEvent::Type::Quit}}};
    Application app(renderer, {0, m_dir / "out.png", false});
    Wire(app);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(deltas.size(), 2u);
    ASSERT_EQ(events[0].size(), 1u);
    EXPECT_EQ(events[0][0].type, InputEvent::Type::PointerDown);
    EXPECT_FLOAT_EQ(events[0][0].y, 6);
    EXPECT_TRUE(events[1].empty());
    EXPECT_EQ(draws, 3) << "one more frame is drawn to keep it";
    EXPECT_TRUE(std::filesystem::exists(m_dir / "out.png"));
}

TEST_F(ApplicationTest, QuitFromTheTickFinishesThatFrame) {
    Application app(renderer, {0, "", false});
    Wire(app);
    // Takes the place of the tick from Wire, so deltas and events stay empty while draws still
    // counts. Quit comes in the third frame, at count 2, and that frame is still drawn and
    // counted, giving 3.
    app.SetTick([&](float) {
        if (app.FrameCount() == 2) app.Quit();
    });
    app.Run();
    EXPECT_EQ(app.FrameCount(), 3);
    EXPECT_EQ(draws, 3);
    EXPECT_FALSE(renderer.FramePixel(0, 0)) << "nothing asked to keep a frame";

    Application::RequestQuit();  // as a signal would
    Application again(renderer, {0, "", false});
    again.Run();
    EXPECT_EQ(again.FrameCount(), 0);
    Application third(renderer, {1, "", false});
    third.Run();
    EXPECT_EQ(third.FrameCount(), 1) << "the request is used up";
}

TEST_F(ApplicationTest, ChangedSettingsAreSavedAfterTheFrame) {
    const std::string file = m_dir / "settings.json";
    std::vector<bool> existed;
    Application app(renderer, {3, "", false});
    app.SetTick([&](float) {
        engine::Settings::WaitForWrites();  // the write handed over after the frame before
        existed.push_back(std::filesystem::exists(file));
        if (app.FrameCount() == 0) engine::Settings::SetInt("GuideStep", 2);
    });
    app.Run();
    // The change is made in frame 0 and written after it, so the file is absent in the first tick
    // and there in the next two.
    EXPECT_EQ(existed, (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(engine::Settings::HasUnsavedChanges());
}

TEST_F(ApplicationTest, RealTimeDeltasAreMeasuredAndAFailedScreenshotIsReported) {
    // A plain file stands where the screenshot's folder would have to be, so saving must fail and
    // Run returns 1.
    TempFolder::WriteAll(m_dir / "file", "x");
    Application app(renderer, {3, m_dir / "file/out.png", true});
    Wire(app);
    EXPECT_EQ(app.Run(), 1);
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_FLOAT_EQ(deltas[0], 1.0f / 60);
    EXPECT_GT(deltas[1], 0);
    EXPECT_GT(deltas[2], 0);
}
