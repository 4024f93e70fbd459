// A window whose frames change nothing: nothing is drawn again, nothing new presented, and what
// does change reaches the window's texture as the boxes that changed (SDL's dummy video driver).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/WindowRenderer.h"

using engine::WindowRenderer;
using Change = engine::SdlRenderer::Change;

TEST(WindowRendererIdle, AFrameThatChangesNothingIsNotPresentedAndAChangeIsDrawnAndPresentedWhereItIs) {
    engine::Log::SetEcho(false);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto r = WindowRenderer::Create({"test", 540, 960}, &error);
    ASSERT_NE(r, nullptr) << error;
    const auto frame = [&](float x, bool keep = false) {
        r->BeginFrame(keep);
        r->Clear({20, 20, 30, 255});
        r->FillRect({x, 100, 40, 40}, {255, 0, 0, 255});
        r->DrawText("Duskhollow", 100, 1700, {});
        r->EndFrame();
    };
    r->PollEvents();
    frame(10);
    const auto first = r->Presents();
    EXPECT_GE(first, 1u);
    for (int i = 0; i < 5; ++i) frame(10);
    EXPECT_EQ(r->LastChange(), Change::None);
    EXPECT_EQ(r->Presents(), first) << "idle frames present nothing new";

    frame(50, true);
    ASSERT_EQ(r->LastChange(), Change::Boxes);
    int area = 0;
    for (const SDL_Rect& box : r->LastDamage()) area += box.w * box.h;
    EXPECT_LT(area, 100 * 60) << "only around the square that moved";
    EXPECT_EQ(r->Presents(), first + 1);
    EXPECT_EQ(r->FramePixel(85, 120), (engine::Color{255, 0, 0, 255}));
    EXPECT_EQ(r->FramePixel(20, 120), (engine::Color{20, 20, 30, 255}));

    // A window uncovered again is given its picture, though nothing changed.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    r->PollEvents();
    frame(50);
    EXPECT_EQ(r->LastChange(), Change::None);
    EXPECT_EQ(r->Presents(), first + 2);
}
