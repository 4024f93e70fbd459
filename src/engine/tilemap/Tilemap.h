#pragma once
// One layer of tiles: a grid of Width x Height cells of CellSize world units, cell (0, 0) at the
// lower left with its corner at the object's origin, x right and y up. Each cell holds 32-bit tile
// data: kEmpty (all bits set) for no tile, else the tile's id in the low 16 bits (TileId) and
// whatever the caller keeps in the high ones. Reading outside the grid gives kEmpty; writing
// outside it does nothing. A TileSet says what each tile id is.
//
// Rebuild brings the grid's scene side up to date with its cells: one child object "TileColliders"
// (with the tilemap object's tag) holds box colliders covering the solid tiles (merged into
// rectangles), and each tile that carries an object gets a copy of that template as a child
// placed at its cell's centre, replacing the one of the tile that was there. Drawn as coloured
// cells (the tiles' colours) in the world's order (see WorldDrawable), unrotated.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "engine/render/WorldDrawable.h"
#include "engine/tilemap/TileSet.h"

namespace engine {

class GameObject;

class Tilemap final : public Cloneable<Tilemap, WorldDrawable> {
public:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    static constexpr int kMaxSide = 4096;
    static constexpr std::uint32_t TileId(std::uint32_t data) { return data & 0xFFFFu; }

    Tilemap() = default;
    Tilemap(const Tilemap& other);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Keeps the cells that lie in both grids; new cells are empty. Sides are clamped to 0..kMaxSide.
    void SetGridSize(int width, int height);
    Vector2 CellSize() const { return m_cellSize; }
    // Sides of 0 or less (or not numbers) are refused.
    void SetCellSize(Vector2 size);

    std::uint32_t Get(int x, int y) const;
    void Set(int x, int y, std::uint32_t tileData);
    // Every cell empty.
    void Clear();

    const TileSet* Tiles() const { return m_tiles.get(); }
    void SetTileSet(std::shared_ptr<const TileSet> tiles) { m_tiles = std::move(tiles); }
    // A named integer parameter of the tile at a cell, or nothing (empty cell, no such parameter).
    std::optional<int> Param(int x, int y, std::string_view name) const;
    // Whether the tile at a cell is solid.
    bool IsSolid(int x, int y) const;

    // The centre of a cell in the object's space.
    Vector2 CellCenter(int x, int y) const;

    void Rebuild();
    // The object of the tile at a cell, or nullptr: made at once when the cell's tile carries one
    // and it was not made yet (or the cell changed since), so it is there before any Rebuild.
    GameObject* ObjectAt(int x, int y);

    void DrawWorld(Renderer& renderer, const Camera& camera) override;
    void RemapReferences(const CloneMap& map) override;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }
    void RebuildColliders();
    void RebuildObjects();
    // Makes, keeps or drops the object of one cell to fit its tile.
    void UpdateObject(int x, int y);

    int m_width = 0;
    int m_height = 0;
    Vector2 m_cellSize{1, 1};
    std::vector<std::uint32_t> m_cells;
    std::shared_ptr<const TileSet> m_tiles;
    // What was made: the collider holder (by Rebuild), and per cell its object and the data it was made for.
    WeakRef<GameObject> m_colliders;
    std::vector<WeakRef<GameObject>> m_objects;
    std::vector<std::uint32_t> m_objectData;
};

}  // namespace engine
