// The world drawn through the main camera, under the UI: a headless screenshot of a tilemap, a
// placeholder skeleton, a rotated sprite and a light's sight circle, with a wrapped label and a
// sliced sprite on top.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "UiFixture.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Compares the three colour channels one by one and leaves alpha out. The tolerance takes up small
// differences from blending and rounding; 0 asks for the exact colour.
bool Near(Color a, Color b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// An image of w x h pixels: color everywhere, inner (when given) inside a frame of border pixels.
void SaveImage(const std::string& path, int w, int h, Color color, int border = 0, Color inner = {}) {
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, color.r, color.g, color.b, 255));
    if (border > 0) {
        // With 30 x 30 pixels and a border of 10 the middle is 10 x 10, so the image falls into
        // equal thirds.
        const SDL_Rect middle{border, border, w - 2 * border, h - 2 * border};
        SDL_FillRect(img, &middle, SDL_MapRGBA(img->format, inner.r, inner.g, inner.b, 255));
    }
    // A fatal check returns from this helper only, and the caller carries on.
    ASSERT_EQ(IMG_SavePNG(img, path.c_str()), 0);
    SDL_FreeSurface(img);
}

class WorldRenderTest : public enginetest::UiFixture {
protected:
    // The base sets up the scene first, then its renderer is replaced. The images are written
    // before anything draws them.
    void SetUp() override {
        UiFixture::SetUp();
        Resources::SetRoot(assets.Path());
        // A flag: left half red, right half blue, so that a turn shows.
        SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
        // The whole image is filled blue first and the left 20 of its 40 columns are then painted
        // red over it.
        SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 0, 0, 255, 255));
        const SDL_Rect left{0, 0, 20, 20};
        SDL_FillRect(img, &left, SDL_MapRGBA(img->format, 255, 0, 0, 255));
        ASSERT_EQ(IMG_SavePNG(img, (assets / "flag.png").c_str()), 0);
        SDL_FreeSurface(img);
        SaveImage(assets / "frame.png", 30, 30, {255, 0, 0, 255}, 10, {255, 255, 255, 255});
        renderer = std::make_unique<HeadlessRenderer>(1080, 1920);  // one that finds the images
        // The assignment above destroyed the renderer held before, so the UI has to be handed the
        // new one.
        UiRoot::SetRenderer(renderer.get());
    }

    // Cuts a position down to the pixel it falls in. Where no pixel can be read the result is {1,
    // 2, 3, 4} and not an exception, so a sample off the screen shows up as a mismatch with the
    // expected colour.
    Color At(Vector2 screen) const {
        return renderer->FramePixel(static_cast<int>(screen.x), static_cast<int>(screen.y)).value_or(Color{1, 2, 3, 4});
    }

    // The test framework builds a new fixture object for each test, so each one has its own folder
    // and writes its own images.
    TempFolder assets;
};

// Builds one scene, draws it once and then samples single pixels. The sample points follow from
// the positions and sizes set here, so moving an object means working out its points again.
TEST_F(WorldRenderTest, ScreenshotOfTheWorldUnderTheUi) {
    GameObject* eye = GameObject::Create("Camera");
    Transform::Of(eye);
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(5);

    auto tiles = std::make_shared<TileSet>();
    tiles->Set(1, {ColorF{0.24f, 0.55f, 0.31f, 1}, true, {}, {}});
    tiles->Set(2, {ColorF{0.55f, 0.43f, 0.24f, 1}, false, {}, {}});
    GameObject* ground = GameObject::Create("Ground");
    // The map grows right and up from this position in cells of one unit, so cell (x, y) has its
    // centre at (-1.5 + x, -3 + y). The cell left empty, (3, 1), is therefore looked for at (1.5,
    // -2).
    Transform::Of(ground)->SetLocalPosition({-2, -3.5f, 10});
    auto* map = ground->AddComponent<Tilemap>();
    map->SetGridSize(4, 2);
    map->SetTileSet(tiles);
    // The comma puts both calls in the loop's body: row 0 is all tile 1, and row 1 is tile 2
    // except for its last cell.
    for (int x = 0; x < 4; ++x) map->Set(x, 0, 1), map->Set(x, 1, x == 3 ? Tilemap::kEmpty : 2);

    auto citizen = std::make_shared<SkeletonData>();
    citizen->name = "citizen";
    citizen->size = {0.8f, 1.2f};
    citizen->animations = {{"walk", 1, {}}};
    citizen->skins = {"red"};
    GameObject* figure = GameObject::Create("Figure");
    // The position is the middle of the figure's feet. With a size of 0.8 x 1.2 its box covers x
    // from 0.6 to 1.4 and y from -1.3 to -0.1.
    Transform::Of(figure)->SetLocalPosition({1, -1.3f, -0.13f});
    auto* skeleton = figure->AddComponent<Skeleton>();
    skeleton->SetData(citizen);
    skeleton->SetAnimation(0, "walk", true);

    GameObject* flagObject = GameObject::Create("Flag");
    Transform::Of(flagObject)->SetLocalPosition({-1, 0});
    Transform::Of(flagObject)->SetLocalRotation(90);
    Transform::Of(flagObject)->SetLocalScale(2);
    flagObject->AddComponent<SpriteRenderer>()->SetSprite("flag");

    GameObject* lamp = GameObject::Create("Lamp");
    Transform::Of(lamp)->SetLocalPosition({0, -1.5f});
    auto* light = lamp->AddComponent<Light2D>();
    // The world points compared below lie within about 2.2 units of the lamp, well inside this
    // radius, so darkness does not tint the colours they are checked for.
    light->SetRadius(3.2f);

    // Given no size of its own; the checks at the end measure what the wrapped text makes of it.
    auto* note = Widget<UiLabel>(Make("Note", {0, 700}), {});
    note->SetWrapWidth(500);
    note->SetText("A long line of words that cannot stand on one line of five hundred pixels");
    auto* frame = Widget<UiSprite>(Make("Frame", {0, 500}), {300, 100});
    frame->SetSpriteName("frame");
    // The 30 x 30 image is spread over 300 x 100. Slicing keeps its outer 10 pixels as they are
    // and stretches only what lies between.
    frame->SetBorder({10, 10, 10, 10});

    Frames(1);
    // The world is drawn first, its darkness included, so the UI on top keeps its full colours.
    renderer->BeginFrame(true);
    Camera::DrawWorld(*renderer);
    UiRoot::DrawAll(*renderer);
    renderer->EndFrame();
    // The picture is there to be looked at; the checks below read the kept frame and not this
    // file.
    EXPECT_TRUE(renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/world_sample.png"));

    const Color background = camera->Background().ToColor();
    const auto screen = [&](float x, float y) { return camera->WorldToScreen({x, y}); };
    // The light: lit around the lamp, dark far from it.
    EXPECT_TRUE(Near(At(screen(0, 0.5f)), background)) << "inside the sight circle";
    // A pixel near the screen's corner, far outside the sight circle and clear of the label and
    // the frame.
    const Color corner = At({5, 5});
    EXPECT_LT(corner.r + corner.g + corner.b, (background.r + background.g + background.b) / 3) << "darkness outside";
    // The tilemap's cells in their tiles' colours; the empty cell shows what lies behind.
    EXPECT_TRUE(Near(At(screen(-1.5f, -3)), tiles->Find(1)->color.ToColor())) << "row 0";
    EXPECT_TRUE(Near(At(screen(-1.5f, -2)), tiles->Find(2)->color.ToColor())) << "row 1";
    EXPECT_TRUE(Near(At(screen(1.5f, -2)), background)) << "the empty cell";
    // The skeleton's box stands on its position, one colour (its skin's) with no name written.
    const Color box = At(screen(0.68f, -1.22f));
    EXPECT_FALSE(Near(box, background, 10)) << "placeholder box near its lower left corner";
    EXPECT_TRUE(Near(At(screen(1, -0.7f)), box, 2)) << "the same colour in its middle, where a name would be";
    EXPECT_TRUE(Near(At(screen(1, -1.4f)), background)) << "nothing below its feet";
    // The flag turned a quarter counter-clockwise: its left (red) half now points down.
    EXPECT_TRUE(Near(At(screen(-1, -0.2f)), {255, 0, 0, 255}, 10));
    EXPECT_TRUE(Near(At(screen(-1, 0.2f)), {0, 0, 255, 255}, 10));
    // 0.3 units to the side of the flag's centre, where an unturned flag would be expected to
    // reach.
    EXPECT_TRUE(Near(At(screen(-1.3f, 0)), background)) << "no wider than the image's height";
    // The label broke its line within its wrap width.
    EXPECT_LE(note->Width(), 500);
    // More than two and a half lines high means that the text was broken into at least three.
    EXPECT_GT(note->Height(), 2.5f * UiRoot::MeasureText("A", note->Style()).h);
    // The sliced frame keeps its 10 pixel border where a stretched one would be 100 pixels wide.
    const Rect f = frame->ScreenRect();
    // Halfway down, so the samples cross the left border, the middle and the right border. At 20
    // pixels in, a stretched image would still be red; the sliced one is already white.
    EXPECT_TRUE(Near(At({f.x + 5, f.y + 50}), {255, 0, 0, 255}, 10));
    EXPECT_TRUE(Near(At({f.x + 9, f.y + 50}), {255, 0, 0, 255}, 10)) << "no seam between the pieces";
    EXPECT_TRUE(Near(At({f.x + 20, f.y + 50}), {255, 255, 255, 255}, 10));
    EXPECT_TRUE(Near(At({f.x + f.w - 5, f.y + 50}), {255, 0, 0, 255}, 10));
    EXPECT_EQ(Count(LogType::Error), 0);
}

// One sprite at the world's origin is drawn four times under different conditions, and the pixel
// at the screen's centre tells whether it appeared.
TEST_F(WorldRenderTest, NothingIsDrawnWithoutACameraOrInFramesNotKept) {
    GameObject::Create("Flag")->AddComponent<SpriteRenderer>()->SetSprite("flag");
    renderer->BeginFrame(true);
    // Fills the frame with a known colour, since without a camera nothing else would paint it.
    renderer->Clear({9, 9, 9, 255});
    Camera::DrawWorld(*renderer);
    renderer->EndFrame();
    EXPECT_TRUE(Near(At({540, 960}), {9, 9, 9, 255}, 0)) << "no main camera, nothing drawn";

    GameObject::Create("Camera")->AddComponent<Camera>();
    renderer->BeginFrame(false);
    Camera::DrawWorld(*renderer);
    renderer->EndFrame();
    // FramePixel still answers from the last frame that was kept, so the colour from the first
    // step has to be there.
    EXPECT_TRUE(Near(At({540, 960}), {9, 9, 9, 255}, 0)) << "the kept frame is untouched";

    // A camera draws only the layers of its culling mask.
    Camera* camera = Camera::Main();
    GameObject::Find("Flag")->SetLayer(15);
    // The mask has one bit for each layer, so this takes in all of them but 15. No Clear is called
    // in this frame: the background that is found was painted by the camera.
    camera->SetCullingMask(~(1u << 15));
    renderer->BeginFrame(true);
    Camera::DrawWorld(*renderer);
    renderer->EndFrame();
    EXPECT_TRUE(Near(At({540, 960}), camera->Background().ToColor(), 0)) << "its layer is left out";
    // The mask turned round, with layer 15 alone. The flag showing again proves that it was the
    // mask that hid it before.
    camera->SetCullingMask(1u << 15);
    renderer->BeginFrame(true);
    Camera::DrawWorld(*renderer);
    renderer->EndFrame();
    EXPECT_FALSE(Near(At({540, 960}), camera->Background().ToColor(), 0));
}

TEST_F(WorldRenderTest, AFilledBarShowsItsShareFromTheLeftAndWorldTextsDrawAtTheirObjects) {
    GameObject* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(5);
    const auto screen = [&](float x, float y) { return camera->WorldToScreen({x, y}); };
    // The flag 4 x 2 units wide: a fill of 0.25 shows its left unit only (red).
    GameObject* bar = GameObject::Create("Bar");
    auto* sprite = bar->AddComponent<SpriteRenderer>();
    sprite->SetSprite("flag");
    sprite->SetSize({4, 2});
    // The bar spans x from -2 to 2, and a quarter of that ends at -1. The sample at -0.5 is in the
    // image's red half, so finding background there shows that the rest is cut off.
    sprite->SetFillAmount(0.25f);
    GameObject* empty = GameObject::Create("Empty");
    Transform::Of(empty)->SetLocalPosition({0, 3});
    auto* none = empty->AddComponent<SpriteRenderer>();
    none->SetSprite("flag");
    // Below the range, so it is held at 0 and nothing is drawn. The object stands at y = 3, clear
    // of the bar, whose top is at 1.
    none->SetFillAmount(-2);
    EXPECT_EQ(none->FillAmount(), 0);
    GameObject* sign = GameObject::Create("Sign");
    Transform::Of(sign)->SetLocalPosition({0, -3});
    auto* text = sign->AddComponent<TextMesh>();
    text->SetText("MMMM");
    text->SetCharacterSize(1);

    renderer->BeginFrame(true);
    Camera::DrawWorld(*renderer);
    renderer->EndFrame();
    const Color background = camera->Background().ToColor();
    EXPECT_TRUE(Near(At(screen(-1.5f, 0)), {255, 0, 0, 255}, 10));
    EXPECT_TRUE(Near(At(screen(-0.5f, 0)), background)) << "past the filled share";
    EXPECT_TRUE(Near(At(screen(1.5f, 0)), background));
    EXPECT_TRUE(Near(At(screen(0, 3)), background)) << "an empty bar";
    int inked = 0;
    // Steps across three units in about sixty samples and adds one for each that is not
    // background. Letters have gaps, so a count is used where a single point might miss the ink.
    for (float x = -1.5f; x <= 1.5f; x += 0.05f) inked += !Near(At(screen(x, -3)), background);
    EXPECT_GT(inked, 10) << "the text crosses its object's position";
    // 1.5 units below the text's position, where letters one unit high cannot reach.
    EXPECT_TRUE(Near(At(screen(0, -4.5f)), background)) << "no taller than its character height";
}

}  // namespace
