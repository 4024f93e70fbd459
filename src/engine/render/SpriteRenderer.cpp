/*
 * Turns an object's world pose into a screen box and draws its sprite there, skipping what is
 * invisible or off the canvas. Negative scales become flips and turns, because the box itself
 * takes only absolute sizes.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/detail/Pose.h"
#include "engine/render/Camera.h"
#include "engine/render/CurrentRenderer.h"
#include "engine/render/detail/WorldRect.h"

namespace engine {

Vector2 SpriteRenderer::Size() const {
    if (m_sized) return m_size;
    if (const auto pixels = CurrentRenderer::SpriteSize(m_sprite)) return {pixels->w / kPixelsPerUnit, pixels->h / kPixelsPerUnit};
    return {1, 1};
}

void SpriteRenderer::SetSize(Vector2 size) {
    m_size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    m_sized = true;
}

void SpriteRenderer::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void SpriteRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (m_sprite.empty() || m_color.a <= 0 || m_fillAmount <= 0) return;
    const detail::Pose pose = detail::WorldPose(Owner());
    const Vector2 size = Size();
    const Rect dst = detail::ScreenBox(camera, pose.position, {size.x * std::abs(pose.scale.x), size.y * std::abs(pose.scale.y)});
    if (!detail::OnCanvas(dst)) return;
    // Two mirrorings cancel out: a flipped sprite with negative x scale is drawn unflipped.
    const bool flip = m_flipX != (pose.scale.x < 0);
    // An upside-down mirror equals a half turn plus a horizontal flip, so scale (1, -1) draws at
    // 180 degrees with the flip inverted below.
    const float turn = pose.scale.y < 0 ? pose.rotation + 180 : pose.rotation;
    const Color tint = m_color.ToColor();
    const bool cut = m_fillAmount < 1;
    // A 200 pixel wide box at fill 0.25 shows its left 50 pixels. The pop below must match this
    // push.
    if (cut) renderer.PushClip({dst.x, dst.y, dst.w * m_fillAmount, dst.h});
    if (!flip && std::fmod(turn, 360.0f) == 0) {
        renderer.DrawSprite(m_sprite, dst, tint);
    } else {
        renderer.DrawSpriteRotated(m_sprite, dst, turn, pose.scale.y < 0 ? !flip : flip, tint);
    }
    if (cut) renderer.PopClip();
}

}  // namespace engine
