#pragma once
// A map piece as its layout holds it, read and never instantiated: the tilemaps of the layout
// root's children in child order (layer 0 first, inactive ones included). Read with a block size,
// layer 0 must be whole blocks of that many cells a side, and its blocks say where the piece
// stands: a block is occupied when the lower left cell of it holds a tile. Walls, corners, entry
// and exit pieces are read with block size 0 (cells only, no blocks).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tilemap/Tilemap.h"
#include "engine/ui/UiTemplate.h"

class MapPiece {
public:
    struct Block {
        int i = 0, j = 0;  // block column and row within the piece
    };

    // Null, with the fault in error, for no layout, a layout without tilemaps, or (block size
    // above 0) a layer 0 that is not whole blocks or occupies no block.
    static std::shared_ptr<const MapPiece> Read(std::shared_ptr<const engine::UiTemplate> layout, int blockSize,
                                                std::string* error);

    std::size_t LayerCount() const { return m_layers.size(); }
    const engine::Tilemap& Layer(std::size_t k) const { return *m_layers[k]; }
    // Layer 0's grid in cells.
    int Width() const { return m_layers[0]->Width(); }
    int Height() const { return m_layers[0]->Height(); }

    // In blocks (0 when read without blocks).
    int BlocksX() const { return m_blocksX; }
    int BlocksY() const { return m_blocksY; }
    bool Occupied(int i, int j) const;
    // The occupied blocks, column by column (i outer, j inner).
    const std::vector<Block>& OccupiedBlocks() const { return m_occupied; }
    // The highest block column that holds an occupied block.
    int LastOccupiedColumn() const { return m_lastColumn; }
    // Whether every block of the rectangle is occupied.
    bool Full() const { return static_cast<int>(m_occupied.size()) == m_blocksX * m_blocksY; }

    const std::string& Source() const { return m_layout->Source(); }

private:
    std::shared_ptr<const engine::UiTemplate> m_layout;  // keeps the tilemaps alive
    std::vector<const engine::Tilemap*> m_layers;
    int m_blocksX = 0;
    int m_blocksY = 0;
    std::vector<std::uint8_t> m_mask;  // i + j * blocksX
    std::vector<Block> m_occupied;
    int m_lastColumn = -1;
};
