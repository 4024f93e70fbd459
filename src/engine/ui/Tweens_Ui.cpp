// The tween shortcuts on widgets and panels (declared in Tweens.h).
#include "engine/core/Tweens.h"
#include "engine/core/detail/TweenProperty.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiWidget.h"

namespace engine {

Tween Tweens::Fade(UiWidget* w, float alpha, float duration) {
    return detail::Property(w, &UiWidget::Alpha, &UiWidget::SetAlpha, alpha, duration);
}

Tween Tweens::Fade(UiPanel* p, float alpha, float duration) {
    return detail::Property(p, &UiPanel::Alpha, &UiPanel::SetAlpha, alpha, duration);
}

Tween Tweens::ColorTo(UiWidget* w, ColorF to, float duration) {
    return detail::Property(w, &UiWidget::GetColor, &UiWidget::SetColor, to, duration);
}

}  // namespace engine
