// The tween shortcut on a skeleton (declared in Tweens.h).
#include "engine/core/Tweens.h"
#include "engine/core/detail/TweenProperty.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

Tween Tweens::Fade(Skeleton* s, float alpha, float duration) {
    return detail::Property(s, &Skeleton::Alpha, &Skeleton::SetAlpha, alpha, duration);
}

}  // namespace engine
