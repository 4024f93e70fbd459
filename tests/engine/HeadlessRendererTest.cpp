/*
 * Draws small scenes on a canvas without a window and reads pixels back to check shapes, clips,
 * text, sprites and the saved PNG. Drawing goes between BeginFrame(true) and EndFrame, and At then
 * samples the stored frame; a frame begun with false leaves the stored one as it was. Rectangles
 * are half-open: x 10 with width 20 covers columns 10 to 29. The text tests need an installed
 * font, while the sprite test writes its own images to a temporary folder.
 */
#include "engine/render/HeadlessRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "support/GameReset.h"

using engine::Color;
using engine::HeadlessRenderer;
using engine::Rect;
using engine::TextAlign;
using engine::TextStyle;

namespace {

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};

// Ignores alpha. The default tolerance of 2 absorbs rounding in blends, and 0 asks for an exact
// match. The channels widen to int before the subtraction, so a negative difference does not wrap.
bool Near(Color a, Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Outside the canvas, or with no frame kept, there is no pixel. The odd fallback colour then fails
// the comparison instead of reading an empty optional.
Color At(const HeadlessRenderer& r, int x, int y) { return r.FramePixel(x, y).value_or(Color{1, 2, 3, 4}); }

// The bounding box of the pixels that differ from the background.
struct Box {
    // Starts inside out, so that the first pixel found sets all four sides through min and max. If
    // none is found x1 stays at -1, which is what Empty tests. x1 and y1 name the last pixel with
    // ink, not one past it.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < 0; }
};
Box InkBox(const HeadlessRenderer& r, Color background) {
    Box b;
    for (int y = 0; y < r.Height(); ++y) {
        for (int x = 0; x < r.Width(); ++x) {
            if (Near(At(r, x, y), background, 0)) continue;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x);
            b.y1 = std::max(b.y1, y);
        }
    }
    return b;
}

TextStyle Style(float size, Color color = kWhite, float outline = 0, TextAlign align = TextAlign::Left) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.outline = outline;
    s.align = align;
    return s;
}

// Resets before and after a test, since tests here change the engine-wide Config and do not put it
// back themselves.
class HeadlessRendererTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ResetGame();
    }
    void TearDown() override { ResetGame(); }
};

}  // namespace

TEST_F(HeadlessRendererTest, OnlyKeptFramesAreDrawn) {
    HeadlessRenderer r(64, 64);
    r.BeginFrame(false);
    r.Clear({200, 0, 0, 255});
    r.EndFrame();
    EXPECT_FALSE(r.FramePixel(1, 1));
    EXPECT_FALSE(r.SaveFramePng(testing::TempDir() + "/dh_never.png"));

    r.BeginFrame(true);
    r.Clear({0, 0, 200, 255});
    r.EndFrame();
    r.BeginFrame(false);
    r.Clear({200, 0, 0, 255});
    r.EndFrame();
    EXPECT_EQ(At(r, 1, 1), (Color{0, 0, 200, 255})) << "the last kept frame stays";
    EXPECT_FALSE(r.FramePixel(64, 0));
    EXPECT_FALSE(r.FramePixel(0, -1));
}

TEST_F(HeadlessRendererTest, RectanglesFillOutlineAndBlend) {
    HeadlessRenderer r(100, 100);
    r.BeginFrame(true);
    r.Clear({0, 0, 255, 255});
    // Covers columns 10 to 29 and rows 10 to 19. The checks at (29, 19), (30, 15) and (15, 20) sit
    // on both sides of that edge.
    r.FillRect({10, 10, 20, 10}, {255, 0, 0, 255});
    // Alpha 128 gives 255 * 128 / 255 = 128 red and leaves 255 * 127 / 255 = 127 of the blue.
    r.FillRect({50, 10, 20, 20}, {255, 0, 0, 128});
    // The border grows inwards: the box spans columns 10 to 49, so 10 to 12 and 47 to 49 are white
    // and 13 already shows the background.
    r.DrawRect({10, 50, 40, 40}, kWhite, 3);
    r.EndFrame();
    EXPECT_EQ(At(r, 10, 10), (Color{255, 0, 0, 255}));
    EXPECT_EQ(At(r, 29, 19), (Color{255, 0, 0, 255}));
    EXPECT_EQ(At(r, 30, 15), (Color{0, 0, 255, 255}));
    EXPECT_EQ(At(r, 15, 20), (Color{0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(r, 60, 20), {128, 0, 127, 255})) << "half red over blue";
    EXPECT_EQ(At(r, 12, 70), kWhite);
    EXPECT_EQ(At(r, 47, 70), kWhite);
    EXPECT_EQ(At(r, 30, 88), kWhite);
    EXPECT_EQ(At(r, 13, 70), (Color{0, 0, 255, 255})) << "three pixels wide, inside the rectangle";
    EXPECT_EQ(At(r, 30, 70), (Color{0, 0, 255, 255}));
}

TEST_F(HeadlessRendererTest, AnOutlineAtFractionalPlacesIsOneClosedRingOverItsBoxFill) {
    // The stand-in boxes: a fill and its outline over the same fractional rectangle. Every pixel of
    // the box is either the ring (unbroken at the corners, as thick on every side) or the fill.
    const Color kRed{255, 0, 0, 255};
    for (const Rect box : {Rect{10.6f, 20.3f, 50.7f, 30.8f}, Rect{3.5f, 4.5f, 21.5f, 9.5f}, Rect{7.9f, 7.1f, 2.9f, 40.2f}}) {
        SCOPED_TRACE(testing::Message() << box.x << "," << box.y << " " << box.w << "x" << box.h);
        HeadlessRenderer r(100, 80);
        r.BeginFrame(true);
        r.Clear({0, 0, 255, 255});
        r.FillRect(box, kRed);
        r.DrawRect(box, kWhite, 3.4f);
        r.EndFrame();
        // Position and size are cut to whole pixels separately and then added: 10.6 and 50.7 give
        // 10 + 50 = 60, where cutting their sum would give 61. Fill and outline must round alike,
        // or a gap or an overhang would show between them.
        const int left = static_cast<int>(box.x), top = static_cast<int>(box.y);
        const int right = left + static_cast<int>(box.w), bottom = top + static_cast<int>(box.h);
        // A thickness of 3.4 counts as 3 and is limited to half the box. The third box is 2 wide
        // and 40 high, so t is min(3, 1, 20) = 1 and the ring covers it with no fill left.
        const int t = std::min({3, (right - left) / 2, (bottom - top) / 2});
        for (int y = top - 1; y <= bottom; ++y) {
            for (int x = left - 1; x <= right; ++x) {
                const bool inBox = x >= left && x < right && y >= top && y < bottom;
                const bool ring = inBox && (x < left + t || x >= right - t || y < top + t || y >= bottom - t);
                const Color want = !inBox ? Color{0, 0, 255, 255} : ring ? kWhite : kRed;
                ASSERT_EQ(At(r, x, y), want) << "at " << x << "," << y;
            }
        }
    }
}

TEST_F(HeadlessRendererTest, DarknessAroundADiskFadesInFromItsInnerRadius) {
    // Grey under a darkness of alpha 200 around (50, 40): clear within 10, fading in to 30, full
    // beyond; a second one clipped to the right half only darkens there.
    HeadlessRenderer r(100, 80);
    r.BeginFrame(true);
    r.Clear({100, 100, 100, 255});
    r.FillAroundDisk(50, 40, 10, 30, {0, 0, 0, 200});
    r.PushClip({50, 0, 50, 80});
    r.FillAroundDisk(50, 40, 20, 20, {0, 0, 0, 255});
    r.PopClip();
    r.EndFrame();
    // Integer division gives 5500 / 255 = 21, where 55 is 255 less the darkness's alpha of 200.
    const int beyond = 100 * 55 / 255;  // grey kept at 55 / 255
    EXPECT_EQ(At(r, 50, 40), (Color{100, 100, 100, 255})) << "the centre";
    EXPECT_EQ(At(r, 41, 40), (Color{100, 100, 100, 255})) << "within the inner radius";
    EXPECT_EQ(At(r, 5, 40), (Color{static_cast<uint8_t>(beyond), static_cast<uint8_t>(beyond), static_cast<uint8_t>(beyond), 255}));
    EXPECT_EQ(At(r, 0, 0), At(r, 5, 40)) << "beyond the outer radius every pixel alike";
    // Starts above the highest channel value, so the first comparison holds. The walk runs from
    // just outside the inner radius to just past the outer one.
    int last = 256;
    for (int x = 39; x >= 19; --x) {
        const int v = At(r, x, 40).r;
        EXPECT_LE(v, last) << "darker outwards at x " << x;
        last = v;
    }
    EXPECT_GT(At(r, 30, 40).r, beyond) << "half way not yet full";
    EXPECT_LT(At(r, 30, 40).r, 100);
    EXPECT_EQ(At(r, 75, 40), kBlack) << "the clipped one, past its edge without a soft ring";
    EXPECT_EQ(At(r, 55, 40), (Color{100, 100, 100, 255})) << "within its disk";
    // Distances count from pixel centres: column 64 has its centre at 64.5 and column 35 at 35.5,
    // both 14.5 away from 50, so the two get the same shade.
    EXPECT_EQ(At(r, 64, 40), At(r, 35, 40)) << "within its disk as the mirror left of its clip";
    EXPECT_EQ(At(r, 15, 40), At(r, 5, 40)) << "left of its clip, only the first";
}

TEST_F(HeadlessRendererTest, ClipsNestAndClearStaysInside) {
    HeadlessRenderer r(100, 100);
    r.BeginFrame(true);
    r.Clear(kBlack);
    r.PushClip({0, 0, 60, 60});
    r.PushClip({40, 40, 60, 60});  // cut to 40..60
    r.FillRect({0, 0, 100, 100}, kWhite);
    r.PopClip();
    // Clear obeys the clip. It paints 0 to 59 green, over the white square at 40 to 59 as well, so
    // (50, 50) ends up green while (70, 70) keeps the black of the first Clear.
    r.Clear({0, 255, 0, 255});  // only the outer clip
    // A clip that misses the outer one altogether must stop all drawing and not act as if there
    // were no clip.
    r.PushClip({200, 200, 5, 5});  // nothing left
    r.FillRect({0, 0, 100, 100}, {255, 0, 0, 255});
    r.PopClip();
    r.PopClip();
    r.PopClip();  // one too many is ignored
    r.FillRect({90, 90, 10, 10}, kWhite);
    r.EndFrame();
    EXPECT_EQ(At(r, 10, 10), (Color{0, 255, 0, 255}));
    EXPECT_EQ(At(r, 50, 50), (Color{0, 255, 0, 255}));
    EXPECT_EQ(At(r, 70, 70), kBlack);
    EXPECT_EQ(At(r, 95, 95), kWhite);

    r.BeginFrame(true);  // a new frame starts unclipped
    // Left without a PopClip. The next BeginFrame has to drop it, or the white Clear would stop at
    // 10 by 10 and miss (50, 50).
    r.PushClip({0, 0, 10, 10});
    r.BeginFrame(true);
    r.Clear(kWhite);
    r.EndFrame();
    EXPECT_EQ(At(r, 50, 50), kWhite);
}

TEST_F(HeadlessRendererTest, MeasuredTextMatchesWhereItIsDrawn) {
    HeadlessRenderer r(400, 300);
    ASSERT_TRUE(r.Fonts().Available()) << "needs a font with Korean glyphs (fonts-nanum)";
    const auto one = r.MeasureText("Hg", Style(40));
    EXPECT_GT(r.MeasureText("Hgg", Style(40)).w, one.w);
    EXPECT_GT(r.MeasureText("Hg", Style(60)).h, one.h);
    const auto two = r.MeasureText("Hg\nHg", Style(40));
    EXPECT_EQ(two.w, one.w);
    EXPECT_GT(two.h, one.h * 1.8f);
    // An outline of 3 adds 3 on both sides, hence 6 in width and 6 in height.
    const auto outlined = r.MeasureText("Hg", Style(40, kWhite, 3));
    EXPECT_EQ(outlined.w, one.w + 6);
    EXPECT_EQ(outlined.h, one.h + 6);
    EXPECT_GT(r.MeasureText("피난처", Style(40)).w, 80) << "Hangul glyphs come from the font";
    EXPECT_EQ(r.MeasureText("", Style(40)).w, 0);

    struct Case {
        TextAlign align;
        float x;
        float left;  // where the box must start
    };
    // Measured with the size and outline used for drawing below, because both move the left edge
    // of centred and right-aligned text. The colour differs, but it has no part in the width.
    const float w = r.MeasureText("Hg", Style(50, kWhite, 2)).w;
    for (const Case c : {Case{TextAlign::Left, 20, 20}, Case{TextAlign::Center, 200, 200 - w / 2},
                         Case{TextAlign::Right, 380, 380 - w}}) {
        r.BeginFrame(true);
        r.Clear(kBlack);
        r.DrawText("Hg", c.x, 30, Style(50, {255, 0, 0, 255}, 2, c.align));
        r.EndFrame();
        const Box ink = InkBox(r, kBlack);
        ASSERT_FALSE(ink.Empty());
        const auto size = r.MeasureText("Hg", Style(50, kWhite, 2));
        // One pixel of slack, as the start of centred text may fall between two pixels.
        EXPECT_GE(ink.x0, c.left - 1);
        EXPECT_LE(ink.x1, c.left + size.w);
        EXPECT_GE(ink.y0, 30);
        EXPECT_LE(ink.y1, 30 + size.h);
        EXPECT_GT(ink.x1 - ink.x0, size.w / 2);
    }
}

TEST_F(HeadlessRendererTest, TextIsTintedAndRenderedOncePerLineAndSize) {
    HeadlessRenderer r(300, 120);
    ASSERT_TRUE(r.Fonts().Available());
    auto frame = [&](Color color, float size) {
        r.BeginFrame(true);
        r.Clear(kBlack);
        r.DrawText("Shelter\n피난처", 10, 10, Style(size, color));
        r.EndFrame();
    };
    frame({0, 255, 0, 255}, 30);
    // The second frame reuses the two rendered lines and changes their tint only. The size does
    // matter for reuse: at 31 both lines are rendered anew, which makes 2 + 2 = 4.
    frame({255, 0, 0, 255}, 30);
    ASSERT_NE(r.Texts(), nullptr);
    EXPECT_EQ(r.Texts()->RenderCount(), 2u) << "two lines, drawn twice, rendered once each";
    bool red = false;
    for (int y = 0; y < r.Height(); ++y) {
        for (int x = 0; x < r.Width(); ++x) {
            const Color c = At(r, x, y);
            // Green left over from the first frame would show here if the colour were stored with
            // the rendered text.
            EXPECT_EQ(c.g, 0);
            red = red || c.r > 200;
        }
    }
    EXPECT_TRUE(red);
    frame({255, 0, 0, 255}, 31);
    EXPECT_EQ(r.Texts()->RenderCount(), 4u);
}

TEST_F(HeadlessRendererTest, SpritesComeFromAssetsOrShowAPlaceholder) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "assets/ui");
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 0, 200, 0, 255));
    ASSERT_EQ(IMG_SavePNG(img, (dir / "assets/ui/icon.png").c_str()), 0);
    // This file really exists next to the asset folder, so "../secret" is refused for its name and
    // not because the image is absent.
    ASSERT_EQ(IMG_SavePNG(img, (dir / "secret.png").c_str()), 0);
    SDL_FreeSurface(img);
    engine::Config::Set("assets.root", dir / "assets");

    HeadlessRenderer r(200, 260);
    ASSERT_TRUE(r.SpriteSize("ui/icon"));
    EXPECT_EQ(r.SpriteSize("ui/icon")->w, 4);
    EXPECT_EQ(r.SpriteSize("ui/icon")->h, 2);
    EXPECT_FALSE(r.SpriteSize("ui/none"));
    EXPECT_FALSE(r.SpriteSize("../secret")) << "names cannot leave the asset folder";

    // Without an image: a plain box whose colour follows the name, and no lettering.
    const auto draw = [&] {
        r.BeginFrame(true);
        r.Clear(kBlack);
        r.DrawSprite("ui/icon", {10, 10, 40, 40});
        r.DrawSprite("ui/icon", {60, 10, 40, 40}, {255, 255, 255, 0});  // fully transparent
        r.DrawSprite("title_English", {10, 100, 180, 60});
        r.DrawSprite("title_Korean", {10, 170, 180, 20});
        r.DrawSpriteRotated("title_English", {10, 200, 180, 40}, 180);
        r.EndFrame();
    };
    // Scans one row inside the box, starting past its edge. A plain fill yields a single packed
    // colour, while glyphs crossing the row add more.
    const auto lettering = [&](int y) {
        std::set<std::uint32_t> colours;
        for (int x = 20; x < 180; ++x) {
            const Color c = At(r, x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
        return colours.size() > 1;
    };
    draw();
    EXPECT_EQ(At(r, 30, 30), (Color{0, 200, 0, 255}));
    EXPECT_EQ(At(r, 80, 30), kBlack);
    const Color fill = At(r, 100, 130);
    EXPECT_EQ(At(r, 14, 104), fill) << "one colour from edge to middle";
    EXPECT_TRUE(Near(At(r, 100, 220), fill)) << "the same name, the same colour, turned or not";
    EXPECT_NE(At(r, 100, 180), fill) << "another name, another colour";
    EXPECT_LT(std::max({fill.r, fill.g, fill.b}), 140) << "dark enough for white text";
    EXPECT_NE(At(r, 10, 100), kBlack) << "an edge";
    EXPECT_EQ(At(r, 5, 100), kBlack);
    EXPECT_FALSE(lettering(130)) << "no name written";

    // render.sprite_names = 1: the grey framed box with the name, for debugging.
    engine::Config::Set("render.sprite_names", "1");
    draw();
    EXPECT_EQ(At(r, 10, 100), (Color{190, 196, 210, 255})) << "placeholder frame";
    EXPECT_EQ(At(r, 14, 104), (Color{58, 62, 74, 255})) << "placeholder box";
    EXPECT_TRUE(lettering(130)) << "the name is written in the box";
}

TEST_F(HeadlessRendererTest, APlaceholderOverTheWholeCanvasShowsNoEdge) {
    // A dimmer without its image: one shade to the canvas's edges; a box within keeps its frame.
    HeadlessRenderer r(40, 30);
    r.BeginFrame(true);
    r.Clear(kBlack);
    // This box reaches 2 pixels past the 40 by 30 canvas on all sides. The second one, 29 high,
    // leaves the bottom row uncovered, and that one row is enough to bring the frame back.
    r.DrawSprite("ui/dim", {-2, -2, 44, 34}, {0, 0, 0, 160});
    r.EndFrame();
    EXPECT_EQ(At(r, 0, 0), At(r, 20, 15));
    EXPECT_EQ(At(r, 39, 29), At(r, 20, 15));
    r.BeginFrame(true);
    r.Clear(kBlack);
    r.DrawSprite("ui/dim", {0, 0, 40, 29}, {0, 0, 0, 160});
    r.EndFrame();
    EXPECT_NE(At(r, 0, 0), At(r, 20, 15)) << "short of the canvas: framed";
}

// An accepted name is a relative path of plain parts joined by single forward slashes; spaces,
// dashes and dots within a part are fine. A leading, doubled or trailing slash, a part that is "."
// or "..", a backslash and a newline are refused, and so is a name of 300 characters.
TEST(SpriteCache, NamesThatCouldLeaveTheFolderAreRefused) {
    const std::pair<const char*, bool> cases[] = {
        {"title_English", true}, {"ui/icon", true},  {"a b/c-d.png", true}, {"", false},
        {"/etc/passwd", false},  {"../x", false},    {"a/../b", false},     {"a/./b", false},
        {"a//b", false},         {"a/", false},      {"a\\b", false},       {"a\nb", false},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(engine::SpriteCache::IsSafeName(name), safe) << name;
    EXPECT_FALSE(engine::SpriteCache::IsSafeName(std::string(300, 'a')));
}

TEST_F(HeadlessRendererTest, SavedPngHoldsTheKeptFrame) {
    TempFolder dir;
    HeadlessRenderer r(30, 20);
    r.BeginFrame(true);
    r.Clear({10, 20, 30, 255});
    r.FillRect({0, 0, 5, 5}, {250, 240, 230, 255});
    r.EndFrame();
    // The test does not create the "shots" folder, so saving has to do it.
    const std::string path = dir / "shots/frame.png";
    ASSERT_TRUE(r.SaveFramePng(path));
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    // The layout of a loaded image depends on the file, so it is converted to a known 32-bit
    // format before px reads its pixels as Uint32.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(back);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 30);
    EXPECT_EQ(argb->h, 20);
    auto px = [&](int x, int y) {
        Color c;
        // The pitch is in bytes, so dividing by 4 turns it into pixels. With a pitch of 120, (20,
        // 10) is at index 10 * 120 / 4 + 20 = 320.
        const Uint32 v = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
        SDL_GetRGBA(v, argb->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    EXPECT_EQ(px(2, 2), (Color{250, 240, 230, 255}));
    EXPECT_EQ(px(20, 10), (Color{10, 20, 30, 255}));
    SDL_FreeSurface(argb);
}
