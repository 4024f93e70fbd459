/*
 * Checks the window's geometry as plain arithmetic, then a real window on SDL's dummy driver.
 * Drawing happens in a fixed canvas of 1080 x 1920 whatever the window's size, and input takes the
 * way back: SDL events are pushed into SDL's queue, and PollEvents turns them into input events in
 * canvas pixels. The tests compare the whole list that comes out, so an event that should be
 * dropped shows up as a wrong count.
 */
#include "engine/render/WindowRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

using engine::InputEvent;
using engine::WindowRenderer;

// The canvas is scaled by the smaller of the two ratios and centred. For 1000 x 1000 that is 1000
// / 1920, so the width is 562.5 and (1000 - 562.5) / 2 = 218.75 is left on either side. An output
// without width gives an empty rectangle.
TEST(WindowRenderer, CanvasIsLetterboxedAndTheWindowFitsTheDesktop) {
    struct Fit {
        float ow, oh;
        engine::Rect expected;
    };
    for (const Fit f : {Fit{540, 960, {0, 0, 540, 960}}, Fit{1000, 1000, {218.75f, 0, 562.5f, 1000}},
                        Fit{1080, 3000, {0, 540, 1080, 1920}}, Fit{0, 100, {0, 0, 0, 0}}}) {
        const auto r = WindowRenderer::FitRect(f.ow, f.oh, 1080, 1920);
        EXPECT_NEAR(r.x, f.expected.x, 0.01);
        EXPECT_NEAR(r.y, f.expected.y, 0.01);
        EXPECT_NEAR(r.w, f.expected.w, 0.01);
        EXPECT_NEAR(r.h, f.expected.h, 0.01);
    }
    const auto laptop = WindowRenderer::WindowSizeFor(1920, 1080, 1080, 1920);
    EXPECT_EQ(laptop.h, 972);  // 90% of the desktop's height
    // 972 * 1080 / 1920 is 546.75, cut to whole pixels.
    EXPECT_EQ(laptop.w, 546);
    // On a desktop with room to spare the window stops at the canvas's own size.
    const auto huge = WindowRenderer::WindowSizeFor(8000, 8000, 1080, 1920);
    EXPECT_EQ(huge.w, 1080);
    EXPECT_EQ(huge.h, 1920);
}

namespace {

// SDL_Event is a union, so only the member that belongs to the type may be filled. SDL_QUIT takes
// the else branch too, where the values mean nothing to it. Positions are in window pixels.
void Push(Uint32 type, int x = 0, int y = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// SDL gives finger positions as shares of the window from 0 to 1, so 0.5 becomes 540 across the
// canvas and 960 down it.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// Sets the key's symbol and leaves its scancode at zero. That is enough for Escape, while the
// steering keys go by scancode: the "a" pushed below gives no event.
void PushKey(SDL_Keycode key, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

}  // namespace

// Runs on SDL's dummy video driver: a real window back end without a display.
TEST(WindowRenderer, DrawsTheCanvasAndMapsEventsIntoIt) {
    engine::Log::SetEcho(false);
    // The last argument of 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto r = WindowRenderer::Create({"test", 540, 960}, &error);
    ASSERT_NE(r, nullptr) << error;
    EXPECT_EQ(r->Width(), 1080);
    EXPECT_EQ(r->Height(), 1920);

    // The frame has to be begun as a kept one for FramePixel to read it afterwards.
    r->BeginFrame(true);
    r->Clear({0, 0, 0, 255});
    r->FillRect({1000, 1800, 80, 120}, {255, 0, 0, 255});
    r->EndFrame();
    EXPECT_EQ(r->FramePixel(1079, 1919), (engine::Color{255, 0, 0, 255})) << "kept in canvas pixels";
    EXPECT_EQ(r->FramePixel(999, 1919), (engine::Color{0, 0, 0, 255}));

    r->PollEvents();  // drop what the window itself reported
    // The window is half the canvas's size, so positions double on the way in: 270, 480 becomes
    // 540, 960. Of the nine events pushed here five remain; the loose move, the right button, the
    // repeated Escape and the "a" fall away.
    Push(SDL_MOUSEMOTION, 10, 10);  // not pressed: no move
    Push(SDL_MOUSEBUTTONDOWN, 270, 480);
    Push(SDL_MOUSEMOTION, 540, 960);
    Push(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_RIGHT);  // other buttons are not the pointer
    Push(SDL_MOUSEBUTTONUP, 135, 240);
    PushKey(SDLK_ESCAPE, false);
    PushKey(SDLK_ESCAPE, true);
    PushKey(SDLK_a, false);
    Push(SDL_QUIT);
    const auto events = r->PollEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_FLOAT_EQ(events[0].x, 540);
    EXPECT_FLOAT_EQ(events[0].y, 960);
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMove);
    EXPECT_FLOAT_EQ(events[1].x, 1080);
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerUp);
    EXPECT_FLOAT_EQ(events[2].x, 270);
    EXPECT_FLOAT_EQ(events[2].y, 480);
    EXPECT_EQ(events[3].type, InputEvent::Type::Back);
    EXPECT_EQ(events[4].type, InputEvent::Type::Quit);
    EXPECT_EQ(events[0].pointer, 0) << "the mouse";

    // Fingers: a pointer number each while held; the mouse events SDL makes of them are left out.
    PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    SDL_Event touchMouse{};
    touchMouse.type = SDL_MOUSEBUTTONDOWN;
    touchMouse.button.button = SDL_BUTTON_LEFT;
    // This id marks a mouse event that SDL made from a touch. Let through, it would report the
    // same press a second time, as pointer 0.
    touchMouse.button.which = SDL_TOUCH_MOUSEID;
    SDL_PushEvent(&touchMouse);
    PushFinger(SDL_FINGERDOWN, 78, 0.25f, 0.25f);
    PushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    PushFinger(SDL_FINGERMOTION, 99, 0.1f, 0.1f);  // never pressed: dropped
    PushFinger(SDL_FINGERDOWN, 79, 1, 1);          // takes the freed number
    const auto fingers = r->PollEvents();
    // Finger 77 gets number 1 and 78 gets 2; lifting 77 frees 1, which 79 then takes. The mouse
    // has 0, so fingers start at 1.
    ASSERT_EQ(fingers.size(), 4u);
    EXPECT_EQ(fingers[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(fingers[0].pointer, 1);
    EXPECT_FLOAT_EQ(fingers[0].x, 540);
    EXPECT_FLOAT_EQ(fingers[0].y, 960);
    EXPECT_EQ(fingers[1].pointer, 2);
    EXPECT_FLOAT_EQ(fingers[1].x, 270);
    EXPECT_EQ(fingers[2].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(fingers[2].pointer, 1);
    EXPECT_EQ(fingers[3].pointer, 1);
    EXPECT_FLOAT_EQ(fingers[3].x, 1080);

    // The steering keys by their place: the arrows and W, A, S, D; a key's repeat is no new press.
    struct KeyCase {
        Uint32 type;
        SDL_Scancode code;
        Uint8 repeat;
    };
    // Six events give four: the repeated W and the Q, which steers nothing, are left out.
    for (const KeyCase k : {KeyCase{SDL_KEYDOWN, SDL_SCANCODE_W, 0}, KeyCase{SDL_KEYDOWN, SDL_SCANCODE_W, 1},
                            KeyCase{SDL_KEYDOWN, SDL_SCANCODE_LEFT, 0}, KeyCase{SDL_KEYUP, SDL_SCANCODE_W, 0},
                            KeyCase{SDL_KEYDOWN, SDL_SCANCODE_D, 0}, KeyCase{SDL_KEYDOWN, SDL_SCANCODE_Q, 0}}) {
        SDL_Event e{};
        e.type = k.type;
        e.key.keysym.scancode = k.code;
        e.key.repeat = k.repeat;
        SDL_PushEvent(&e);
    }
    const auto keys = r->PollEvents();
    // Fatal, because the loop below uses the same index for want, which has four entries.
    ASSERT_EQ(keys.size(), 4u);
    const std::pair<InputEvent::Type, InputEvent::Key> want[] = {
        {InputEvent::Type::KeyDown, InputEvent::Key::Up}, {InputEvent::Type::KeyDown, InputEvent::Key::Left},
        {InputEvent::Type::KeyUp, InputEvent::Key::Up}, {InputEvent::Type::KeyDown, InputEvent::Key::Right}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].type, want[i].first) << i;
        EXPECT_EQ(keys[i].key, want[i].second) << i;
    }
}
