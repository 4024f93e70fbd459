// The shared tile set: from its layout entry to every tilemap below its object when the layout
// is made, and nothing changed without a tile set.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/UiTemplates.h"
#include "shell/SetObjectValue.h"
#include "support/TempFolder.h"

namespace {

class SetObjectValueTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(assets / "tiles");
        TempFolder::WriteAll(assets / "tiles/shared.json", R"({"tiles": [{"id": 1, "collider": true}]})");
        TempFolder::WriteAll(assets / "tiles/own.json", R"({"tiles": [{"id": 2}]})");
        engine::Resources::SetRoot(assets.Path());
        SetObjectValue::RegisterTemplateType();
    }
    void TearDown() override {
        engine::Resources::SetRoot("assets");
        EngineFixture::TearDown();
    }
    // A piece of a map: a tilemap on its root, a layer, an inactive layer and a nested one, each
    // with a tile set of its own.
    engine::GameObject* Piece(const std::string& sharedEntry) {
        const std::string layer = R"("components": [{"type": "Tilemap", "size": [2, 2], "tileSet": "tiles/own"}])";
        const auto layout = engine::UiTemplates::Parse(R"({"name": "Piece", "components": [)" + sharedEntry +
                                                           R"({"type": "Tilemap", "size": [2, 2], "tileSet": "tiles/own"}],
            "children": [{"name": "Floor", )" + layer + R"(},
                         {"name": "Hidden", "active": false, )" + layer + R"(},
                         {"name": "Deco", "children": [{"name": "Top", )" + layer + R"(}]}]})",
                                                       "test", nullptr);
        EXPECT_NE(layout, nullptr);
        return layout ? engine::GameObject::Instantiate(layout->Root()) : nullptr;
    }
    TempFolder assets;
};

}  // namespace

TEST_F(SetObjectValueTest, EveryTilemapOfThePieceGetsTheSharedTileSet) {
    engine::GameObject* piece = Piece(R"({"type": "SetObjectValue", "tileSet": "tiles/shared"}, )");
    ASSERT_NE(piece, nullptr);
    const auto shared = engine::TileSet::Load("tiles/shared");
    const auto maps = piece->GetComponentsInChildren<engine::Tilemap>(true);
    ASSERT_EQ(maps.size(), 4u);
    for (const engine::Tilemap* map : maps) EXPECT_EQ(map->Tiles(), shared.get()) << map->Owner()->Name();

    // Run again by code with another tile set.
    auto* helper = piece->GetComponent<SetObjectValue>();
    helper->value = engine::TileSet::Load("tiles/own");
    helper->Init();
    for (const engine::Tilemap* map : maps) EXPECT_EQ(map->Tiles(), helper->value.get()) << map->Owner()->Name();
}

TEST_F(SetObjectValueTest, WithoutATileSetTheLayersKeepTheirOwn) {
    for (const char* entry : {R"({"type": "SetObjectValue"}, )", R"({"type": "SetObjectValue", "tileSet": "tiles/missing"}, )"}) {
        engine::GameObject* piece = Piece(entry);
        ASSERT_NE(piece, nullptr) << entry;
        const auto own = engine::TileSet::Load("tiles/own");
        for (const engine::Tilemap* map : piece->GetComponentsInChildren<engine::Tilemap>(true))
            EXPECT_EQ(map->Tiles(), own.get()) << entry << " " << map->Owner()->Name();
    }
}
