#pragma once
// An image in the world: assets/<sprite>.png centred on its object, turned with the object's world
// rotation, scaled by its world scale, tinted by its colour and alpha, drawn in the world's order
// (see WorldDrawable; Depth is the sorting depth). A missing image draws the renderer's
// placeholder box with the name. Fade it with Tweens::Fade. A fill amount below 1 shows only that
// share of the image from its left edge (bars), cut along the screen's axes.
#include <string>

#include "engine/core/ColorF.h"
#include "engine/core/Vector2.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class SpriteRenderer final : public Cloneable<SpriteRenderer, WorldDrawable> {
public:
    // Image pixels per world unit for sprites without a size of their own.
    static constexpr float kPixelsPerUnit = 100;

    const std::string& Sprite() const { return m_sprite; }
    void SetSprite(std::string name) { m_sprite = std::move(name); }
    // Size in world units before scaling: the one set, else the image's pixels / kPixelsPerUnit,
    // else 1 x 1.
    Vector2 Size() const;
    void SetSize(Vector2 size);
    ColorF GetColor() const { return m_color; }
    void SetColor(ColorF color) { m_color = color; }
    // The tint's red, green and blue; alpha stays as it is.
    void SetTint(ColorF tint) { m_color = tint.WithAlpha(m_color.a); }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void DrawWorld(Renderer& renderer, const Camera& camera) override;

private:
    std::string m_sprite;
    Vector2 m_size;
    bool m_sized = false;
    ColorF m_color = ColorF::White();
    bool m_flipX = false;
    float m_fillAmount = 1;
};

}  // namespace engine
