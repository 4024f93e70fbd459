/*
 * Registers the layout type that carries a tile set and hands that set to the tilemaps at and
 * below its object.
 */
#include "shell/SetObjectValue.h"

#include "engine/core/GameObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/UiTemplates.h"

void SetObjectValue::RegisterTemplateType() {
    engine::UiTemplates::Register("SetObjectValue", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        auto* shared = object.AddComponent<SetObjectValue>();
        // Set after the component is added, which works because Awake, and with it Init, runs once
        // the layout is built.
        if (f.Has("tileSet")) shared->value = engine::TileSet::Load(f.String("tileSet"));
    });
}

void SetObjectValue::Init() {
    if (!value || !Owner()) return;
    for (engine::Tilemap* tilemap : Owner()->GetComponentsInChildren<engine::Tilemap>(true)) tilemap->SetTileSet(value);
}
