#pragma once
// Base of everything the UI draws: a rectangle of a size around the object's origin (placed by
// its pivot), a colour with alpha, and a depth. Widgets are drawn by the UI roots (UiRoot) in
// order of their panel's depth, then their own depth, then tree order; higher comes on top.
// Units are pixels of the logical screen (the UI root scales them to its camera).
//
// A widget with nothing to draw (this class itself) still takes space and, when touchable,
// catches touches: touch areas and invisible blockers are plain widgets.
#include <optional>

#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class GameObject;
class UiPanel;

enum class UiPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// An axis-aligned box in some object's space (y up).
struct UiBounds {
    Vector2 min, max;
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    void Encapsulate(Vector2 p);
    void Encapsulate(const UiBounds& b);
};

class UiWidget : public Cloneable<UiWidget> {
public:
    // Where the origin lies in the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
    static Vector2 PivotFactors(UiPivot pivot);

    // Size in local units. Labels report their measured text instead of a set size.
    virtual Vector2 GetSize() const { return m_size; }
    void SetSize(Vector2 size);
    float Width() const { return GetSize().x; }
    float Height() const { return GetSize().y; }
    UiPivot Pivot() const { return m_pivot; }
    void SetPivot(UiPivot pivot) { m_pivot = pivot; }
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    ColorF GetColor() const { return m_color; }
    void SetColor(ColorF color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    // Touchable widgets catch touches (buttons, toggles and input fields make theirs touchable).
    bool Touchable() const { return m_touchable; }
    void SetTouchable(bool touchable) { m_touchable = touchable; }

    // The rectangle in the object's own space.
    UiBounds LocalBounds() const;
    // The rectangle on the screen (canvas pixels, y down), as the UI camera shows it.
    Rect ScreenRect() const;
    // Colour alpha times the alpha of every widget and panel above it.
    float FinalAlpha() const;
    // Active, enabled and not fully transparent.
    bool Visible() const;
    // The nearest panel at or above this object, or nullptr.
    UiPanel* Panel() const;
    // Inside the rectangle and inside every clipping panel above.
    bool ContainsScreenPoint(Vector2 screen) const;

    // The box around every visible widget at or below tree, in space's coordinates.
    static std::optional<UiBounds> BoundsOf(const GameObject* tree, const GameObject* space);
    // Every clipping panel at or above object lets the screen point through.
    static bool InsideClipping(const GameObject* object, Vector2 screen);

    // Draws the widget into its screen rectangle with the given final alpha (UiRoot calls it).
    virtual void Draw(Renderer& renderer, const Rect& screen, float alpha) {
        (void)renderer, (void)screen, (void)alpha;
    }

private:
    Vector2 m_size{100, 100};
    UiPivot m_pivot = UiPivot::Center;
    int m_depth = 0;
    ColorF m_color = ColorF::White();
    bool m_touchable = false;
};

}  // namespace engine
