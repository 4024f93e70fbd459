#pragma once
// Gives one tile set to every tilemap of a piece of a map: Init hands `value` to each Tilemap on
// the object and below it, inactive ones included. Layouts place it on the piece's root as
//     {"type": "SetObjectValue", "tileSet": "tiles/Stage1"}
// and Init runs when the object wakes (after its whole layout is built); code may run it again.
// Without a tile set (none given, or a path that does not load) Init leaves the tilemaps alone.
#include <memory>

#include "engine/core/Component.h"
#include "engine/tilemap/TileSet.h"

class SetObjectValue : public engine::Cloneable<SetObjectValue> {
public:
    // Lets layouts name "SetObjectValue" (field "tileSet": the tile set's resource path).
    static void RegisterTemplateType();

    void Init();

    std::shared_ptr<const engine::TileSet> value;

protected:
    void Awake() override { Init(); }
};
