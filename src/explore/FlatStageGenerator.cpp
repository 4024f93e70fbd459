/*
 * Builds a stage floor without map data. MakeMap creates the object with its tilemap group and
 * generator, and Init then sizes, paints and rebuilds the floor. The entry edge must be set before
 * Init, which reads it to decide whether and where to make the entry tile.
 */
#include "explore/FlatStageGenerator.h"

#include <memory>

#include "engine/BoxCollider2D.h"
#include "engine/TileSet.h"
#include "engine/Tilemap.h"
#include "engine/TilemapGroup.h"
#include "engine/Transform.h"

namespace {

constexpr std::uint32_t kFloorA = 1;
constexpr std::uint32_t kFloorB = 2;

std::shared_ptr<const engine::TileSet> FloorTiles() {
    // Built on first use and then shared by every flat stage, as the tiles do not depend on the
    // stage.
    static const std::shared_ptr<const engine::TileSet> tiles = [] {
        auto set = std::make_shared<engine::TileSet>();
        engine::TileSet::Tile a;
        a.color = {0.24f, 0.26f, 0.22f, 1};
        engine::TileSet::Tile b;
        b.color = {0.30f, 0.32f, 0.27f, 1};
        set->Set(kFloorA, a);
        set->Set(kFloorB, b);
        return set;
    }();
    return tiles;
}

}  // namespace

engine::GameObject* FlatStageGenerator::MakeMap(std::string_view name) {
    engine::GameObject* map = engine::GameObject::Create(name);
    map->AddComponent<engine::TilemapGroup>();
    map->AddComponent<FlatStageGenerator>();
    return map;
}

engine::Vector2 FlatStageGenerator::CellSize() const {
    const auto* group = GetComponent<engine::TilemapGroup>();
    const engine::Tilemap* layer = group ? group->Layer(0) : nullptr;
    // Before Init has made the layer this falls back to 1 x 1, the same cell size Init gives a new
    // layer.
    return layer ? layer->CellSize() : engine::Vector2{1, 1};
}

void FlatStageGenerator::Init(const StageManager::StageData& data, int num, bool isLock) {
    m_iNum = num;
    m_isLock = isLock;
    // The stage's size is in blocks and the grid's in cells: 3 x 2 blocks make 18 x 12 cells.
    m_iMapWidthSellSzie = data.m_iSizeX * kBlockSize;
    m_iMapHeightSellSize = data.m_iSizeY * kBlockSize;
    auto* group = GetComponent<engine::TilemapGroup>();
    if (!group) group = Owner()->AddComponent<engine::TilemapGroup>();
    engine::Tilemap* floor = group->Layer(0);
    if (!floor) floor = group->AddLayer("Floor", m_iMapWidthSellSzie, m_iMapHeightSellSize, {1, 1});
    // A layer that already exists keeps its old size until this call, so it is needed even though
    // AddLayer was given the same numbers.
    floor->SetGridSize(m_iMapWidthSellSzie, m_iMapHeightSellSize);
    floor->SetTileSet(FloorTiles());
    group->Clear();
    // Integer division finds the cell's block: cell (7, 3) lies in block (1, 0), an odd sum, and
    // gets kFloorB; cell (7, 8) lies in block (1, 1) and gets kFloorA.
    for (int y = 0; y < m_iMapHeightSellSize; ++y) {
        for (int x = 0; x < m_iMapWidthSellSzie; ++x)
            floor->Set(x, y, (x / kBlockSize + y / kBlockSize) % 2 == 0 ? kFloorA : kFloorB);
    }
    group->Rebuild();

    if (m_ePrevEdgePos == Direction::None) return;
    engine::GameObject* tile = engine::GameObject::Create("StartTile", Owner());
    const engine::Vector2 at = EdgePoint(m_ePrevEdgePos);
    engine::Transform::Of(tile)->SetLocalPosition({at.x, at.y, 0});
    auto* box = tile->AddComponent<engine::BoxCollider2D>();
    box->SetSize(CellSize());
    box->SetTrigger(true);
    m_pStartTile = tile->AddComponent<StartTileObj>();
}
