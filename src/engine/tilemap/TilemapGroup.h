#pragma once
// A group of tilemaps: the Tilemap components on its object's children, in child order (layer 0
// first), inactive ones included.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Tilemap;

class TilemapGroup final : public Cloneable<TilemapGroup> {
public:
    std::vector<Tilemap*> Tilemaps() const;
    // The layer at index, or nullptr.
    Tilemap* Layer(std::size_t index) const;
    // A new last layer: a child object of that name with a tilemap of the grid and cell size.
    Tilemap* AddLayer(std::string_view name, int width, int height, Vector2 cellSize);
    // Clears every layer, or rebuilds every layer (see Tilemap).
    void Clear();
    void Rebuild();
};

}  // namespace engine
