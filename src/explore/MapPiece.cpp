/*
 * Turns a layout into a read-only piece by collecting its tilemaps and, when a block size is
 * given, working out which blocks of layer 0 are occupied. Read fills the mask, the list and the
 * last column in one pass, and Occupied later answers from the mask.
 */
#include "explore/MapPiece.h"

#include "engine/core/GameObject.h"

std::shared_ptr<const MapPiece> MapPiece::Read(std::shared_ptr<const engine::UiTemplate> layout, int blockSize,
                                               std::string* error) {
    const auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return std::shared_ptr<const MapPiece>();
    };
    if (!layout || !layout->Root()) return fail("no layout");
    auto piece = std::make_shared<MapPiece>();
    for (const engine::GameObject* child : layout->Root()->Children()) {
        if (const engine::Tilemap* t = child->GetComponent<engine::Tilemap>()) piece->m_layers.push_back(t);
    }
    if (piece->m_layers.empty()) return fail(layout->Source() + " holds no tilemap");
    // The layer pointers point into the layout, so the piece must hold it as long as they are
    // used.
    piece->m_layout = std::move(layout);
    if (blockSize <= 0) return piece;

    const engine::Tilemap& ground = *piece->m_layers[0];
    if (ground.Width() == 0 || ground.Height() == 0 || ground.Width() % blockSize != 0 ||
        ground.Height() % blockSize != 0) {
        return fail(piece->Source() + ": layer 0 is not whole blocks of " + std::to_string(blockSize) + " cells");
    }
    piece->m_blocksX = ground.Width() / blockSize;
    piece->m_blocksY = ground.Height() / blockSize;
    piece->m_mask.assign(static_cast<std::size_t>(piece->m_blocksX) * piece->m_blocksY, 0);
    for (int i = 0; i < piece->m_blocksX; ++i) {
        for (int j = 0; j < piece->m_blocksY; ++j) {
            // One cell decides for the whole block: with block size 4, block (1, 2) is judged by
            // cell (4, 8) alone.
            if (ground.Get(i * blockSize, j * blockSize) == engine::Tilemap::kEmpty) continue;
            piece->m_mask[static_cast<std::size_t>(i + j * piece->m_blocksX)] = 1;
            piece->m_occupied.push_back({i, j});
            // Columns are visited in rising order, so the last write is the highest occupied
            // column.
            piece->m_lastColumn = i;
        }
    }
    if (piece->m_occupied.empty()) return fail(piece->Source() + " occupies no block");
    return piece;
}

bool MapPiece::Occupied(int i, int j) const {
    // Outside the piece counts as free, so callers may ask about neighbours past its edge.
    if (i < 0 || j < 0 || i >= m_blocksX || j >= m_blocksY) return false;
    return m_mask[static_cast<std::size_t>(i + j * m_blocksX)] != 0;
}
