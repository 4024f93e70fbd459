/*
 * Places a world-sized box on the screen and tests whether any turn of it could touch the canvas.
 */
#include "engine/render/detail/WorldRect.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/CurrentRenderer.h"

namespace engine::detail {

Rect ScreenBox(const Camera& camera, Vector3 center, Vector2 size) {
    const Vector2 c = camera.WorldToScreen(center);
    const float ppu = camera.PixelsPerUnit();
    const float w = size.x * ppu, h = size.y * ppu;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

bool OnCanvas(const Rect& box) {
    if (!(box.w > 0) || !(box.h > 0)) return false;
    const Vector2 canvas = CurrentRenderer::CanvasSize();
    // Half the diagonal is as far as a corner gets from the centre when turned: 25 for a 30 by 40
    // box.
    const float reach = std::sqrt(box.w * box.w + box.h * box.h) / 2;
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    return cx + reach >= 0 && cy + reach >= 0 && cx - reach <= canvas.x && cy - reach <= canvas.y;
}

}  // namespace engine::detail
