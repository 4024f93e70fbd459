#pragma once
// Screen boxes of world things, for the world drawables. Internal to the engine.
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {
class Camera;
}

namespace engine::detail {

// The screen rectangle of a world box of size centred on center (before any rotation).
Rect ScreenBox(const Camera& camera, Vector3 center, Vector2 size);
// Whether a box, turned any way about its centre, can reach the canvas.
bool OnCanvas(const Rect& box);

}  // namespace engine::detail
