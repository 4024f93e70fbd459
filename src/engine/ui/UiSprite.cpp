/*
 * Draws a named image whole, sliced by its border, or cut down to the filled share. Draw settles
 * the tint and the visible part, and DrawImage picks the plain or sliced call.
 */
#include "engine/ui/UiSprite.h"

#include <algorithm>

#include "engine/ui/UiRoot.h"

namespace engine {

std::string UiSprite::ImageName() const { return m_atlas.empty() ? m_sprite : m_atlas + "/" + m_sprite; }

void UiSprite::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void UiSprite::MakePixelPerfect() {
    if (m_sprite.empty()) return;
    if (const auto size = UiRoot::SpriteSize(ImageName())) SetSize({size->w, size->h});
}

void UiSprite::DrawImage(Renderer& renderer, const Rect& screen, Color tint) const {
    if (m_border.Empty()) {
        renderer.DrawSprite(ImageName(), screen, tint);
        return;
    }
    const float h = Height();
    // The last argument is screen pixels per widget unit, so borders grow with the widget: 100
    // units shown 150 pixels high give 1.5.
    renderer.DrawSlicedSprite(ImageName(), screen, m_border, tint, h > 0 ? screen.h / h : 1);
}

void UiSprite::Draw(Renderer& renderer, const Rect& screen, float alpha) {
    if (m_sprite.empty()) return;
    const ColorF c = GetColor();
    const Color tint = ColorF{c.r, c.g, c.b, alpha}.ToColor();
    if (m_fill == Fill::None || m_fillAmount >= 1) {
        DrawImage(renderer, screen, tint);
        return;
    }
    if (m_fillAmount <= 0) return;
    Rect part = screen;
    if (m_fill == Fill::Horizontal) {
        part.w = screen.w * m_fillAmount;
        if (m_invert) part.x = screen.x + screen.w - part.w;
    } else {
        part.h = screen.h * m_fillAmount;
        if (!m_invert) part.y = screen.y + screen.h - part.h;  // fills from the bottom up
    }
    // Clipping uncovers the image instead of squeezing it. An inverted horizontal fill of 0.25 on
    // 200 pixels shows the last 50.
    renderer.PushClip(part);
    DrawImage(renderer, screen, tint);
    renderer.PopClip();
}

}  // namespace engine
