#pragma once
// Groups the widgets below it: its alpha multiplies theirs, its depth orders them against other
// panels (a widget takes the depth of its nearest panel), and with clipping on it shows only what
// lies inside its clip region. A scroll view moves its panel's object and shifts the clip offset
// the other way, so the region stays where it is on the screen.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiWidget.h"

namespace engine {

class UiPanel final : public Cloneable<UiPanel> {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    bool Clipping() const { return m_clipping; }
    void SetClipping(bool clipping) { m_clipping = clipping; }
    // The clip region: centre and size in the panel's space, moved by the clip offset.
    Vector2 ClipCenter() const { return m_clipCenter; }
    void SetClipCenter(Vector2 center) { m_clipCenter = center; }
    Vector2 ClipSize() const { return m_clipSize; }
    void SetClipSize(Vector2 size) { m_clipSize = size; }
    Vector2 ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(Vector2 offset) { m_clipOffset = offset; }
    UiBounds ClipBounds() const;
    // The clip region on the screen (canvas pixels).
    Rect ScreenClip() const;

    // Alpha of this panel times every panel and widget above it.
    float FinalAlpha() const;

private:
    float m_alpha = 1;
    int m_depth = 0;
    bool m_clipping = false;
    Vector2 m_clipCenter;
    Vector2 m_clipSize{100, 100};
    Vector2 m_clipOffset;
};

}  // namespace engine
