#pragma once
// The renderer that measures texts and sprites for layout and gives the canvas its size (nullptr:
// estimates, and Screen's resolution). UiRoot::SetRenderer sets it; Engine::Reset clears it.
#include <optional>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

class CurrentRenderer {
public:
    static void Set(Renderer* renderer);
    static Renderer* Get();
    // The renderer's size, else Screen's resolution.
    static Vector2 CanvasSize();
    // Through the renderer; nothing without one.
    static std::optional<Size> SpriteSize(std::string_view name);
};

}  // namespace engine
