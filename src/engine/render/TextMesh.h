#pragma once
// A text in the world: UTF-8 lines centred on its object's position, the character height given
// in world units and scaled by the object's world scale (y), tinted by its colour and alpha,
// with an optional outline, drawn in the world's order (see WorldDrawable). "\n" starts a line.
#include <string>

#include "engine/core/ColorF.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class TextMesh final : public Cloneable<TextMesh, WorldDrawable> {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    // Character height in world units (values not above 0 draw nothing).
    float CharacterSize() const { return m_size; }
    void SetCharacterSize(float size) { m_size = size; }
    ColorF GetColor() const { return m_color; }
    void SetColor(ColorF color) { m_color = color; }
    // Outline width in world units (0: none) and its colour.
    float Outline() const { return m_outline; }
    void SetOutline(float width, ColorF color) {
        m_outline = width;
        m_outlineColor = color;
    }

    void DrawWorld(Renderer& renderer, const Camera& camera) override;

private:
    std::string m_text;
    float m_size = 0.3f;
    ColorF m_color = ColorF::White();
    float m_outline = 0;
    ColorF m_outlineColor = ColorF::Black();
};

}  // namespace engine
