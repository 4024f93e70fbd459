/*
 * Holds the one shared renderer pointer and answers size questions through it, falling back to
 * Screen or to nullopt while it is null.
 */
#include "engine/render/CurrentRenderer.h"

#include "engine/core/Screen.h"

namespace engine {
namespace {

// Returns a reference to the pointer itself, so Set can assign through it; the renderer is not
// owned here.
Renderer*& Current() {
    static Renderer* renderer = nullptr;
    return renderer;
}

}  // namespace

void CurrentRenderer::Set(Renderer* renderer) { Current() = renderer; }
Renderer* CurrentRenderer::Get() { return Current(); }

Vector2 CurrentRenderer::CanvasSize() {
    if (const Renderer* r = Current()) return {static_cast<float>(r->Width()), static_cast<float>(r->Height())};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

std::optional<Size> CurrentRenderer::SpriteSize(std::string_view name) {
    if (Renderer* r = Current()) return r->SpriteSize(name);
    return std::nullopt;
}

}  // namespace engine
