// The frame's draw list (covered draws left out, fills cut to what is seen, blended fills written
// straight into the canvas) against the same draws sent to SDL one by one: every pixel the same.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/detail/AffineBlend.h"
#include "engine/render/detail/FillBlender.h"
#include "engine/render/detail/TextBlender.h"
#include "support/FramePixels.h"
#include "support/GameReset.h"
#include "support/TempFolder.h"

using engine::Color;
using engine::HeadlessRenderer;
using engine::Rect;
using engine::Renderer;

namespace {

// A triangle over box of c, its third corner of other colours at alpha 128 (drawn through SDL).
void MixedTriangle(Renderer& r, const Rect& box, Color c) {
    r.FillTriangles({{box.x, box.y, c}, {box.x + box.w, box.y + box.h / 2, c}, {box.x + box.w / 3, box.y + box.h, {c.b, c.r, c.g, 128}}});
}

// Random draws of a scene from its seed.
struct Dice {
    explicit Dice(unsigned seed) : g(seed) {}
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); }
    float f32(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(g); }
    uint8_t u8(int lo, int hi) { return static_cast<uint8_t>(std::uniform_int_distribution<int>(lo, hi)(g)); }
    // A text of any size between the two, tint, outline and alignment at (x, y); outlines of alpha 0
    // among them when clear.
    void Text(Renderer& r, float x, float y, float minSize, float maxSize, float maxOutline, bool clear) {
        engine::TextStyle style;
        style.size = f32(minSize, maxSize);
        style.color = {u8(0, 255), u8(0, 255), u8(0, 255), pick(2) == 0 ? uint8_t{255} : u8(1, 254)};
        style.outline = pick(2) == 0 ? 0 : f32(1, maxOutline);
        style.outlineColor = {u8(0, 255), u8(0, 255), u8(0, 255), clear && pick(3) == 0 ? uint8_t{0} : u8(1, 255)};
        style.align = static_cast<engine::TextAlign>(pick(3));
        r.DrawText(pick(2) == 0 ? "Shelter gate" : "Night falls\nover the hollow", x, y, style);
    }
    std::mt19937 g;
};

class DrawListTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ResetGame();
    }
    void TearDown() override { ResetGame(); }

    // The scene drawn with the list on and off; the pixels of both and the list's counts.
    struct Frames {
        std::vector<Color> listed, direct;
        HeadlessRenderer::ListCounts counts;
    };
    static Frames DrawBoth(int w, int h, const std::function<void(Renderer&)>& scene) {
        Frames f;
        for (const bool list : {true, false}) {
            HeadlessRenderer r(w, h);
            r.SetDrawList(list);
            r.BeginFrame(true);
            scene(r);
            r.EndFrame();
            if (list) f.counts = r.LastListCounts();
            (list ? f.listed : f.direct) = FramePixels(r);
        }
        return f;
    }
    static int Differing(const Frames& f) { return DifferingPixels(f.listed, f.direct); }
    // The scene drawn with the list off, and with it on twice with another picture between (the
    // second time the texts' tints have their tables): the pixels that differ each time the list
    // drew it, and its counts then.
    static std::vector<std::pair<int, HeadlessRenderer::ListCounts>> TwiceListed(int w, int h,
                                                                                   const std::function<void(Renderer&)>& draw) {
        HeadlessRenderer listed(w, h), direct(w, h);
        direct.SetDrawList(false);
        direct.BeginFrame(true);
        draw(direct);
        direct.EndFrame();
        std::vector<std::pair<int, HeadlessRenderer::ListCounts>> out;
        for (int frame = 0; frame < 3; ++frame) {
            listed.BeginFrame(true);
            if (frame == 1) {
                listed.Clear({1, 2, 3, 255});
            } else {
                draw(listed);
            }
            listed.EndFrame();
            if (frame != 1) out.emplace_back(DifferingPixels(FramePixels(listed), FramePixels(direct)), listed.LastListCounts());
        }
        return out;
    }
};

}  // namespace

TEST_F(DrawListTest, CoveredBoxDimmerAndClippedListLookAsDrawnOneByOne) {
    const Frames f = DrawBoth(160, 120, [](Renderer& r) {
        r.Clear({16, 18, 26, 255});
        r.FillRect({10, 10, 40, 30}, {200, 40, 40, 255});     // covered whole by the panel below
        r.DrawRect({10, 10, 40, 30}, {90, 90, 90, 255}, 2);
        r.FillRect({60.6f, 5.5f, 50.7f, 40.2f}, {40, 200, 40, 255});  // half under it
        r.FillRect({5, 5, 80, 50}, {30, 60, 90, 255});        // the panel
        r.FillRect({70, 20, 30, 30}, {250, 250, 0, 120});     // blended, partly on the panel
        r.DrawText("Shelter", 20, 15, {});
        // A clipped list: rows running out of their box, a clear inside it.
        r.PushClip({20.5f, 60.25f, 100, 45.5f});
        r.Clear({50, 50, 60, 255});
        for (int i = 0; i < 6; ++i) {
            const float y = 55.5f + 11.3f * static_cast<float>(i);
            r.FillRect({15.2f, y, 120, 10}, {static_cast<uint8_t>(40 * i), 100, 180, 255});
            r.FillRect({18, y + 2, 30, 6}, {255, 255, 255, 90});
        }
        r.PopClip();
        r.FillTriangles({{120, 70, {255, 0, 0, 200}}, {158, 118, {0, 255, 0, 100}}, {100, 118, {0, 0, 255, 255}}});
        // Triangles of one colour in one call: two that meet along an edge, a third over both
        // (its pixels blended twice), and one of another alpha over those.
        const Color shade{20, 40, 200, 150};
        r.FillTriangles({{5, 60, shade}, {60, 64, shade}, {5, 115, shade}, {60, 64, shade}, {62, 115, shade}, {5, 115, shade},
                         {20, 50, shade}, {75, 80, shade}, {10, 100, shade},
                         {30, 62, {20, 40, 200, 60}}, {70, 90, {20, 40, 200, 60}}, {15, 110, {20, 40, 200, 60}}});
        // One call of more triangles of one colour each than the blender keeps tables for, then
        // one fading from the first colour to clear.
        std::vector<engine::Vertex> many;
        for (int i = 0; i < 70; ++i) {
            const Color own{static_cast<uint8_t>(3 * i), static_cast<uint8_t>(255 - 2 * i), 90, 200};
            const float x = static_cast<float>(2 * i);
            many.insert(many.end(), {{x, 2, own}, {x + 9, 4, own}, {x + 2, 14, own}});
        }
        many.insert(many.end(), {{4, 20, {0, 255, 90, 200}}, {40, 22, {0, 255, 90, 0}}, {10, 40, {0, 255, 90, 0}}});
        r.FillTriangles(many);
        // The dimmer over it all, and a dialog on it.
        r.FillRect({0, 0, 160, 120}, {0, 0, 0, 180});
        r.FillRect({40, 30, 80, 50}, {42, 38, 48, 255});
        r.DrawRect({40, 30, 80, 50}, {95, 92, 99, 255}, 3);
        r.FillRect({42, 32, 76, 46}, {63, 63, 63, 180});
    });
    EXPECT_EQ(Differing(f), 0);
    EXPECT_GE(f.counts.skipped, 3u) << "the covered box, its frame and the first clear";
    EXPECT_GE(f.counts.cut, 1u);
}

TEST_F(DrawListTest, RandomScenesLookAsDrawnOneByOne) {
    // Each scene on a small canvas, and stretched over a tall one (drawn a band of rows at a time).
    struct Canvas {
        int w, h, scenes;
    };
    std::mt19937 rng(61);
    std::size_t skipped = 0, cut = 0, rowBanded = 0;
    for (const Canvas canvas : {Canvas{97, 71, 40}, Canvas{131, 397, 12}}) {
        for (int scene = 0; scene < canvas.scenes; ++scene) {
            const unsigned seed = rng();
            const float sx = static_cast<float>(canvas.w) / 97, sy = static_cast<float>(canvas.h) / 71;
            const Frames f = DrawBoth(canvas.w, canvas.h, [&](Renderer& r) {
                std::mt19937 g(seed);
                auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); };
                auto f32 = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(g); };
                auto u8 = [&](int lo, int hi) { return static_cast<uint8_t>(std::uniform_int_distribution<int>(lo, hi)(g)); };
                r.Clear({u8(0, 255), u8(0, 255), u8(0, 255), 255});
                int clips = 0;
                for (int i = 0; i < 60; ++i) {
                    const Color c{u8(0, 255), u8(0, 255), u8(0, 255), pick(3) == 0 ? u8(1, 254) : uint8_t{255}};
                    const Rect box{f32(-20, 100) * sx, f32(-20, 75) * sy, f32(0.3f, 70) * sx, f32(0.3f, 50) * sy};
                    switch (pick(9)) {
                        case 0:
                            if (clips < 3) {
                                r.PushClip(box);
                                ++clips;
                            }
                            break;
                        case 1:
                            if (clips > 0) {
                                r.PopClip();
                                --clips;
                            }
                            break;
                        case 2:
                            r.DrawRect(box, c, f32(0.5f, 6));
                            break;
                        case 3:
                            MixedTriangle(r, box, c);
                            break;
                        case 4:
                            r.DrawSprite("UI/none_" + std::to_string(pick(5)), box, c);
                            break;
                        case 5:
                            if (pick(4) == 0) r.Clear(c);
                            break;
                        case 6: {
                            // A ring of triangles of one colour, some far beyond the canvas, fading to
                            // another alpha inside half the time (the sight circle's edge).
                            const float cx = f32(-30, 130) * sx, cy = f32(-30, 100) * sy, r0 = f32(1, 40) * sy, r1 = f32(41, 400) * sy;
                            const Color inner{c.r, c.g, c.b, pick(2) == 0 ? c.a : u8(0, 255)};
                            std::vector<engine::Vertex> ring;
                            const int n = 3 + pick(14);
                            for (int k = 0; k < n; ++k) {
                                const float a0 = 6.2831853f * k / n, a1 = 6.2831853f * (k + 1) / n;
                                const engine::Vertex in0{cx + r0 * std::cos(a0), cy + r0 * std::sin(a0), inner};
                                const engine::Vertex in1{cx + r0 * std::cos(a1), cy + r0 * std::sin(a1), inner};
                                const engine::Vertex out0{cx + r1 * std::cos(a0), cy + r1 * std::sin(a0), c};
                                const engine::Vertex out1{cx + r1 * std::cos(a1), cy + r1 * std::sin(a1), c};
                                ring.insert(ring.end(), {in0, out0, out1, in0, out1, in1});
                            }
                            if (pick(2) == 0) ring.push_back({f32(-900, 900), f32(-900, 900), c});
                            r.FillTriangles(ring);
                            break;
                        }
                        default:
                            r.FillRect(box, c);
                            break;
                    }
                }
            });
            ASSERT_EQ(Differing(f), 0) << "scene " << scene << " on " << canvas.w << " x " << canvas.h;
            skipped += f.counts.skipped;
            cut += f.counts.cut;
            rowBanded += f.counts.rowBands ? 1 : 0;
        }
    }
    EXPECT_GT(skipped, 0u);
    EXPECT_GT(cut, 0u);
    EXPECT_GT(rowBanded, 0u) << "some scenes were drawn a band of rows at a time";
}

TEST_F(DrawListTest, AFrameAfterAnotherRedrawsWhereItDiffersAsDrawnOneByOne) {
    // Scenes of boxes, a clipped list, text, triangles and a darkness; the next frame moves,
    // recolours or leaves each draw, drawn on the canvas holding the frame before.
    const auto moved = [](unsigned seed, int frame) { return 120.0f + static_cast<float>(frame * (seed % 3) * 4); };
    const auto scene = [&moved](Renderer& r, unsigned seed, int frame) {
        std::mt19937 g(seed);
        auto f32 = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(g); };
        auto u8 = [&](int lo, int hi) { return static_cast<uint8_t>(std::uniform_int_distribution<int>(lo, hi)(g)); };
        r.Clear({20, 22, 30, 255});
        for (int i = 0; i < 30; ++i) {
            const bool moves = u8(0, 3) == 0 && frame > 0;
            Rect box{f32(-10, 150), f32(-10, 110), f32(1, 60), f32(1, 40)};
            Color c{u8(0, 255), u8(0, 255), u8(0, 255), u8(0, 2) == 0 ? u8(1, 254) : uint8_t{255}};
            if (moves) box.x += 7.5f, c.g = static_cast<uint8_t>(c.g ^ 0x55);
            const int kind = u8(0, 5);
            if (kind == 0) {
                r.PushClip({box.x, box.y, box.w * 2, box.h});
                r.Clear(c);
                r.FillRect({box.x + 3, box.y - 5, box.w * 3, 6}, {c.b, c.r, c.g, 255});
                r.PopClip();
            } else if (kind == 1) {
                r.DrawText(moves ? "Gate" : "Shelter", box.x, box.y, {});
            } else if (kind == 2) {
                r.FillTriangles({{box.x, box.y, c}, {box.x + box.w, box.y, c}, {box.x, box.y + box.h, {c.r, c.g, c.b, 90}}});
            } else {
                r.FillRect(box, c);
                r.DrawRect(box, {c.g, c.b, c.r, 255}, 2);
            }
        }
        // A light's darkness in a corner, its circle moving the second time.
        r.PushClip({100, 4, 50, 40});
        r.FillAroundDisk(moved(seed, frame), 24, 6, 15, {10, 0, 30, 210});
        r.PopClip();
    };
    int partial = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        HeadlessRenderer kept(160, 120), fresh(160, 120);
        fresh.SetDrawList(false);
        for (int frame = 0; frame < 2; ++frame) {
            kept.BeginFrame(true);
            scene(kept, seed, frame);
            kept.EndFrame();
        }
        fresh.BeginFrame(true);
        scene(fresh, seed, 1);
        fresh.EndFrame();
        partial += kept.LastListCounts().partial ? 1 : 0;
        ASSERT_EQ(DifferingPixels(FramePixels(kept), FramePixels(fresh)), 0) << "seed " << seed;
    }
    EXPECT_GT(partial, 0) << "some second frames drew only where they differed";
}

TEST_F(DrawListTest, LargeScenesDrawnInBandsLookAsDrawnOneByOne) {
    // Canvases large enough to be drawn band by band: boxes, frames, texts of every tint, outline
    // and alignment (some clipped, some over the edges), triangles and turned boxes among them
    // (drawn whole between the bands), a dimmer over it all and a dialog with texts on it. Drawn
    // twice, another picture between: the second time the texts' tints have their tables.
    std::mt19937 rng(17);
    std::size_t banded = 0;
    for (int scene = 0; scene < 6; ++scene) {
        const unsigned seed = rng();
        const auto draw = [&](Renderer& r) {
            ASSERT_TRUE(static_cast<HeadlessRenderer&>(r).Fonts().Available()) << "needs a font (fonts-nanum)";
            Dice d(seed);
            const auto pick = [&](int n) { return d.pick(n); };
            const auto f32 = [&](float lo, float hi) { return d.f32(lo, hi); };
            const auto u8 = [&](int lo, int hi) { return d.u8(lo, hi); };
            const auto text = [&](float x, float y) { d.Text(r, x, y, 12, 60, 5, true); };
            r.Clear({u8(0, 255), u8(0, 255), u8(0, 255), 255});
            for (int i = 0; i < 70; ++i) {
                const Color c{u8(0, 255), u8(0, 255), u8(0, 255), pick(3) == 0 ? u8(1, 254) : uint8_t{255}};
                const Rect box{f32(-60, 640), f32(-60, 420), f32(1, 400), f32(1, 300)};
                switch (pick(10)) {
                    case 0:
                    case 1:
                    case 2:
                        text(box.x, box.y);
                        break;
                    case 3:
                        r.PushClip(box);
                        text(box.x + f32(-30, 30), box.y + f32(-20, 20));
                        r.FillRect({box.x - 5, box.y + box.h / 2, box.w, 9}, c);
                        r.PopClip();
                        break;
                    case 4:
                        r.DrawRect(box, c, f32(0.5f, 8));
                        break;
                    case 5: {
                        // Small, so that the list is banded here rather than cut to bands of rows.
                        const Rect small{box.x, box.y, box.w / 3, box.h / 3};
                        if (pick(3) == 0) {
                            MixedTriangle(r, small, c);
                        } else {
                            r.DrawSpriteRotated("UI/none_" + std::to_string(pick(5)), small, f32(-80, 80), false, c);
                        }
                        break;
                    }
                    default:
                        r.FillRect(box, c);
                        break;
                }
            }
            r.FillRect({0, 0, 640, 420}, {0, 0, 0, u8(100, 220)});
            r.FillRect({120, 100, 400, 220}, {42, 38, 48, 255});
            r.DrawRect({120, 100, 400, 220}, {95, 92, 99, 255}, 3);
            text(320, 140);
            text(200, 250);
        };
        for (const auto& [differing, counts] : TwiceListed(640, 420, draw)) {
            ASSERT_EQ(differing, 0) << "scene " << scene;
            banded += counts.banded;
        }
    }
    EXPECT_GT(banded, 0u) << "some draws went band by band";
}

TEST_F(DrawListTest, ScenesUnderASightCircleLookAsDrawnOneByOne) {
    // The darkness over most of the canvas (the list kept as runs of each row), as triangles or the
    // renderer's own: boxes, frames, texts of every tint, images stretched and turned, triangles of
    // mixed colours, clips and clears under it, a dimmer and a dialog with texts over it.
    TempFolder assets;
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(img, nullptr);
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 30, 200, 90, 255));
    const SDL_Rect half{0, 0, 12, 16};
    SDL_FillRect(img, &half, SDL_MapRGBA(img->format, 220, 40, 40, 160));
    ASSERT_EQ(IMG_SavePNG(img, (assets / "flag.png").c_str()), 0);
    SDL_FreeSurface(img);
    engine::Resources::SetRoot(assets.Path());
    std::mt19937 rng(29);
    std::size_t byRows = 0;
    for (int scene = 0; scene < 8; ++scene) {
        const unsigned seed = rng();
        const auto draw = [&](Renderer& r) {
            Dice d(seed);
            const auto text = [&](float x, float y) { d.Text(r, x, y, 10, 40, 4, false); };
            r.Clear({d.u8(0, 255), d.u8(0, 255), d.u8(0, 255), 255});
            for (int i = 0; i < 50; ++i) {
                const Color c{d.u8(0, 255), d.u8(0, 255), d.u8(0, 255), d.pick(3) == 0 ? d.u8(1, 254) : uint8_t{255}};
                const Rect box{d.f32(-40, 300), d.f32(-40, 460), d.f32(1, 160), d.f32(1, 120)};
                switch (d.pick(8)) {
                    case 0:
                        text(box.x, box.y);
                        break;
                    case 1:
                        r.DrawSprite("flag", box, c);
                        break;
                    case 2:
                        r.DrawSpriteRotated("flag", box, d.f32(-80, 80), d.pick(2) == 0, c);
                        break;
                    case 3:
                        MixedTriangle(r, box, c);
                        break;
                    case 4:
                        r.PushClip(box);
                        r.Clear(c);
                        text(box.x + d.f32(-20, 20), box.y + d.f32(-10, 10));
                        r.PopClip();
                        break;
                    case 5:
                        r.DrawRect(box, c, d.f32(0.5f, 6));
                        break;
                    default:
                        r.FillRect(box, c);
                        break;
                }
            }
            // The sight circle: a soft ring fading in, the dark beyond it past the corners.
            const Color dark{d.u8(0, 40), d.u8(0, 40), d.u8(0, 60), d.u8(120, 250)};
            const float cx = d.f32(60, 200), cy = d.f32(100, 380), r0 = d.f32(20, 60), r1 = r0 + d.f32(10, 80);
            std::vector<engine::Vertex> ring;
            const auto band = [&](float from, float to, Color in, Color out) {
                for (int k = 0; k < 32; ++k) {
                    const float a0 = 6.2831853f * k / 32, a1 = 6.2831853f * (k + 1) / 32;
                    const engine::Vertex in0{cx + from * std::cos(a0), cy + from * std::sin(a0), in};
                    const engine::Vertex in1{cx + from * std::cos(a1), cy + from * std::sin(a1), in};
                    const engine::Vertex out0{cx + to * std::cos(a0), cy + to * std::sin(a0), out};
                    const engine::Vertex out1{cx + to * std::cos(a1), cy + to * std::sin(a1), out};
                    ring.insert(ring.end(), {in0, out0, out1, in0, out1, in1});
                }
            };
            if (scene % 2 == 0) {
                band(r0, r1, {dark.r, dark.g, dark.b, 0}, dark);
                band(r1, 900, dark, dark);
                r.FillTriangles(ring);
            } else {
                const bool clipped = scene % 4 == 1;
                if (clipped) r.PushClip({d.f32(-20, 60), d.f32(-20, 100), d.f32(100, 300), d.f32(200, 500)});
                r.FillAroundDisk(cx, cy, scene == 3 ? r1 : r0, r1, dark);  // one without a soft edge
                if (clipped) r.PopClip();
            }
            r.FillRect({0, 0, 260, 480}, {40, 255, 40, d.u8(10, 60)});
            r.FillRect({30, 300, 200, 120}, {42, 38, 48, 255});
            r.DrawRect({30, 300, 200, 120}, {95, 92, 99, 255}, 3);
            text(130, 320);
            r.DrawSprite("flag", {40, 360, 60, 40}, {255, 255, 255, 255});
        };
        for (const auto& [differing, counts] : TwiceListed(260, 480, draw)) {
            ASSERT_EQ(differing, 0) << "scene " << scene;
            byRows += counts.rowBands ? 1 : 0;
        }
    }
    EXPECT_EQ(byRows, 16u) << "every scene was drawn by rows";
}

TEST(FillBlender, BlendsAsSdlsSoftwareRenderer) {
    // Random canvases, each blended with colours of every kind of alpha by SDL and by the blender.
    std::mt19937 rng(7);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 67, 33, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, 67, 33, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(ours && sdls);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(sdls);
    ASSERT_NE(sdl, nullptr);
    engine::detail::FillBlender blender;
    for (const int alpha : {1, 2, 90, 127, 128, 180, 217, 253, 254}) {
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < ours->w * ours->h; ++i) {
                const uint32_t p = rng();
                static_cast<uint32_t*>(ours->pixels)[i] = p;
                static_cast<uint32_t*>(sdls->pixels)[i] = p;
            }
            const Color c{static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                          static_cast<uint8_t>(alpha)};
            const SDL_Rect box{3, 2, 61, 30};
            ASSERT_TRUE(blender.Fill(ours, box, c));
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(sdl, &box);
            SDL_RenderFlush(sdl);
            for (int i = 0; i < ours->w * ours->h; ++i) {
                ASSERT_EQ(static_cast<uint32_t*>(ours->pixels)[i], static_cast<uint32_t*>(sdls->pixels)[i])
                    << "alpha " << alpha << " pixel " << i;
            }
        }
    }
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    EXPECT_FALSE(blender.Fill(rgb, {0, 0, 8, 8}, {1, 2, 3, 100})) << "other formats are left to SDL";
    SDL_FreeSurface(rgb);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(sdls);
    SDL_FreeSurface(ours);
}

namespace {
uint32_t Pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}
}  // namespace

TEST(TextBlender, CopiesWhiteImagesAsSdlsSoftwareRenderer) {
    // A white image of every kind of alpha (runs of 0 and 255 as glyphs have, and edges between),
    // copied by SDL's renderer and by the blender over the same random canvas: tints with and
    // without colour and alpha mods, places fractional and negative, over every edge, clipped.
    std::mt19937 rng(5);
    constexpr int kW = 83, kH = 47;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 29, 17, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(image && ours && sdls);
    for (int i = 0; i < image->w * image->h; ++i) {
        const uint32_t kind = rng() % 4, alpha = kind == 0 ? 0 : kind == 1 ? 255 : rng() % 256;
        static_cast<uint32_t*>(image->pixels)[i] = alpha << 24 | 0xffffff;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(sdls);
    ASSERT_NE(sdl, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, image);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    engine::detail::TextBlender blender;
    struct Case {
        Color tint;
        float x, y;
        SDL_Rect clip;
    };
    const SDL_Rect all{0, 0, kW, kH};
    const Case cases[] = {
        {{255, 255, 255, 255}, 10, 8, all},            // no mod: SDL's own blend of pixel alpha
        {{200, 200, 200, 255}, 10.7f, 8.2f, all},      // colour mod
        {{255, 255, 255, 128}, 3.5f, 20, all},         // alpha mod
        {{30, 180, 90, 77}, 40.9f, 3, all},            // both
        {{0, 0, 0, 255}, -6.6f, -4.3f, all},           // over the top left corner
        {{250, 10, 10, 254}, 70.2f, 38.8f, all},       // over the bottom right corner
        {{255, 255, 255, 1}, 20, 10, all},
        {{255, 255, 255, 0}, 20, 10, all},             // an outline whose colour is transparent
        {{90, 90, 255, 200}, 12.5f, 12.5f, {18, 15, 11, 6}},  // clipped inside the image
        {{255, 255, 255, 255}, -60, 5, all},           // wholly outside
    };
    // A tint asked for in one frame only (a fade) is left to SDL; asked for again, it is taken.
    EXPECT_FALSE(blender.Takes({1, 2, 3, 4}));
    EXPECT_FALSE(blender.Copy(ours, 0, all, image, 0, 0, {1, 2, 3, 4}));
    blender.EndFrame();
    EXPECT_TRUE(blender.Takes({1, 2, 3, 4}));
    for (const Case& c : cases) {
        blender.Takes(c.tint);
        blender.EndFrame();
        ASSERT_TRUE(blender.Takes(c.tint));
        for (int i = 0; i < kW * kH; ++i) {
            const uint32_t p = rng();
            static_cast<uint32_t*>(ours->pixels)[i] = p;
            static_cast<uint32_t*>(sdls->pixels)[i] = p;
        }
        ASSERT_TRUE(blender.Copy(ours, 0, c.clip, image, c.x, c.y, c.tint));
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        SDL_RenderSetClipRect(sdl, &c.clip);
        const SDL_FRect dst{c.x, c.y, static_cast<float>(image->w), static_cast<float>(image->h)};
        SDL_RenderCopyF(sdl, texture, nullptr, &dst);
        SDL_RenderFlush(sdl);
        for (int i = 0; i < kW * kH; ++i) {
            ASSERT_EQ(Pixel(ours, i % kW, i / kW), Pixel(sdls, i % kW, i / kW))
                << "tint " << int(c.tint.r) << "," << int(c.tint.g) << "," << int(c.tint.b) << "," << int(c.tint.a)
                << " at " << c.x << "," << c.y << " pixel " << i;
        }
        // The same copy into a band of rows 13 to 29 of the canvas, held in a buffer of its own.
        SDL_Surface* band = SDL_CreateRGBSurfaceWithFormat(0, kW, 17, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(band, nullptr);
        SDL_Rect clip = c.clip;
        const SDL_Rect rows{0, 13, kW, 17};
        SDL_IntersectRect(&clip, &rows, &clip);
        for (int y = 0; y < 17; ++y) {
            std::memcpy(static_cast<uint8_t*>(band->pixels) + y * band->pitch,
                        static_cast<uint8_t*>(ours->pixels) + (y + 13) * ours->pitch, kW * 4);
        }
        // ours already holds the copy: copied again into the band it must equal a second copy of SDL's.
        ASSERT_TRUE(blender.Copy(band, 13, clip, image, c.x, c.y, c.tint));
        SDL_RenderSetClipRect(sdl, &clip);
        SDL_RenderCopyF(sdl, texture, nullptr, &dst);
        SDL_RenderFlush(sdl);
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < kW; ++x) {
                ASSERT_EQ(Pixel(band, x, y), Pixel(sdls, x, y + 13))
                    << "band, tint alpha " << int(c.tint.a) << " at " << x << "," << y;
            }
        }
        SDL_FreeSurface(band);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(sdls);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(image);
}

TEST(AffineBlend, BlendsRowsAsSdlsBlitOfAScratchSurface) {
    // SDL blends a triangle by blitting a scratch surface of its colour: each colour at each alpha
    // blitted by SDL over random pixels, and the same pixels blended from the blit's table.
    std::mt19937 rng(11);
    constexpr int kW = 37;  // rows of four pixels at a time and a tail
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* probe = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, kW, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source && probe && sdls);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    for (const SDL_Color color : {SDL_Color{0, 0, 0, 0}, SDL_Color{255, 255, 255, 0}, SDL_Color{14, 200, 97, 0}}) {
        for (int alpha = 0; alpha < 256; ++alpha) {
            SDL_FillRect(source, nullptr, SDL_MapRGBA(source->format, color.r, color.g, color.b, static_cast<uint8_t>(alpha)));
            auto* px = static_cast<uint32_t*>(probe->pixels);
            for (uint32_t i = 0; i < 256; ++i) px[i] = i << 24 | i << 16 | i << 8 | i;
            ASSERT_EQ(SDL_BlitSurface(source, nullptr, probe, nullptr), 0);
            std::array<uint8_t, 4 * 256> after{};
            for (int i = 0; i < 256; ++i) {
                for (int ch = 0; ch < 4; ++ch) after[static_cast<size_t>(ch * 256 + i)] = static_cast<uint8_t>(px[i] >> (24 - 8 * ch));
            }
            engine::detail::AffineBlend blend;
            ASSERT_TRUE(blend.Find(after.data())) << "alpha " << alpha;
            std::vector<uint32_t> ours(kW);
            for (int i = 0; i < kW; ++i) ours[static_cast<size_t>(i)] = static_cast<uint32_t*>(sdls->pixels)[i] = rng();
            SDL_Rect one{0, 0, kW, 1};
            ASSERT_EQ(SDL_BlitSurface(source, &one, sdls, nullptr), 0);
            blend.Row(ours.data(), kW);
            for (int i = 0; i < kW; ++i) {
                ASSERT_EQ(ours[static_cast<size_t>(i)], static_cast<uint32_t*>(sdls->pixels)[i]) << "alpha " << alpha << " pixel " << i;
            }
        }
    }
    // A table that no such sum gives (a step in the middle) is refused.
    std::array<uint8_t, 4 * 256> step{};
    for (int i = 0; i < 4 * 256; ++i) step[static_cast<size_t>(i)] = (i & 255) < 128 ? 0 : 255;
    EXPECT_FALSE(engine::detail::AffineBlend().Find(step.data()));
    SDL_FreeSurface(sdls);
    SDL_FreeSurface(probe);
    SDL_FreeSurface(source);
}
