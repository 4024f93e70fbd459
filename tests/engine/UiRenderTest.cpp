/*
 * Draws a sample layout into an off-screen 1080 x 1920 frame and judges the result by its pixels.
 * The fixture first fills a temporary asset folder with the layout and two white images and makes
 * it the resource root; a test then instantiates the layout, draws a frame and reads it back.
 * Pixels can be read after a frame that was begun as kept; the last test covers a frame that was
 * not. Screen y runs downwards from the top, with the layout's centre at (540, 960).
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "UiFixture.h"
#include "engine/core/Config.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTemplates.h"
#include "support/TempFolder.h"

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

class UiRenderTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the lines below replace the renderer it works with.
        UiFixture::SetUp();
        engine::Config::Set("render.sprite_names", "1");  // the grey named boxes
        // Layouts and images share one asset folder: the sample layout plus two generated images.
        std::filesystem::create_directories(images / "ui");
        std::filesystem::copy_file(std::filesystem::path(DH_FIXTURES_DIR) / "ui/SamplePanel.json",
                                   images / "ui/SamplePanel.json");
        // The folder is filled partly after this, but before a test loads its first layout or
        // sprite.
        engine::Resources::SetRoot(images.Path());
        // White images for the backdrop and the bar, tinted by their sprites; the rest have none.
        for (const char* name : {"popup_back", "bar_fill"}) {
            SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 255, 255, 255, 255));
            // ASSERT_EQ ends SetUp at once, so a failed write does not lead on to tests of missing
            // images.
            ASSERT_EQ(IMG_SavePNG(img, (images / (std::string(name) + ".png")).c_str()), 0);
            SDL_FreeSurface(img);
        }
        renderer = std::make_unique<engine::HeadlessRenderer>(1080, 1920);
        // UiRoot is given a plain pointer and has to be told about the new renderer before the
        // next draw.
        engine::UiRoot::SetRenderer(renderer.get());
    }
    // Passing true keeps the frame's pixels, which At needs afterwards.
    void DrawKept() {
        renderer->BeginFrame(true);
        renderer->Clear(kClear);
        engine::UiRoot::DrawAll(*renderer);
        renderer->EndFrame();
    }
    Color At(float x, float y) const {
        return renderer->FramePixel(static_cast<int>(x), static_cast<int>(y)).value_or(Color{1, 2, 3, 4});
    }
    // Pixels in r that satisfy pred.
    template <class P>
    int CountIn(const Rect& r, P pred) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) n += pred(At(static_cast<float>(x), static_cast<float>(y)));
        }
        return n;
    }
    static constexpr Color kClear{0, 0, 0, 255};
    static constexpr Color kBack{0x20, 0x30, 0x40, 255};
    TempFolder images;
};

// Compares red, green and blue one by one and ignores alpha; the tolerance takes up rounding in
// blending.
bool Near(Color a, Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(UiRenderTest, SamplePanelDrawsItsLabelsAndPlaceholdersInLayout) {
    GameObject* panel = engine::UiTemplates::Instantiate("ui/SamplePanel", root);
    ASSERT_NE(panel, nullptr);
    Frames(1);
    DrawKept();
    TempFolder out;
    EXPECT_TRUE(renderer->SaveFramePng(out / "sample.png"));

    // The backdrop: 800 x 600 around the centre, in its colour wherever nothing lies on it.
    EXPECT_TRUE(Near(At(540 - 390, 960 - 290), kBack)) << "inside the backdrop's corner";
    // 410 left of the centre is 10 pixels beyond the left edge.
    EXPECT_TRUE(Near(At(540 - 410, 960), kClear)) << "outside it";

    auto* title = panel->FindChild("Title")->GetComponent<engine::UiLabel>();
    const Rect t = title->ScreenRect();
    EXPECT_NEAR(t.x + t.w / 2, 540, 1) << "centred on its position";
    EXPECT_NEAR(t.y + t.h / 2, 960 - 230, 1);
    const int white = CountIn(t, [](Color c) { return Near(c, {255, 255, 255, 255}, 10); });
    // The backdrop's weakest channel is 0x20 = 32, outside the tolerance of 10, so bare backdrop
    // does not count as outline.
    const int outline = CountIn(t, [](Color c) { return Near(c, {0, 0, 0, 255}, 10); });
    EXPECT_GT(white, 200) << "the title's letters are drawn";
    EXPECT_GT(outline, 100) << "with their outline";

    auto* gold = panel->FindChild("Label")->GetComponent<engine::UiLabel>();
    const Rect g = gold->ScreenRect();
    EXPECT_NEAR(g.x, 540 - 380, 1) << "a left pivot starts the text at its position";
    const int red = CountIn(g, [](Color c) { return c.r > 200 && c.g < 60 && c.b < 60; });
    const int yellow = CountIn(g, [](Color c) { return c.r > 200 && c.g > 200 && c.b > 100 && c.b < 160; });
    EXPECT_GT(red, 50) << "the marked-up number is red";
    EXPECT_GT(yellow, 100) << "the rest in the label's colour, Korean included";
    // Searches the first fifth of the text's width, where the uncoloured word stands.
    const int redLeftHalf = CountIn({g.x, g.y, g.w * 0.2f, g.h}, [](Color c) { return c.r > 200 && c.g < 60 && c.b < 60; });
    EXPECT_EQ(redLeftHalf, 0) << "\"Gold \" comes first";

    // A sprite without an image: the placeholder box with its frame, where the grid put it.
    const Rect star = panel->FindChild("Grid/Star2")->GetComponent<engine::UiWidget>()->ScreenRect();
    EXPECT_NEAR(star.x + star.w / 2, 540 - 300 + 150, 1);
    // One pixel in from the left edge lies on the frame, while eight pixels in from the corner is
    // already past it.
    EXPECT_TRUE(Near(At(star.x + 1, star.y + star.h / 2), {190, 196, 210, 255}, 10)) << "placeholder frame";
    EXPECT_TRUE(Near(At(star.x + 8, star.y + 8), {58, 62, 74, 255}, 10)) << "placeholder fill";

    // The bar shows half of its fill.
    const Rect bar = panel->FindChild("HPBar/Foreground")->GetComponent<engine::UiWidget>()->ScreenRect();
    // The bar fills from the left, so a quarter of the way along is covered and three quarters
    // along still shows the backdrop.
    EXPECT_FALSE(Near(At(bar.x + bar.w * 0.25f, bar.y + bar.h / 2), kBack));
    EXPECT_TRUE(Near(At(bar.x + bar.w * 0.75f, bar.y + bar.h / 2), kBack));
    // Sprites without an image fall back to the placeholder without logging an error.
    EXPECT_EQ(Count(engine::LogType::Error), 0);
}

TEST_F(UiRenderTest, HeadlessFramesThatAreNotKeptLayOutWithoutDrawing) {
    GameObject* panel = engine::UiTemplates::Instantiate("ui/SamplePanel", root);
    renderer->BeginFrame(false);
    engine::UiRoot::DrawAll(*renderer);
    renderer->EndFrame();
    // A frame that was not kept has no pixels to give, not even at the origin.
    EXPECT_FALSE(renderer->FramePixel(0, 0));
    // The text has been measured all the same, so layout does not depend on drawing.
    EXPECT_GT(panel->FindChild("Title")->GetComponent<engine::UiLabel>()->Width(), 100);
}

}  // namespace
