// The run's joystick on the engine's touches: dead zone, drag strength and knob travel, the
// fixed-pad setting, and a second finger pressing a HUD button while the stick is held.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiWidget.h"
#include "explore/Character.h"
#include "explore/JoyStick.h"
#include "explore/PlaySceneFixture.h"

namespace {

using engine::InputEvent;

// Touches and keys go through the engine's input and frame loop, so the stick is never told
// directly that it is pressed. The pad's centre and the knob are in world units while touches are
// in canvas pixels, so drags are converted on the way in and results are compared in world units.
class JoyStickTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        // Set before Run(), so that the run comes without an explorer. The walking test places its
        // own.
        RecordingPopulation::withExplorer = false;
        run = Run();
        ASSERT_NE(run, nullptr);
        stick = run->m_pJoyStick.Get();
        ASSERT_NE(stick, nullptr);
        ASSERT_NE(stick->Stick, nullptr);
    }

    // A world point of the UI layer as a canvas point.
    static engine::Vector2 Screen(engine::Vector2 world) { return engine::UiRoot::WorldToScreen({world.x, world.y, 0}); }
    // Canvas pixels per world unit of the UI layer.
    static float PixelsPerUnit() { return engine::UiRoot::CanvasSize().y / 2; }

    static InputEvent Event(InputEvent::Type type, engine::Vector2 at, int pointer) {
        InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        e.pointer = pointer;
        return e;
    }
    // One call is one frame. Events that must be seen one after the other go into separate calls,
    // and an empty list lets time pass while fingers and keys stay as they are.
    static void Frame(const std::vector<InputEvent>& events) {
        engine::Input::Feed(events);
        engine::FrameLoop::Tick(0.016f);
    }
    // Presses the pad's middle with finger 1, then drags by (dx, dy) world units.
    void PressAndDrag(float dx, float dy) {
        // Kept in the fixture because the tests lift the finger at this same point later.
        press = Screen(stick->Center);
        Frame({Event(InputEvent::Type::PointerDown, press, 1)});
        const float k = PixelsPerUnit();
        // Canvas y grows downward and world y upward, so an upward drag takes away from y.
        Frame({Event(InputEvent::Type::PointerMove, {press.x + dx * k, press.y - dy * k}, 1)});
    }
    // Measured from the pad's present centre, which a press can move, and not from its resting
    // place.
    float KnobDistance() const {
        const engine::Vector3 knob = stick->Stick->Position();
        return std::hypot(knob.x - stick->Center.x, knob.y - stick->Center.y);
    }

    PlayScene_Controller* run = nullptr;
    JoyStick* stick = nullptr;
    engine::Vector2 press;
};

TEST_F(JoyStickTest, DragGivesDirectionFromTheDeadZoneToFullStrength) {
    // Strength is the drag over the pad's radius, capped at 1, and the knob travels the drag times
    // that strength up to the pad's edge. The figures fit a radius of 0.07: a drag of 0.035 gives
    // 0.5 and moves the knob 0.0175, and 0.2 gives 1 with the knob stopped at 0.07. In the dead
    // zone the knob still creeps at a tenth of the drag.
    struct Case {
        float drag;
        float length;  // of Dir
        float knob;    // from the centre
    } cases[] = {
        {0.005f, 0, 0.005f * 0.1f},  // inside the dead zone: no direction yet
        {0.035f, 0.5f, 0.0175f},
        {0.2f, 1, 0.07f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the drag's length is
        // exactly the case's.
        PressAndDrag(c.drag * 0.6f, c.drag * 0.8f);
        const engine::Vector2 dir = stick->GetJoyStickVector();
        EXPECT_NEAR(std::hypot(dir.x, dir.y), c.length, 1e-3f);
        // With no direction the slope would be zero divided by zero.
        if (c.length > 0) {
            EXPECT_NEAR(dir.y / dir.x, 0.8f / 0.6f, 1e-2f) << "the drag's way";
        }
        EXPECT_NEAR(KnobDistance(), c.knob, 1e-3f);
        // Each case ends its touch, so the next one starts from a new press and not from a
        // direction already given.
        Frame({Event(InputEvent::Type::PointerUp, press, 1)});
        EXPECT_FALSE(stick->IsPress());
    }
}

TEST_F(JoyStickTest, BackInsideTheDeadZoneKeepsTheWeakestDirection) {
    // A first drag beyond the dead zone gives the stick a direction. Without it, a finger this
    // near the centre would give none, as the 0.005 case above shows.
    PressAndDrag(0.05f, 0);
    const float k = PixelsPerUnit();
    // The same finger, now 0.004 to the left of the centre. The direction turns to the new side
    // and its strength stops at 0.1 instead of falling to zero.
    Frame({Event(InputEvent::Type::PointerMove, {press.x - 0.004f * k, press.y}, 1)});
    const engine::Vector2 dir = stick->GetJoyStickVector();
    EXPECT_NEAR(dir.x, -0.1f, 1e-3f);
    EXPECT_NEAR(dir.y, 0, 1e-3f);
}

TEST_F(JoyStickTest, TheFixedPadMeasuresFromItsRestingCentre) {
    const engine::Vector2 rest = stick->Center;
    for (const int fix : {1, 0}) {
        SCOPED_TRACE(fix);
        // At 1 the pad moves to where the finger lands, so the press itself is no offset. At 0 the
        // pad stays at rest and the distance from its centre counts at once.
        engine::Settings::SetInt(JoyStick::kFixSetting, fix);
        // Pressed 0.03 right of the centre, held still.
        const engine::Vector2 at = Screen({rest.x + 0.03f, rest.y});
        Frame({Event(InputEvent::Type::PointerDown, at, 1)});
        // A frame without a move, so the direction read next comes from the press alone.
        Frame({});
        const engine::Vector2 dir = stick->GetJoyStickVector();
        if (fix != 0) {
            EXPECT_NEAR(stick->Center.x, rest.x + 0.03f, 1e-3f) << "the pad jumps under the finger";
            EXPECT_EQ(dir.x, 0);
        } else {
            EXPECT_NEAR(stick->Center.x, rest.x, 1e-4f);
            EXPECT_NEAR(dir.x, 0.03f / JoyStick::kPanelPad, 1e-3f);
        }
        Frame({Event(InputEvent::Type::PointerUp, at, 1)});
        // The second pass relies on this, as it measures from the same resting centre.
        EXPECT_NEAR(stick->Center.x, rest.x, 1e-4f) << "back at rest";
    }
}

TEST_F(JoyStickTest, ASecondFingerPressesAHudButtonWhileTheStickIsHeld) {
    engine::GameObject* hud = run->m_pInGamePanel.Get();
    ASSERT_NE(hud, nullptr);
    engine::GameObject* skill = engine::GameObject::Create("TestBtn", hud);
    engine::Transform::Of(skill)->SetLocalPosition({300, -600, 0});
    auto* widget = skill->AddComponent<engine::UiWidget>();
    widget->SetSize({150, 150});
    widget->SetDepth(10);
    int clicks = 0;
    skill->AddComponent<engine::UiButton>()->SetOnClick([&] { ++clicks; });
    // Read back in world units, since the button was placed in its parent's local units and the
    // conversion to canvas points starts from the world.
    const engine::Vector3 at = engine::Transform::Of(skill)->Position();
    const engine::Vector2 button = Screen({at.x, at.y});

    PressAndDrag(0.1f, 0);
    // Press and release fall on separate frames at the same point, which makes a click, while
    // finger 1 is still down on the pad.
    Frame({Event(InputEvent::Type::PointerDown, button, 2)});
    Frame({Event(InputEvent::Type::PointerUp, button, 2)});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick->IsPress());
    // The drag of 0.1 is longer than the pad's radius, hence full strength. Had the stick followed
    // finger 2, its direction would point at the button.
    EXPECT_NEAR(stick->GetJoyStickVector().x, 1, 1e-3f) << "the stick keeps its own finger";

    Frame({Event(InputEvent::Type::PointerUp, press, 1)});
    EXPECT_FALSE(stick->IsPress());
    EXPECT_EQ(stick->GetJoyStickVector().x, 0);
    EXPECT_EQ(stick->Stick->LocalPosition().x, 0);
    EXPECT_EQ(engine::Transform::Of(stick->Owner())->LocalPosition().y, JoyStick::kRestPosition.y);
}

// A drag to full strength and a held steering key walk the explorer alike, and letting go stops it.
TEST_F(JoyStickTest, ADragOrAHeldKeyWalksTheExplorerThatWay) {
    // Placed once, as a run places its explorer: the key walk goes on from where the drag stopped.
    run->RandomSituateMyCharacter(*run->GetNowStage());
    Character* explorer = run->GetExplorer();
    ASSERT_NE(explorer, nullptr);
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "keys" : "drag");
        // Lets a frame pass before the starting position is read.
        Frame({});
        engine::Transform* body = engine::Transform::Of(explorer->Owner());
        const engine::Vector3 from = body->Position();

        // Full strength into the stage from its entry edge (so the walk meets no wall).
        const MapCreator::Direction entry = run->GetNowStage()->Generator()->m_ePrevEdgePos;
        // A unit vector pointing away from the entry edge. Entering at the top gives (0, -1), so
        // the key is Down and the drag goes 0.2 straight down. Exactly one component is nonzero,
        // which the choice of key below relies on.
        const engine::Vector2 in = entry == MapCreator::Direction::Top      ? engine::Vector2{0, -1}
                                   : entry == MapCreator::Direction::Bottom ? engine::Vector2{0, 1}
                                   : entry == MapCreator::Direction::Left   ? engine::Vector2{1, 0}
                                                                            : engine::Vector2{-1, 0};
        InputEvent key;
        key.key = in.y < 0 ? InputEvent::Key::Down : in.y > 0 ? InputEvent::Key::Up
                : in.x > 0 ? InputEvent::Key::Right : InputEvent::Key::Left;
        if (byKeys) {
            key.type = InputEvent::Type::KeyDown;
            Frame({key});
            EXPECT_FALSE(stick->IsPress()) << "no touch holds it";
            EXPECT_NEAR(KnobDistance(), JoyStick::kPanelPad, 1e-4f) << "the knob at the pad's edge";
        } else {
            PressAndDrag(in.x * 0.2f, in.y * 0.2f);
        }
        // 0.128 s, long enough for several physics steps to move the body.
        for (int i = 0; i < 8; ++i) Frame({});
        const engine::Vector3 at = body->Position();
        const float step = engine::Time::FixedDeltaTime();
        const engine::Vector2 v = explorer->GetRigidbody()->Velocity();
        // The velocity's share along the way in, negative if the explorer walked backwards. It is
        // the distance of one physics step and not of a second: a speed of 5 with a step of 0.02
        // would give 0.1.
        EXPECT_NEAR(v.x * in.x + v.y * in.y, explorer->GetMoveSpeed() * step, 1e-5f);
        EXPECT_GT((at.x - from.x) * in.x + (at.y - from.y) * in.y, 0);
        // The cross product of the path and the way in is the sideways drift, so it has to be
        // zero.
        EXPECT_NEAR((at.x - from.x) * in.y - (at.y - from.y) * in.x, 0, 1e-4f) << "straight on";
        EXPECT_EQ(explorer->GetNowSkeleton()->Animation(0), "run");

        if (byKeys) {
            key.type = InputEvent::Type::KeyUp;
            Frame({key});
        } else {
            Frame({Event(InputEvent::Type::PointerUp, press, 1)});
        }
        // Two more frames of 0.016 s hold a physics step after the release, whatever the step's phase.
        Frame({});
        Frame({});
        // Dragging and keys have to end alike: speed, velocity, animation and knob are all back at
        // rest, and the second pass starts from there.
        EXPECT_EQ(explorer->GetNowSpeed(), 0) << "released: the explorer stops";
        EXPECT_EQ(explorer->GetRigidbody()->Velocity(), engine::Vector2{});
        EXPECT_EQ(explorer->GetNowSkeleton()->Animation(0), "idle");
        EXPECT_NEAR(KnobDistance(), 0, 1e-4f);
    }
}

// Keys combine as a drag would point: diagonals at full strength, opposite keys cancelling out;
// a touch on the pad takes over from them while it holds.
TEST_F(JoyStickTest, SteeringKeysPointTheStickAtFullStrength) {
    using Key = InputEvent::Key;
    const auto keyEvent = [](InputEvent::Type type, Key k) {
        InputEvent e;
        e.type = type;
        e.key = k;
        return e;
    };
    // The length of each side of a unit diagonal, about 0.707. Two keys at once must not steer
    // harder than one, so their sum (1, -1) is scaled back to length 1.
    const float d = std::sqrt(0.5f);
    struct Case {
        std::vector<Key> held;
        engine::Vector2 dir;
    } cases[] = {
        {{Key::Up}, {0, 1}},
        {{Key::Left}, {-1, 0}},
        {{Key::Down, Key::Right}, {d, -d}},
        {{Key::Left, Key::Right}, {0, 0}},
        {{Key::Up, Key::Down, Key::Left}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.dir.x) + "," + testing::PrintToString(c.dir.y));
        // All keys of a case go down in one frame and come up in one frame, so none stays held
        // into the next case.
        std::vector<InputEvent> down, up;
        for (const Key k : c.held) {
            down.push_back(keyEvent(InputEvent::Type::KeyDown, k));
            up.push_back(keyEvent(InputEvent::Type::KeyUp, k));
        }
        Frame(down);
        // No new key event arrives in this frame, so the direction must come from the keys being
        // held.
        Frame({});
        EXPECT_NEAR(stick->GetJoyStickVector().x, c.dir.x, 1e-4f);
        EXPECT_NEAR(stick->GetJoyStickVector().y, c.dir.y, 1e-4f);
        Frame(up);
        EXPECT_EQ(stick->GetJoyStickVector(), engine::Vector2{});
    }

    Frame({keyEvent(InputEvent::Type::KeyDown, Key::Right)});
    // The Right key is still down. A sum of both would leave some x in the direction, so x near 0
    // shows that the finger replaces the keys.
    PressAndDrag(0, 0.2f);
    EXPECT_NEAR(stick->GetJoyStickVector().y, 1, 1e-3f) << "the finger steers";
    EXPECT_NEAR(stick->GetJoyStickVector().x, 0, 1e-3f);
    Frame({Event(InputEvent::Type::PointerUp, press, 1)});
    // No second key press is sent. The stick has to find the key still held once the touch has
    // ended.
    Frame({});
    EXPECT_NEAR(stick->GetJoyStickVector().x, 1, 1e-4f) << "the key again once the finger is off";
}

}  // namespace
