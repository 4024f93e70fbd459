/*
 * Feeds Input hand-made event lists and checks what its static queries answer. One Feed call
 * stands for one frame, and an empty Feed for a frame in which nothing happened. The touch list
 * and the single-pointer view are both read from that feed, the view following the first touch in
 * the list. Touches and held keys carry over from one Feed to the next, so the order of the feeds
 * within a test matters, while text and key presses last for one.
 */
#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EngineFixture.h"

using engine::Input;
using engine::InputEvent;
using Phase = engine::Input::TouchPhase;
using Type = engine::InputEvent::Type;

namespace {

// Pointer and key stay at their defaults, so all pointer events made here belong to one finger.
InputEvent Ev(Type type, float x = 0, float y = 0, std::string text = {}) { return {type, x, y, std::move(text)}; }

class InputTest : public enginetest::EngineFixture {};

TEST_F(InputTest, PointerEventsBecomeOneTouchWithAPhasePerFrame) {
    // Phase and delta are compared only when count is above zero; the position is compared in
    // every row, because it outlives the touch.
    struct Frame {
        std::vector<InputEvent> events;
        int count;
        Phase phase;
        engine::Vector2 at;
        engine::Vector2 delta;
    };
    // Delta runs from the position at the previous frame, not from the previous event: a press at
    // (10, 20) followed by moves to (12, 20) and (15, 25) in one frame gives (5, 5).
    const std::vector<Frame> frames{
        {{}, 0, Phase::Began, {}, {}},
        {{Ev(Type::PointerDown, 10, 20)}, 1, Phase::Began, {10, 20}, {}},
        {{}, 1, Phase::Stationary, {10, 20}, {}},
        {{Ev(Type::PointerMove, 12, 20), Ev(Type::PointerMove, 15, 25)}, 1, Phase::Moved, {15, 25}, {5, 5}},
        {{Ev(Type::PointerMove, 15, 25)}, 1, Phase::Stationary, {15, 25}, {}},
        {{Ev(Type::PointerUp, 16, 26)}, 1, Phase::Ended, {16, 26}, {1, 1}},
        {{}, 0, Phase::Began, {16, 26}, {}},
        {{Ev(Type::PointerMove, 1, 1)}, 0, Phase::Began, {16, 26}, {}},  // moves without a press count for nothing
        {{Ev(Type::PointerDown, 5, 5)}, 1, Phase::Began, {5, 5}, {}},
        {{Ev(Type::PointerCancel, 6, 6)}, 1, Phase::Cancelled, {6, 6}, {1, 1}},
        {{}, 0, Phase::Began, {6, 6}, {}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        Input::Feed(f.events);
        ASSERT_EQ(Input::TouchCount(), f.count) << "frame " << i;
        EXPECT_EQ(Input::PointerPosition(), f.at) << "frame " << i;
        // Without a touch there is nothing for GetTouch to give, and its result is dereferenced
        // below.
        if (f.count == 0) continue;
        const auto t = Input::GetTouch();
        EXPECT_EQ(t->phase, f.phase) << "frame " << i;
        EXPECT_EQ(t->deltaPosition, f.delta) << "frame " << i;
        EXPECT_EQ(Input::PointerDown(), f.phase == Phase::Began);
        EXPECT_EQ(Input::PointerUp(), f.phase == Phase::Ended || f.phase == Phase::Cancelled);
        EXPECT_EQ(Input::PointerHeld(), !Input::PointerUp());
    }
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    // A frame shows one phase per touch, so the release and the second press wait their turn,
    // shown by the two empty feeds that follow.
    Input::Feed({Ev(Type::PointerDown, 3, 4), Ev(Type::PointerUp, 3, 4), Ev(Type::PointerDown, 7, 8)});
    EXPECT_EQ(Input::GetTouch()->phase, Phase::Began);
    Input::Feed({});
    EXPECT_EQ(Input::GetTouch()->phase, Phase::Ended);
    Input::Feed({});
    EXPECT_EQ(Input::GetTouch()->phase, Phase::Began) << "the second press follows";
    EXPECT_EQ(Input::PointerPosition(), (engine::Vector2{7, 8}));
}

TEST_F(InputTest, SeveralTouchesEachKeepTheirPhases) {
    const auto finger = [](Type type, float x, int pointer) { return InputEvent{type, x, 0, {}, pointer}; };
    Input::Feed({finger(Type::PointerDown, 10, 1), finger(Type::PointerDown, 500, 2)});
    auto touches = Input::Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 1);
    EXPECT_EQ(touches[1].fingerId, 2);
    EXPECT_EQ(touches[1].phase, Phase::Began);

    // One moves, one taps up and down again within the frame, the mouse comes in.
    Input::Feed({finger(Type::PointerMove, 20, 1), finger(Type::PointerUp, 500, 2), finger(Type::PointerDown, 600, 2),
                 finger(Type::PointerDown, 900, 0)});
    touches = Input::Touches();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].phase, Phase::Moved);
    EXPECT_EQ(touches[0].deltaPosition.x, 10);
    // The release shows now and the press at 600 waits a frame, so finger 2 has one entry and the
    // list three.
    EXPECT_EQ(touches[1].phase, Phase::Ended);
    EXPECT_EQ(touches[2].fingerId, 0);
    EXPECT_EQ(touches[2].phase, Phase::Began);
    EXPECT_EQ(Input::GetTouch()->fingerId, 1) << "the primary touch is the first that began";
    EXPECT_EQ(Input::PointerPosition().x, 20);

    Input::Feed({finger(Type::PointerUp, 20, 1)});
    touches = Input::Touches();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].phase, Phase::Ended);
    EXPECT_EQ(touches[1].phase, Phase::Began) << "the second press of finger 2";
    EXPECT_EQ(touches[1].position.x, 600);
    EXPECT_EQ(touches[2].phase, Phase::Stationary);
    Input::Feed({});
    // Finger 1 showed its end in the last frame and is dropped here. Finger 2 began a frame ago,
    // so becoming primary does not count as a press.
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch()->fingerId, 2);
    EXPECT_EQ(Input::PointerDown(), false) << "the single-pointer view reads the new primary touch";
}

TEST_F(InputTest, KeysAndTextLastOneFrame) {
    Input::Feed({Ev(Type::Back), Ev(Type::TextInput, 0, 0, "가"), Ev(Type::TextInput, 0, 0, "b"), Ev(Type::KeyBackspace),
                 Ev(Type::KeyEnter)});
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(Input::TextTyped(), "가b");
    EXPECT_EQ(Input::Backspaces(), 1);
    EXPECT_TRUE(Input::SubmitPressed());
    Input::Feed({});
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(Input::TextTyped(), "");
    EXPECT_FALSE(Input::SubmitPressed());
}

// Steering keys stay held across frames with or without a feed, until their KeyUp.
TEST_F(InputTest, SteeringKeysStayHeldUntilTheirRelease) {
    using Key = InputEvent::Key;
    const auto key = [](Type type, Key k) {
        InputEvent e = Ev(type);
        e.key = k;
        return e;
    };
    EXPECT_EQ(Input::HeldDirection(), (engine::Vector2{}));
    Input::Feed({key(Type::KeyDown, Key::Left), key(Type::KeyDown, Key::Up)});
    Input::Feed({});
    // Left and up add to (-1, 1), scaled to length 1, so each part is the root of 0.5, about
    // 0.707.
    const float d = std::sqrt(0.5f);
    EXPECT_NEAR(Input::HeldDirection().x, -d, 1e-5f);
    EXPECT_NEAR(Input::HeldDirection().y, d, 1e-5f);
    Input::Feed({key(Type::KeyUp, Key::Up), key(Type::KeyDown, Key::Right)});
    EXPECT_EQ(Input::HeldDirection(), (engine::Vector2{})) << "left and right cancel out";
    Input::Feed({key(Type::KeyUp, Key::Left)});
    EXPECT_EQ(Input::HeldDirection(), (engine::Vector2{1, 0}));
    EXPECT_FALSE(Input::BackPressed()) << "steering is not the back key";
}

}  // namespace
