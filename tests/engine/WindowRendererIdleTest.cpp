// A window whose frames change nothing: nothing is drawn again, nothing new presented, and what
// does change reaches the window's texture as the boxes that changed (SDL's dummy video driver).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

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

namespace {

// A figure walking by fractions of a pixel in a window on a video driver, frames first to last
// (the last kept): the window's picture around it, as read back from its canvas.
std::vector<engine::Color> WalkedPicture(const char* driver, int first, int last, const SDL_Rect& area) {
#ifdef __SANITIZE_ADDRESS__
    // A GPU driver (Mesa's, loaded and unloaded with the window) leaks what it allocates.
    struct NotCounted {
        bool on;
        ~NotCounted() {
            if (on) __lsan_enable();
        }
    } notCounted{std::string_view(driver) != "dummy"};
    if (notCounted.on) __lsan_disable();
#endif
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    std::string error;
    auto r = WindowRenderer::Create({"test", 540, 960}, &error);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!r) {
        ADD_FAILURE() << driver << ": " << error;
        return {};
    }
    r->PollEvents();
    for (int i = first; i <= last; ++i) {
        const engine::Rect body{10.6f + 3.3f * static_cast<float>(i), 100.5f, 40.3f, 60.7f};
        r->BeginFrame(i == last);
        r->Clear({20, 20, 30, 255});
        r->FillRect(body, {60, 150, 150, 255});
        r->DrawRect(body, {120, 200, 200, 255}, 1.4f);
        r->FillRect({body.x + 30.2f, body.y, 10.1f, 10.1f}, {250, 250, 250, 160});  // a blended notch
        r->EndFrame();
    }
    std::vector<engine::Color> out;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) out.push_back(r->FramePixel(x, y).value_or(engine::Color{}));
    return out;
}

}  // namespace

// Only the boxes that changed are drawn again (and, from a canvas in memory, handed to the
// window's texture): a figure that moved leaves nothing of itself behind, whether the window draws
// in memory (dummy) or on a GPU's target texture (offscreen, where SDL fills by pixel centres), and
// its picture is that of the last frame drawn whole.
TEST(WindowRendererIdle, AFigureThatMovedLeavesNoPixelsBehind) {
    engine::Log::SetEcho(false);
    const SDL_Rect area{0, 90, 120, 80};
    for (const char* driver : {"dummy", "offscreen"}) {
        const auto walked = WalkedPicture(driver, 0, 6, area);
        const auto whole = WalkedPicture(driver, 6, 6, area);
        ASSERT_EQ(walked.size(), whole.size()) << driver;
        int left = 0;
        for (std::size_t i = 0; i < walked.size(); ++i) {
            if (walked[i] == whole[i]) continue;
            if (left++ == 0)
                ADD_FAILURE() << driver << ": pixel (" << area.x + static_cast<int>(i) % area.w << ", "
                              << area.y + static_cast<int>(i) / area.w << ") differs from the frame drawn whole";
        }
        EXPECT_EQ(left, 0) << driver << ": pixels left behind";
    }
}
