/*
 * Writes map pieces into the stage's tilemaps and takes them out again. Set and Wipe both let Clip
 * turn a stage position into a range of grid cells, and both work on m_dirty: Set raises a block's
 * mark when it writes a tile there, and Wipe skips blocks without a mark. The constructor has to
 * size the grids and the marks first.
 */
#include "explore/MapLayers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The block counts call BlockOf, which reads m_blockSize and m_first, so those members must stay
// declared before them. With block size 8 and a 16 cell wide stage, the grid is 20 wide, m_first
// is -1 and BlockOf(19) is 3, giving 4 blocks across.
MapLayers::MapLayers(engine::TilemapGroup& group, int widthCells, int heightCells, int blockSize)
    : m_layers(group.Tilemaps()),
      m_width(widthCells + 2 * kMargin),
      m_height(heightCells + 2 * kMargin),
      m_blockSize(std::max(1, blockSize)),
      m_first(FloorDiv(-kMargin, m_blockSize)),
      m_blocksX(BlockOf(m_width - 1) + 1),
      m_blocksY(BlockOf(m_height - 1) + 1) {
    for (engine::Tilemap* layer : m_layers) {
        layer->SetGridSize(m_width, m_height);
        layer->Clear();
        const engine::Vector2 cell = layer->CellSize();
        engine::Transform* t = engine::Transform::Of(layer->Owner());
        t->SetLocalPosition({-kMargin * cell.x, -kMargin * cell.y, t->LocalPosition().z});
        m_dirty.emplace_back(static_cast<std::size_t>(m_blocksX) * m_blocksY, 0);
    }
}

// A piece wholly outside the grid gives a rectangle whose start is not below its end, which
// callers must treat as empty.
MapLayers::Rect MapLayers::Clip(const engine::Tilemap& source, int x, int y) const {
    const int gx = x + kMargin, gy = y + kMargin;
    return {std::max(0, gx), std::max(0, gy), std::min(m_width, gx + source.Width()), std::min(m_height, gy + source.Height())};
}

void MapLayers::Set(const MapPiece& piece, int x, int y) {
    const std::size_t count = std::min(piece.LayerCount(), m_layers.size());
    for (std::size_t k = 0; k < count; ++k) {
        const engine::Tilemap& from = piece.Layer(k);
        engine::Tilemap& to = *m_layers[k];
        const Rect r = Clip(from, x, y);
        const int dx = x + kMargin, dy = y + kMargin;
        for (int gy = r.y0; gy < r.y1; ++gy) {
            for (int gx = r.x0; gx < r.x1; ++gx) {
                const std::uint32_t data = from.Get(gx - dx, gy - dy);
                to.Set(gx, gy, data);
                // Writing empty cells never lowers a mark, so a mark may outlive its tiles but a
                // tile written here is not missed.
                if (data != engine::Tilemap::kEmpty) m_dirty[k][BlockIndex(BlockOf(gx), BlockOf(gy))] = 1;
            }
        }
    }
}

void MapLayers::Wipe(const MapPiece& piece, int x, int y) {
    const std::size_t count = std::min(piece.LayerCount(), m_layers.size());
    const int bs = m_blockSize;
    for (std::size_t k = 0; k < count; ++k) {
        const Rect r = Clip(piece.Layer(k), x, y);
        if (r.x0 >= r.x1 || r.y0 >= r.y1) continue;
        engine::Tilemap& to = *m_layers[k];
        std::vector<std::uint8_t>& dirty = m_dirty[k];
        for (int by = BlockOf(r.y0); by <= BlockOf(r.y1 - 1); ++by) {
            for (int bx = BlockOf(r.x0); bx <= BlockOf(r.x1 - 1); ++bx) {
                std::uint8_t& mark = dirty[BlockIndex(bx, by)];
                if (!mark) continue;
                // Edge blocks are cut to the grid: with block size 8, block 0 starts at grid cell
                // -6 and ends before 2, so it has only cells 0 and 1.
                const int bx0 = std::max(0, BlockStart(bx)), bx1 = std::min(m_width, BlockStart(bx) + bs);
                const int by0 = std::max(0, BlockStart(by)), by1 = std::min(m_height, BlockStart(by) + bs);
                const int cx0 = std::max(r.x0, bx0), cx1 = std::min(r.x1, bx1);
                const int cy0 = std::max(r.y0, by0), cy1 = std::min(r.y1, by1);
                for (int gy = cy0; gy < cy1; ++gy) {
                    for (int gx = cx0; gx < cx1; ++gx) to.Set(gx, gy, engine::Tilemap::kEmpty);
                }
                // A partly covered block keeps its mark, since cells outside the rectangle may
                // still hold another piece's tiles.
                if (cx0 == bx0 && cx1 == bx1 && cy0 == by0 && cy1 == by1) mark = 0;
            }
        }
    }
}
