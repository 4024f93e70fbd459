// A generated stage of the Ruins theme drawn headless, whole and small: walls round it, the entry
// gap (green) at the bottom and the locked exit door (red) at the top. Writes
// <build>/map_stage.png and <build>/map_stage_full.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/core/ColorF.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tilemap/TileSet.h"
#include "engine/ui/UiTemplates.h"
#include "explore/MapCreator.h"
#include "support/GameReset.h"

namespace {

// Compares each colour channel on its own and ignores alpha, so a pair may differ by up to the
// tolerance in red, green and blue at once. With 8, (100, 50, 50) matches (108, 42, 50) but not
// (109, 50, 50).
bool Near(engine::Color a, engine::Color b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Draw builds a stage and leaves the frame in the inherited renderer; At then reads that frame
// back in world coordinates through the same camera. At therefore needs a Draw before it.
class MapStageRender : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ResetGame();
        engine::UiRoot::SetRenderer(renderer.get());
        engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
    }
    // Generates a stage of sizeX x sizeY blocks, draws it filling the width, saves it.
    MapCreator* Draw(int sizeX, int sizeY, const std::string& file) {
        engine::GameObject* map = engine::UiTemplates::Instantiate("Map/Ruins");
        EXPECT_TRUE(map);
        // The EXPECT above only records the failure. ASSERT can't be used in a function that
        // returns a value, so the null return stops here and the caller asserts on it.
        if (!map) return nullptr;
        auto* maker = map->GetComponent<MapCreator>();
        StageManager::StageData stage;
        stage.m_iId = 101;
        stage.m_iSizeX = sizeX;
        stage.m_iSizeY = sizeY;
        stage.m_aMapPieces = {1, 2, 3, 4, 5, 6};
        MapCreator::Setup setup;
        setup.theme = "Ruins";
        setup.entry = MapCreator::Direction::Bottom;
        setup.exit = MapCreator::Direction::Top;
        // The fixed seed must come before Generate, so that the random choices, and with them the
        // pixels checked later, repeat from run to run.
        engine::Random::Seed(7);
        EXPECT_TRUE(maker->Generate(stage, setup).made);

        engine::GameObject* eye = engine::GameObject::Create("Camera");
        // The cell sizes are read after Generate. With the camera on the map's middle, the extra 6
        // leaves at least three cells on each side, room for the walls that lie outside 0..width
        // and 0..height.
        const float w = maker->m_iMapWidthSellSzie + 6.0f, h = maker->m_iMapHeightSellSize + 6.0f;
        engine::Transform::Of(eye)->SetLocalPosition({maker->m_iMapWidthSellSzie * 0.5f, maker->m_iMapHeightSellSize * 0.5f, -10});
        camera = eye->AddComponent<engine::Camera>();
        // The orthographic size is half the visible height, and the frame is 1080 wide by 1920
        // high. For w = 18 and h = 20 the height needs 10 but the width needs 9 * 1920 / 1080 =
        // 16, so 16 is taken and both fit.
        camera->SetOrthographicSize(std::max(h * 0.5f, w * 0.5f * 1920 / 1080));
        Frames(1);
        renderer->BeginFrame(true);
        engine::Camera::DrawWorld(*renderer);
        renderer->EndFrame();
        EXPECT_TRUE(renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/" + file));
        return maker;
    }
    engine::Color At(float x, float y) const {
        const engine::Vector2 p = camera->WorldToScreen({x, y});
        return renderer->FramePixel(static_cast<int>(p.x), static_cast<int>(p.y)).value_or(engine::Color{1, 2, 3, 4});
    }
    // Set by Draw or by the test itself; null until then.
    engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(MapStageRender, AGeneratedStageShowsItsWallsEntryAndExit) {
    MapCreator* small = Draw(8, 6, "map_stage.png");
    ASSERT_TRUE(small);
    const auto tiles = engine::TileSet::Load("tiles/Ruins");
    ASSERT_TRUE(tiles);
    const auto color = [&](int id) { return tiles->Find(static_cast<std::uint32_t>(id))->color.ToColor(); };
    const int w = small->m_iMapWidthSellSzie, h = small->m_iMapHeightSellSize;
    // Cell centres lie on halves: x = -0.5 is the column just left of the map. Tile 10 or 11 is
    // accepted, as either may stand in a wall.
    EXPECT_TRUE(Near(At(-0.5f, 10.5f), color(10)) || Near(At(-0.5f, 10.5f), color(11))) << "left wall";
    EXPECT_TRUE(Near(At(w + 0.5f, -0.5f), color(12))) << "a corner";
    const auto wall = [&](engine::Color c) { return Near(c, color(10)) || Near(c, color(11)); };
    // The gap is two cells wide about the middle. For w = 24 its centres are 11.5 and 12.5, and
    // the walls are sampled at 9.5 and 13.5.
    EXPECT_TRUE(wall(At(w / 2 - 2.5f, -0.5f)) && wall(At(w / 2 + 1.5f, -0.5f))) << "walls beside the entry gap";
    EXPECT_FALSE(wall(At(w / 2 - 0.5f, -0.5f)) || wall(At(w / 2 + 0.5f, -0.5f))) << "the entry gap, its tile drawn over it";
    EXPECT_FALSE(wall(At(w / 2 - 0.5f, h + 0.5f)) || wall(At(w / 2 + 0.5f, h + 0.5f))) << "the exit gap, its door drawn over it";
    // This is the second row below the map, beyond the gap in the wall row.
    EXPECT_TRUE(Near(At(w / 2 - 0.5f, -1.6f), color(10))) << "closed behind the entry";

    // The first map's pointer isn't used past this reset. The renderer and asset root are set
    // again as in SetUp.
    ResetGame();
    engine::UiRoot::SetRenderer(renderer.get());
    engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
    EXPECT_TRUE(Draw(40, 30, "map_stage_full.png"));
}

// What a run's stage holds, each drawn alone on black: a bright stand-in of its own colour, the
// size of the part the explorer meets; the walls far lighter than the floor.
TEST_F(MapStageRender, EachKindOfThingOnAStageHasABrightStandInOfItsOwn) {
    struct Thing {
        const char* what;
        const char* path;      // a template, else a skeleton description
        engine::Vector2 size;  // of its collider
    } things[] = {
        {"explorer", "skeletons/explorer", {0.5f, 0.9f}},
        {"citizen", "skeletons/rescue_citizen", {0.5f, 0.9f}},
        {"mutant", "skeletons/rescue_mutant", {0.5f, 0.9f}},
        {"monster", "Monster/Monster_rat", {0.6f, 0.8f}},
        {"item box", "Obj/Box/ItemBoxObj_1", {0.6f, 0.5f}},
        {"buff box", "Obj/Box/BuffBoxObj_1", {0.6f, 0.5f}},
        {"pickup", "Obj/Etc/InGameItem", {0.3f, 0.3f}},
        {"buff pickup", "Obj/Etc/InGameBuff", {0.4f, 0.4f}},
        {"exit door", "Obj/Tile/EndTile_H", {2, 1}},
        {"entry", "Obj/Tile/StartTile_H", {2, 1}},
    };
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    engine::Transform::Of(eye)->SetLocalPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3);
    camera->SetBackground({0, 0, 0, 1});
    // Size 3 shows 6 units over 1920 pixels, so one unit is 320 pixels and the explorer should
    // measure about 160 by 288.
    const float pixelsPerUnit = 1920 / 6.0f;
    std::vector<std::pair<const char*, engine::Color>> seen;
    for (const Thing& t : things) {
        SCOPED_TRACE(t.what);
        engine::GameObject* object = nullptr;
        if (std::string_view(t.path).starts_with("skeletons/")) {
            object = engine::GameObject::Create("Figure");
            object->AddComponent<engine::Skeleton>()->SetData(t.path);
        } else {
            object = engine::UiTemplates::Instantiate(t.path);
        }
        ASSERT_NE(object, nullptr);
        // These children would widen the measured extent, so they are hidden where the object has
        // them.
        for (const char* part : {"Effect", "Progress", "ProgressBar", "Help"})
            if (engine::GameObject* extra = object->FindChild(part)) extra->SetActive(false);
        Frames(1);
        renderer->BeginFrame(true);
        engine::Camera::DrawWorld(*renderer);
        renderer->EndFrame();
        // The lit box's extent through the middle row and column of what was drawn.
        int left = 1080, right = -1, top = 1920, bottom = -1;
        // Reading every second pixel can miss the edge by a pixel or so, far less than the 0.1
        // unit (32 pixels) allowed below. If nothing is lit, right stays -1 and left 1080, which
        // fails the assertion.
        for (int y = 0; y < 1920; y += 2)
            for (int x = 0; x < 1080; x += 2) {
                const engine::Color c = renderer->FramePixel(x, y).value_or(engine::Color{});
                if (c.r + c.g + c.b < 60) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
        ASSERT_GE(right, left) << "something is drawn";
        EXPECT_NEAR((right - left) / pixelsPerUnit, t.size.x, 0.1f);
        EXPECT_NEAR((bottom - top) / pixelsPerUnit, t.size.y, 0.1f);
        const engine::Color fill = renderer->FramePixel((left + right) / 2, (top + bottom) / 2 + 4).value_or(engine::Color{});
        EXPECT_GE(std::max({fill.r, fill.g, fill.b}), 190) << "bright";
        // Each fill is compared with all earlier ones, which covers every pair. (200, 40, 40) and
        // (200, 80, 70) differ by 70 and pass.
        for (const auto& [other, colour] : seen)
            EXPECT_GT(std::abs(fill.r - colour.r) + std::abs(fill.g - colour.g) + std::abs(fill.b - colour.b), 60)
                << "apart from the " << other;
        seen.emplace_back(t.what, fill);
        // Everything is drawn at the same spot, so this object must be gone before the next is
        // measured.
        engine::GameObject::DestroyImmediate(object);
    }

    const auto tiles = engine::TileSet::Load("tiles/Ruins");
    ASSERT_TRUE(tiles);
    // Brightness is the plain sum of the channels from the tile set, without drawing. A floor of
    // 120 needs walls above 270.
    const auto light = [&](int id) {
        const engine::Color c = tiles->Find(static_cast<std::uint32_t>(id))->color.ToColor();
        return c.r + c.g + c.b;
    };
    for (const int wall : {3, 10, 11, 12})
        for (const int floor : {1, 2, 14}) EXPECT_GT(light(wall), light(floor) + 150) << wall << " over " << floor;
}
