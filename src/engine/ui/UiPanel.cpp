/*
 * Works out a panel's clip rectangle, in its own space and on the canvas, and its alpha combined
 * with that of the objects above it.
 */
#include "engine/ui/UiPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"

namespace engine {

UiBounds UiPanel::ClipBounds() const {
    const Vector2 c = m_clipCenter + m_clipOffset;
    return {c - m_clipSize * 0.5f, c + m_clipSize * 0.5f};
}

Rect UiPanel::ScreenClip() const { return UiRoot::LocalToScreen(Owner(), ClipBounds()); }

float UiPanel::FinalAlpha() const {
    float a = m_alpha;
    if (const GameObject* o = Owner()) {
        // Starts at the parent, so a widget on the panel's own object does not count.
        for (const GameObject* p = o->Parent(); p; p = p->Parent()) {
            if (const auto* w = p->GetComponent<UiWidget>()) a *= w->Alpha();
            if (const auto* panel = p->GetComponent<UiPanel>()) a *= panel->Alpha();
        }
    }
    return a;
}

}  // namespace engine
