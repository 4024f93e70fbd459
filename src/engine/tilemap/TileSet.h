#pragma once
// What the tiles of a tilemap are, by tile id (Tilemap::TileId of a cell's tile data): the colour
// a tile is drawn in, whether it is solid (gets a collider), its named integer parameters and the
// template path (see UiTemplates) of the object it carries.
//
// A tile set file under the asset folder is JSON:
//   {"tiles": [{"id": 1, "color": "556070", "collider": true, "params": {"Type": 1},
//               "object": "tiles/Door"}, ...]}
// with "id" (0..65535) required and the rest optional. A bad file loads as null with a warning.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ColorF.h"

namespace engine {

class TileSet {
public:
    struct Tile {
        ColorF color{0.5f, 0.5f, 0.5f, 1};
        bool collider = false;
        std::map<std::string, int, std::less<>> params;
        std::string object;  // template path; empty for none
    };

    void Set(std::uint16_t id, Tile tile);
    // The tile of a cell's tile data, or nullptr (an empty cell, an unknown id).
    const Tile* Find(std::uint32_t tileData) const;
    std::optional<int> Param(std::uint32_t tileData, std::string_view name) const;

    // The tile set at a resource path, cached; null with a warning when it is missing or bad.
    static std::shared_ptr<const TileSet> Load(std::string_view path);
    // From text; null with the fault in error.
    static std::shared_ptr<const TileSet> Parse(std::string_view text, std::string* error);

private:
    // The tiles in the order first set, and their slot by id (-1 none): a lookup per cell is an
    // index, not a hash.
    std::vector<Tile> m_tiles;
    std::vector<std::int32_t> m_slot;
};

}  // namespace engine
