#pragma once
// The template entries of the world components (sprite renderers, colliders, bodies, skeletons,
// particles, audio sources, lights, cameras, tilemaps). Internal to the engine.
#include <map>
#include <string>

#include "engine/UiTemplates.h"

namespace engine::detail {

void AddWorldFactories(std::map<std::string, UiTemplates::Factory, std::less<>>& factories);

}  // namespace engine::detail
