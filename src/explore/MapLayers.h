#pragma once
// The tilemaps of a stage being generated, addressed in stage cells: (0, 0) is the stage's lower
// left cell, and each layer's grid reaches kMargin cells beyond the stage on every side for the
// walls and the entry and exit pieces. Each layer object is moved so that stage cell (0, 0) has its
// lower left corner at the group's origin; so grid cell = stage cell + kMargin.
//
// Pieces are copied cell by cell, empty cells included; what falls outside the grid is dropped.
// Which blocks of a layer may hold tiles is tracked, so that taking a tried piece out again (Wipe)
// touches only cells that can hold something.
#include <cstdint>
#include <vector>

#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapGroup.h"
#include "explore/MapPiece.h"

class MapLayers {
public:
    static constexpr int kMargin = 2;

    // Sizes every layer of the group to the stage with its margin and empties it.
    MapLayers(engine::TilemapGroup& group, int widthCells, int heightCells, int blockSize);

    std::size_t Count() const { return m_layers.size(); }
    engine::Tilemap& Layer(std::size_t k) const { return *m_layers[k]; }
    std::uint32_t Get(std::size_t k, int x, int y) const { return m_layers[k]->Get(x + kMargin, y + kMargin); }

    // The piece's cells at stage cell (x, y), layer by layer (layers the stage lacks are left out).
    void Set(const MapPiece& piece, int x, int y);
    // As the piece set at (x, y) and deleted again leaves them: its rectangles empty.
    void Wipe(const MapPiece& piece, int x, int y);

private:
    struct Rect {
        int x0, y0, x1, y1;  // grid cells [x0, x1) x [y0, y1), clipped to the grid
    };
    Rect Clip(const engine::Tilemap& source, int x, int y) const;
    static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
    // Blocks line up with the stage's: grid block b starts at stage cell (b + m_first) x block size.
    int BlockOf(int gridCell) const { return FloorDiv(gridCell - kMargin, m_blockSize) - m_first; }
    int BlockStart(int b) const { return (b + m_first) * m_blockSize + kMargin; }
    std::size_t BlockIndex(int bx, int by) const { return static_cast<std::size_t>(by) * m_blocksX + bx; }

    std::vector<engine::Tilemap*> m_layers;
    int m_width;   // grid cells
    int m_height;
    int m_blockSize;
    int m_first;    // the stage block of grid block 0
    int m_blocksX;  // blocks over the grid
    int m_blocksY;
    std::vector<std::vector<std::uint8_t>> m_dirty;  // per layer, per grid block: may hold a tile
};
