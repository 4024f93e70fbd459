// Tilemaps: cells and their empty value, tile parameters, colliders and tile objects made by
// Rebuild, tile sets and tilemaps from files.
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapGroup.h"
#include "engine/ui/UiTemplates.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

constexpr const char* kTiles = R"({"tiles": [
    {"id": 1, "color": "556070", "collider": true},
    {"id": 2, "params": {"Type": 1}},
    {"id": 3, "params": {"Type": 4, "Cost": -2}},
    {"id": 9, "object": "tiles/Door"}]})";

class TilemapTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(assets / "tiles");
        TempFolder::WriteAll(assets / "tiles/stage.json", kTiles);
        TempFolder::WriteAll(assets / "tiles/Door.json", R"({"name": "Door", "tag": "NextPos"})");
        Resources::SetRoot(assets.Path());
    }
    // The map stands at (10, 20) with cells of 0.5, so the world positions expected below come out
    // right only if the map's own position is counted in. Cell (x, y) reaches from (10 + 0.5x, 20
    // + 0.5y) to 0.5 further on both axes.
    Tilemap* Map(int w, int h) {
        GameObject* o = GameObject::Create("Map");
        Transform::Of(o)->SetLocalPosition({10, 20});
        auto* map = o->AddComponent<Tilemap>();
        map->SetGridSize(w, h);
        map->SetCellSize({0.5f, 0.5f});
        map->SetTileSet(TileSet::Load("tiles/stage"));
        return map;
    }
    TempFolder assets;
};

TEST_F(TilemapTest, CellsReadEmptyOutsideAndKeepTheirDataOnResize) {
    Tilemap* map = Map(3, 2);
    EXPECT_EQ(map->Get(0, 0), Tilemap::kEmpty) << "a new grid is empty";
    map->Set(2, 1, 0x80000001u);
    map->Set(3, 0, 1);  // outside: nothing
    map->Set(-1, 0, 1);
    // Each coordinate needs its own bounds check: counted row by row with a width of 3, (3, 0)
    // would be index 3, which is cell (0, 1).
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{3, 0}, {-1, 0}, {0, 2}, {0, -1}, {1000000, 1000000}}) {
        EXPECT_EQ(map->Get(x, y), Tilemap::kEmpty) << x << "," << y;
    }
    EXPECT_EQ(map->Get(2, 1), 0x80000001u) << "all 32 bits kept";
    EXPECT_EQ(Tilemap::TileId(map->Get(2, 1)), 1u);
    // Widening changes the row length, so cells must be carried over by coordinate: counted row by
    // row, (2, 1) goes from index 1 * 3 + 2 = 5 to 1 * 4 + 2 = 6.
    map->SetGridSize(4, 4);
    EXPECT_EQ(map->Get(2, 1), 0x80000001u);
    EXPECT_EQ(map->Get(3, 3), Tilemap::kEmpty);
    map->SetGridSize(2, 4);
    EXPECT_EQ(map->Get(2, 1), Tilemap::kEmpty) << "cut off";
    map->Set(1, 1, 2);
    map->Clear();
    EXPECT_EQ(map->Get(1, 1), Tilemap::kEmpty);
    EXPECT_EQ(map->Width(), 2);
}

TEST_F(TilemapTest, TileParametersByName) {
    Tilemap* map = Map(4, 1);
    map->Set(0, 0, 2);
    map->Set(1, 0, 3 | 0x00010000u);  // flags in the high bits leave the tile id alone
    map->Set(2, 0, 1);
    // Param goes from the cell's value to its tile id and then to that tile's parameters. The
    // result is an optional, so a missing parameter differs from one whose value is 0.
    EXPECT_EQ(map->Param(0, 0, "Type"), 1);
    EXPECT_EQ(map->Param(1, 0, "Type"), 4);
    EXPECT_EQ(map->Param(1, 0, "Cost"), -2);
    EXPECT_EQ(map->Param(2, 0, "Type"), std::nullopt) << "a tile without it";
    EXPECT_EQ(map->Param(3, 0, "Type"), std::nullopt) << "an empty cell";
    EXPECT_EQ(map->Param(9, 9, "Type"), std::nullopt) << "outside";
    EXPECT_TRUE(map->IsSolid(2, 0));
    EXPECT_FALSE(map->IsSolid(0, 0));
}

TEST(TileSetTest, TilesAreFoundByIdOnlyForIdsSetTheLastSettingWinning) {
    TileSet set;
    TileSet::Tile wall;
    wall.collider = true;
    set.Set(5, wall);
    set.Set(2, TileSet::Tile{});
    wall.object = "tiles/Door";
    set.Set(5, wall);  // replaced, not added
    ASSERT_NE(set.Find(5), nullptr);
    EXPECT_EQ(set.Find(5)->object, "tiles/Door");
    EXPECT_NE(set.Find(2 | 0x00030000u), nullptr);
    // The ids without a tile lie below the smallest one set (0), in the gap between 2 and 5 (3)
    // and above the largest (6 and up), so a lookup that settles for a neighbouring tile fails.
    for (const std::uint32_t none : {0u, 3u, 6u, 0xFFFEu, Tilemap::kEmpty}) EXPECT_EQ(set.Find(none), nullptr) << none;
    TileSet copy = set;
    set.Set(5, TileSet::Tile{});
    EXPECT_EQ(copy.Find(5)->object, "tiles/Door") << "a copy keeps its own tiles";
    EXPECT_TRUE(set.Find(5)->object.empty());
}

TEST_F(TilemapTest, RebuildMakesWallCollidersAndTileObjects) {
    Tilemap* map = Map(6, 4);
    // Floor and ceiling take 6 cells each and the wall 2, yet Rebuild must turn these 14 into
    // three boxes. The corner cells belong to the floor and the ceiling, so the wall's box covers
    // rows 1 and 2 only.
    for (int x = 0; x < 6; ++x) map->Set(x, 0, 1), map->Set(x, 3, 1);  // floor and ceiling
    map->Set(0, 1, 1), map->Set(0, 2, 1);                                 // a wall
    map->Set(4, 1, 9);                                                    // a door
    map->Rebuild();

    GameObject* holder = map->Owner()->FindChild("TileColliders");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetComponents<BoxCollider2D>().size(), 3u) << "floor, ceiling and wall, merged";
    // A ray up through the middle of column 2 (world x 11.25) meets the floor and the ceiling.
    const auto hits = Physics2D::Raycast({11.25f, 19}, {11.25f, 23});
    // An ASSERT, because hits[0] and hits[1] are read next. Hits come in order from the ray's
    // start, each at the face it enters: the floor's underside at 20 and the ceiling's at 20 + 3 *
    // 0.5 = 21.5.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].point.y, 20, 1e-3);
    EXPECT_NEAR(hits[1].point.y, 21.5f, 1e-3);
    EXPECT_EQ(hits[0].collider->Tag(), "Untagged") << "the walls take the map's tag, \"Untagged\" by default";
    // y 21 is the line between rows 1 and 2, so separate boxes for the two wall cells could both
    // report this point. The next probe, at x 10.75, is in column 1, which is open here.
    EXPECT_EQ(Physics2D::OverlapPoint({10.25f, 21}).size(), 1u) << "the wall";
    EXPECT_TRUE(Physics2D::OverlapPoint({10.75f, 21}).empty());

    GameObject* door = map->ObjectAt(4, 1);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Parent(), map->Owner());
    EXPECT_EQ(door->Tag(), "NextPos");
    // The centre of cell (4, 1) is 10 + 4.5 * 0.5 = 12.25 across and 20 + 1.5 * 0.5 = 20.75 up.
    EXPECT_EQ(Transform::Of(door)->Position(), (Vector3{12.25f, 20.75f, 0})) << "at its cell's centre";

    map->Rebuild();
    EXPECT_EQ(map->ObjectAt(4, 1), door) << "an unchanged tile keeps its object";
    // The door goes from (4, 1) to (1, 2) and the wall loses its lower cell, so the next Rebuild
    // has to drop one object, make another and shrink a collider.
    map->Set(4, 1, Tilemap::kEmpty);
    map->Set(1, 2, 9);
    map->Set(0, 1, Tilemap::kEmpty);
    map->Rebuild();
    EXPECT_EQ(map->ObjectAt(4, 1), nullptr);
    EXPECT_NE(map->ObjectAt(1, 2), nullptr);
    EXPECT_EQ(map->Owner()->ChildCount(), 2u) << "one collider holder, one door";
    EXPECT_TRUE(Physics2D::OverlapPoint({10.25f, 20.75f}).empty()) << "the wall's lower cell is gone";
    EXPECT_EQ(Physics2D::OverlapPoint({10.25f, 21.25f}).size(), 1u);
}

TEST_F(TilemapTest, TileObjectsAreThereAsSoonAsTheirCellsAreSet) {
    Tilemap* map = Map(6, 4);
    map->Set(4, 1, 9);
    GameObject* door = map->ObjectAt(4, 1);
    ASSERT_NE(door, nullptr) << "found before any Rebuild";
    EXPECT_EQ(door->Tag(), "NextPos");
    EXPECT_EQ(Transform::Of(door)->Position(), (Vector3{12.25f, 20.75f, 0}));
    EXPECT_EQ(map->ObjectAt(4, 1), door) << "made once";
    map->Rebuild();
    EXPECT_EQ(map->ObjectAt(4, 1), door) << "the rebuild keeps it";
    EXPECT_EQ(map->Owner()->ChildCount(), 1u);
    // Tile 1 is solid, but its collider waits for a Rebuild and none follows here, so the child
    // count falls to 0 once the door goes.
    map->Set(4, 1, 1);
    EXPECT_EQ(map->ObjectAt(4, 1), nullptr) << "a changed cell drops it";
    EXPECT_EQ(map->Owner()->ChildCount(), 0u);
    EXPECT_EQ(map->ObjectAt(0, 0), nullptr);
    EXPECT_EQ(map->ObjectAt(-1, 9), nullptr);
}

TEST_F(TilemapTest, GroupAndTemplateLoadLayers) {
    TempFolder::WriteAll(assets / "tiles/Piece.json", R"({"name": "Piece", "components": [{"type": "TilemapGroup"}],
        "children": [
          {"name": "Terrain", "components": [{"type": "Tilemap", "size": [3, 2], "cellSize": 0.32,
                                               "tileSet": "tiles/stage", "cells": [1, -1, 2,  -1, -1, 3]}]},
          {"name": "Objects", "components": [{"type": "Tilemap", "size": [3, 2], "cellSize": 0.32}]}]})");
    const auto piece = UiTemplates::Load("tiles/Piece");
    ASSERT_NE(piece, nullptr);
    const auto layers = piece->Root()->GetComponent<TilemapGroup>()->Tilemaps();
    ASSERT_EQ(layers.size(), 2u) << "read from the template without copying it";
    EXPECT_EQ(layers[0]->Get(0, 0), 1u);
    EXPECT_EQ(layers[0]->Get(1, 0), Tilemap::kEmpty);
    // With a width of 3, (2, 1) is entry 1 * 3 + 2 = 5, the last in the list, which holds tile 3
    // with Type 4.
    EXPECT_EQ(layers[0]->Param(2, 1, "Type"), 4) << "row 1 after row 0";
    EXPECT_NEAR(layers[0]->CellSize().x, 0.32f, 1e-6);

    GameObject* stage = GameObject::Create("Stage");
    auto* group = stage->AddComponent<TilemapGroup>();
    Tilemap* terrain = group->AddLayer("Terrain", 6, 6, {0.32f, 0.32f});
    group->AddLayer("Objects", 6, 6, {0.32f, 0.32f});
    EXPECT_EQ(group->Layer(0), terrain);
    EXPECT_EQ(group->Layer(2), nullptr);
    terrain->Set(1, 1, 5);
    group->Clear();
    EXPECT_EQ(terrain->Get(1, 1), Tilemap::kEmpty);
}

TEST_F(TilemapTest, BadTileSetsAndTilemapEntriesAreRefused) {
    // Each case pairs a text with a part of the message expected for it. The id 70000 needs more
    // than 16 bits and would run into the flag bits; 99999999999 does not fit a 32-bit integer.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"[]", "not a JSON object"},
        {R"({"tiles": {}})", "no \"tiles\" list"},
        {R"({"tiles": [{"color": "FF0000"}]})", "without an \"id\""},
        {R"({"tiles": [{"id": 70000}]})", "without an \"id\""},
        {R"({"tiles": [{"id": 1, "color": "red"}]})", "\"color\""},
        {R"({"tiles": [{"id": 1, "params": {"Type": 1.5}}]})", "parameter \"Type\""},
        {R"({"tiles": [{"id": 1, "params": {"Type": 99999999999}}]})", "parameter \"Type\""},
        {R"({"tiles": [{"id": 1, "collider": 1}]})", "\"collider\""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(TileSet::Parse(c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " -> " << error;
    }
    // The first entry gives 3 cells for a grid of 2 * 2 = 4; the other two have a fraction where a
    // whole number is needed.
    for (const char* entry : {R"({"type": "Tilemap", "size": [2, 2], "cells": [1, 2, 3]})",
                              R"({"type": "Tilemap", "size": [1, 1], "cells": [1.5]})",
                              R"({"type": "Tilemap", "size": [1.5, 1]})"}) {
        std::string error;
        const std::string text = std::string(R"({"name": "M", "components": [)") + entry + "]}";
        EXPECT_EQ(UiTemplates::Parse(text, "m", &error), nullptr) << entry;
        EXPECT_FALSE(error.empty());
    }
    TempFolder::WriteAll(assets / "tiles/broken.json", "{");
    EXPECT_EQ(TileSet::Load("tiles/broken"), nullptr);
    // front() needs a list that is not empty. The first entry must be the one from Load, so the
    // Parse calls above report through error and log nothing.
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().message.find("tile set \"tiles/broken\" is bad"), std::string::npos) << logged.front().message;
}

}  // namespace
