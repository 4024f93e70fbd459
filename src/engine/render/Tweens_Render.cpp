// The tween shortcuts on the drawing's components (declared in Tweens.h).
#include "engine/core/Tweens.h"
#include "engine/core/detail/TweenProperty.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// The three shortcuts differ only in the accessor pair they bind; the pointer goes on to
// detail::Property as it came.
Tween Tweens::Fade(SpriteRenderer* s, float alpha, float duration) {
    return detail::Property(s, &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha, alpha, duration);
}

// The end value is an orthographic size, so a smaller one zooms in.
Tween Tweens::OrthoSizeTo(Camera* c, float size, float duration) {
    return detail::Property(c, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, duration);
}

// Getter and setter must name the same property, here the radius.
Tween Tweens::RadiusTo(Light2D* l, float radius, float duration) {
    return detail::Property(l, &Light2D::Radius, &Light2D::SetRadius, radius, duration);
}

}  // namespace engine
