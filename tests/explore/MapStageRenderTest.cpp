// A generated stage of the Ruins theme drawn headless, whole and small: walls round it, the entry
// gap (green) at the bottom and the locked exit door (red) at the top. Writes
// <build>/map_stage.png and <build>/map_stage_full.png.
#include <gtest/gtest.h>

#include "engine/UiFixture.h"
#include "engine/core/ColorF.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/tilemap/TileSet.h"
#include "engine/ui/UiTemplates.h"
#include "explore/MapCreator.h"
#include "support/GameReset.h"

namespace {

bool Near(engine::Color a, engine::Color b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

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
        engine::Random::Seed(7);
        EXPECT_TRUE(maker->Generate(stage, setup).made);

        engine::GameObject* eye = engine::GameObject::Create("Camera");
        const float w = maker->m_iMapWidthSellSzie + 6.0f, h = maker->m_iMapHeightSellSize + 6.0f;
        engine::Transform::Of(eye)->SetLocalPosition({maker->m_iMapWidthSellSzie * 0.5f, maker->m_iMapHeightSellSize * 0.5f, -10});
        camera = eye->AddComponent<engine::Camera>();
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
    EXPECT_TRUE(Near(At(-0.5f, 10.5f), color(10)) || Near(At(-0.5f, 10.5f), color(11))) << "left wall";
    EXPECT_TRUE(Near(At(w + 0.5f, -0.5f), color(12))) << "a corner";
    const auto wall = [&](engine::Color c) { return Near(c, color(10)) || Near(c, color(11)); };
    EXPECT_TRUE(wall(At(w / 2 - 2.5f, -0.5f)) && wall(At(w / 2 + 1.5f, -0.5f))) << "walls beside the entry gap";
    EXPECT_FALSE(wall(At(w / 2 - 0.5f, -0.5f)) || wall(At(w / 2 + 0.5f, -0.5f))) << "the entry gap, its tile drawn over it";
    EXPECT_FALSE(wall(At(w / 2 - 0.5f, h + 0.5f)) || wall(At(w / 2 + 0.5f, h + 0.5f))) << "the exit gap, its door drawn over it";
    EXPECT_TRUE(Near(At(w / 2 - 0.5f, -1.6f), color(10))) << "closed behind the entry";

    ResetGame();
    engine::UiRoot::SetRenderer(renderer.get());
    engine::Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
    EXPECT_TRUE(Draw(40, 30, "map_stage_full.png"));
}
