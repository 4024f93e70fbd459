#pragma once
// An image widget: the sprite name (and atlas, a folder of the asset folder) picks the image
// assets/<atlas>/<name>.png, stretched over the widget's rectangle and tinted by its colour. A
// missing image draws a box with the sprite's name, so screens can be looked at before their art
// exists. A filled sprite shows only FillAmount of itself (progress bars).
#include <string>

#include "engine/ui/UiWidget.h"

namespace engine {

class UiSprite final : public Cloneable<UiSprite, UiWidget> {
public:
    enum class Fill { None, Horizontal, Vertical };

    const std::string& SpriteName() const { return m_sprite; }
    void SetSpriteName(std::string name) { m_sprite = std::move(name); }
    const std::string& Atlas() const { return m_atlas; }
    void SetAtlas(std::string atlas) { m_atlas = std::move(atlas); }
    // The image's name for the renderer: atlas + "/" + sprite, or the sprite alone.
    std::string ImageName() const;

    // The image edges kept at their size, in image pixels (empty: stretched whole).
    const SpriteBorder& Border() const { return m_border; }
    void SetBorder(const SpriteBorder& border) { m_border = border; }

    Fill FillType() const { return m_fill; }
    void SetFillType(Fill fill) { m_fill = fill; }
    // 0..1 of the rectangle shown, from the left (or bottom); from the other end when inverted.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    bool FillInverted() const { return m_invert; }
    void SetFillInverted(bool invert) { m_invert = invert; }

    // Sizes the widget to the image's pixels; keeps the size when there is no image (or no renderer).
    void MakePixelPerfect();
    // MakePixelPerfect when the sprite wakes (for sprites from templates).
    void SetPixelPerfectOnAwake(bool on) { m_pixelPerfectOnAwake = on; }

    void Draw(Renderer& renderer, const Rect& screen, float alpha) override;

protected:
    void Awake() override {
        if (m_pixelPerfectOnAwake) MakePixelPerfect();
    }

private:
    void DrawImage(Renderer& renderer, const Rect& screen, Color tint) const;

    std::string m_sprite;
    std::string m_atlas;
    SpriteBorder m_border;
    Fill m_fill = Fill::None;
    float m_fillAmount = 1;
    bool m_invert = false;
    bool m_pixelPerfectOnAwake = false;
};

}  // namespace engine
