/*
 * Works out where a widget lies, how opaque it is and whether a screen point reaches it. The pivot
 * gives the local box, from which the screen rectangle, the hit test and the combined bounds
 * follow. Alpha and clipping come from walking up the parents on each call, with no result stored
 * here, so a changed parent counts at once.
 */
#include "engine/ui/UiWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

constexpr float kInvisible = 0.001f;

}  // namespace

void UiBounds::Encapsulate(Vector2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

void UiBounds::Encapsulate(const UiBounds& b) {
    Encapsulate(b.min);
    Encapsulate(b.max);
}

Vector2 UiWidget::PivotFactors(UiPivot pivot) {
    // Relies on UiPivot running row by row from the top left: Right is 5, so x is 2 x 0.5 = 1 and
    // y is 1 - 1 x 0.5 = 0.5.
    const int i = static_cast<int>(pivot);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

void UiWidget::SetSize(Vector2 size) { m_size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }

UiBounds UiWidget::LocalBounds() const {
    const Vector2 size = GetSize();
    const Vector2 f = PivotFactors(m_pivot);
    // A TopLeft widget of 100 x 40 has factors 0 and 1, so its box runs from (0, -40) to (100, 0).
    const Vector2 min{-f.x * size.x, -f.y * size.y};
    return {min, min + size};
}

Rect UiWidget::ScreenRect() const { return UiRoot::LocalToScreen(Owner(), LocalBounds()); }

float UiWidget::FinalAlpha() const {
    float a = m_color.a;
    if (const GameObject* o = Owner()) {
        // The widget's own object adds just its panel here, since the widget's alpha is already in
        // a.
        if (const auto* panel = o->GetComponent<UiPanel>()) a *= panel->Alpha();
        for (const GameObject* p = o->Parent(); p; p = p->Parent()) {
            if (const auto* w = p->GetComponent<UiWidget>()) a *= w->Alpha();
            if (const auto* panel = p->GetComponent<UiPanel>()) a *= panel->Alpha();
        }
    }
    return a;
}

bool UiWidget::Visible() const { return IsActiveAndEnabled() && FinalAlpha() > kInvisible; }

UiPanel* UiWidget::Panel() const { return Owner() ? Owner()->GetComponentInParent<UiPanel>() : nullptr; }

bool UiWidget::InsideClipping(const GameObject* object, Vector2 screen) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        const auto* panel = o->GetComponent<UiPanel>();
        if (!panel || !panel->Clipping()) continue;
        const Rect r = panel->ScreenClip();
        if (screen.x < r.x || screen.y < r.y || screen.x > r.x + r.w || screen.y > r.y + r.h) return false;
    }
    return true;
}

bool UiWidget::ContainsScreenPoint(Vector2 screen) const {
    const Rect r = ScreenRect();
    if (screen.x < r.x || screen.y < r.y || screen.x > r.x + r.w || screen.y > r.y + r.h) return false;
    return InsideClipping(Owner(), screen);
}

std::optional<UiBounds> UiWidget::BoundsOf(const GameObject* tree, const GameObject* space) {
    if (!tree) return std::nullopt;
    std::optional<UiBounds> out;
    for (const UiWidget* w : tree->GetComponentsInChildren<UiWidget>()) {
        if (!w->Enabled()) continue;
        const UiBounds b = w->LocalBounds();
        // All four corners are needed, as rotation between the two spaces can put any of them
        // outermost; the first one seeds the box so that the origin is not drawn in.
        for (const Vector2 corner : {b.min, b.max, Vector2{b.min.x, b.max.y}, Vector2{b.max.x, b.min.y}}) {
            const Vector2 p = Transform::ToLocal(space, Transform::ToWorld(w->Owner(), corner)).XY();
            if (out) {
                out->Encapsulate(p);
            } else {
                out = UiBounds{p, p};
            }
        }
    }
    return out;
}

}  // namespace engine
