/*
 * Keeps a clamped value and hands it to the foreground sprite, which is looked up afresh each
 * time, on Awake and whenever the value or the path changes.
 */
#include "engine/ui/UiProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiSprite.h"

namespace engine {

void UiProgressBar::SetValue(float value) {
    // Clamp would let NaN through, so it and both infinities become 0, an empty bar.
    m_value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    Show();
}

void UiProgressBar::SetForegroundPath(std::string path) {
    m_foregroundPath = std::move(path);
    Show();
}

UiSprite* UiProgressBar::Foreground() const {
    if (!Owner()) return nullptr;
    if (!m_foregroundPath.empty()) {
        if (const GameObject* child = Owner()->FindChild(m_foregroundPath)) {
            if (auto* s = child->GetComponent<UiSprite>()) return s;
        }
    }
    return Owner()->GetComponent<UiSprite>();
}

void UiProgressBar::Show() const {
    UiSprite* s = Foreground();
    if (!s) return;
    // A sprite that already has a fill type keeps it.
    if (s->FillType() == UiSprite::Fill::None) s->SetFillType(UiSprite::Fill::Horizontal);
    s->SetFillAmount(m_value);
}

}  // namespace engine
