#pragma once
// The template entries of the world components (sprite renderers, colliders, bodies, skeletons,
// particles, audio sources, lights, cameras, tilemaps), given to UiTemplates::SetWorldTypes before
// main in every program that links this file (Engine::Reset and Application name it, and bind it
// again). Internal to the engine.
#include "engine/ui/UiTemplates.h"

namespace engine::detail {

void AddWorldFactories(UiTemplates::FactoryMap& factories);

}  // namespace engine::detail
