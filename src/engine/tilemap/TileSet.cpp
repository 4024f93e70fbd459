/*
 * Maps tile ids to their properties and builds that map from JSON. Parse checks each entry fully
 * before passing it to Set, and gives up at the first fault with null. Set keeps the tiles packed
 * in m_tiles and records their positions in m_slot, which Find reads and Param goes through.
 */
#include "engine/tilemap/TileSet.h"

#include <nlohmann/json.hpp>

#include "engine/core/detail/DataFile.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {

// The test for kEmpty cannot be left to the id lookup: its low 16 bits are 65535, which is also a
// valid tile id. The high bits are ignored, so 0x00020001 finds tile 1. The pointer leads into
// m_tiles and may dangle after a later Set.
const TileSet::Tile* TileSet::Find(std::uint32_t tileData) const {
    if (tileData == Tilemap::kEmpty) return nullptr;
    const std::uint32_t id = Tilemap::TileId(tileData);
    if (id >= m_slot.size() || m_slot[id] < 0) return nullptr;
    return &m_tiles[static_cast<std::size_t>(m_slot[id])];
}

void TileSet::Set(std::uint16_t id, Tile tile) {
    // Grows just far enough for this id and marks the gaps with -1. Setting 7 and then 3 on an
    // empty set leaves m_slot with 8 entries, where entry 7 is 0 and entry 3 is 1. The reference
    // below is taken after the resize, which may move the storage.
    if (id >= m_slot.size()) m_slot.resize(static_cast<std::size_t>(id) + 1, -1);
    std::int32_t& slot = m_slot[id];
    if (slot >= 0) {
        m_tiles[static_cast<std::size_t>(slot)] = std::move(tile);
        return;
    }
    slot = static_cast<std::int32_t>(m_tiles.size());
    m_tiles.push_back(std::move(tile));
}

std::optional<int> TileSet::Param(std::uint32_t tileData, std::string_view name) const {
    const Tile* tile = Find(tileData);
    if (!tile) return std::nullopt;
    const auto it = tile->params.find(name);
    if (it == tile->params.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<const TileSet> TileSet::Parse(std::string_view text, std::string* error) {
    using Json = nlohmann::json;
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<const TileSet>();
    };
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    const auto tiles = doc.find("tiles");
    if (tiles == doc.end() || !tiles->is_array()) return fail("no \"tiles\" list");
    auto set = std::make_shared<TileSet>();
    for (const Json& t : *tiles) {
        const auto id = t.is_object() ? t.find("id") : t.end();
        // An entry that is not an object fails here as one without an id, so the lookups below can
        // rely on an object. A number written as 1.0 is refused too, as it is not stored as an
        // integer.
        if (id == t.end() || !id->is_number_integer() || id->get<long long>() < 0 || id->get<long long>() > 0xFFFF) {
            return fail("a tile without an \"id\" from 0 to 65535");
        }
        Tile tile;
        if (const auto c = t.find("color"); c != t.end()) {
            const auto color = c->is_string() ? ColorF::FromHex(c->get<std::string>()) : std::nullopt;
            if (!color) return fail("tile " + id->dump() + ": \"color\" is not RRGGBB or RRGGBBAA");
            tile.color = *color;
        }
        if (const auto c = t.find("collider"); c != t.end()) {
            if (!c->is_boolean()) return fail("tile " + id->dump() + ": \"collider\" is not true or false");
            tile.collider = c->get<bool>();
        }
        if (const auto p = t.find("params"); p != t.end()) {
            if (!p->is_object()) return fail("tile " + id->dump() + ": \"params\" is not an object");
            for (const auto& [name, value] : p->items()) {
                // Compared as long long before the narrowing to int, so a value such as 3000000000
                // is refused instead of wrapping.
                if (!value.is_number_integer() || value.get<long long>() < INT32_MIN || value.get<long long>() > INT32_MAX) {
                    return fail("tile " + id->dump() + ": parameter \"" + name + "\" is not a 32-bit integer");
                }
                tile.params[name] = value.get<int>();
            }
        }
        if (const auto o = t.find("object"); o != t.end()) {
            if (!o->is_string()) return fail("tile " + id->dump() + ": \"object\" is not a text");
            tile.object = o->get<std::string>();
        }
        // The cast loses nothing after the range check above. When an id appears twice, the later
        // entry replaces the whole earlier tile, without merging.
        set->Set(static_cast<std::uint16_t>(id->get<int>()), std::move(tile));
    }
    return set;
}

std::shared_ptr<const TileSet> TileSet::Load(std::string_view path) {
    return detail::LoadParsed<TileSet>(path, "tile set", [](std::string_view text, const std::string&, std::string* error) {
        return Parse(text, error);
    });
}

}  // namespace engine
