#include "engine/tilemap/TilemapGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {

std::vector<Tilemap*> TilemapGroup::Tilemaps() const {
    std::vector<Tilemap*> out;
    if (!Owner()) return out;
    for (const GameObject* child : Owner()->Children()) {
        if (Tilemap* t = child->GetComponent<Tilemap>()) out.push_back(t);
    }
    return out;
}

Tilemap* TilemapGroup::Layer(std::size_t index) const {
    const auto all = Tilemaps();
    return index < all.size() ? all[index] : nullptr;
}

Tilemap* TilemapGroup::AddLayer(std::string_view name, int width, int height, Vector2 cellSize) {
    if (!Owner()) return nullptr;
    GameObject* layer = GameObject::Create(name, Owner());
    Transform::Of(layer);
    auto* map = layer->AddComponent<Tilemap>();
    map->SetGridSize(width, height);
    map->SetCellSize(cellSize);
    return map;
}

void TilemapGroup::Clear() {
    for (Tilemap* t : Tilemaps()) t->Clear();
}

void TilemapGroup::Rebuild() {
    for (Tilemap* t : Tilemaps()) t->Rebuild();
}

}  // namespace engine
