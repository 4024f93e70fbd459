/*
 * Draws a text centred on its object, sized by the camera and the vertical world scale; rotation
 * is not applied.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/detail/Pose.h"
#include "engine/render/Camera.h"

namespace engine {

void TextMesh::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (m_text.empty() || m_color.a <= 0) return;
    const detail::Pose pose = detail::WorldPose(Owner());
    const float pixels = m_size * std::abs(pose.scale.y) * camera.PixelsPerUnit();
    // Written as a negation so that a NaN size is turned away too.
    if (!(pixels > 0.5f)) return;
    TextStyle style;
    style.size = pixels;
    style.color = m_color.ToColor();
    style.align = TextAlign::Center;
    if (m_outline > 0) {
        style.outline = m_outline * std::abs(pose.scale.y) * camera.PixelsPerUnit();
        // The outline's alpha is multiplied by the text's, so both fade together.
        style.outlineColor = (m_outlineColor * ColorF{1, 1, 1, m_color.a}).ToColor();
    }
    const Size box = renderer.MeasureText(m_text, style);
    const Vector2 at = camera.WorldToScreen(pose.position);
    if (at.x + box.w < 0 || at.x - box.w > renderer.Width() || at.y + box.h < 0 || at.y - box.h > renderer.Height()) return;
    // Centre alignment handles x, but y is the top of the text, hence half the height up.
    renderer.DrawText(m_text, at.x, at.y - box.h / 2, style);
}

}  // namespace engine
