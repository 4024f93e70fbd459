/*
 * Tweens an object's scale away from a rest size taken on the first enable; going back to that
 * size each time keeps an interrupted tween from adding up.
 */
#include "engine/ui/UiTweenScale.h"

#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"

namespace engine {

void UiTweenScale::OnEnable() {
    Transform* t = Transform::Of(Owner());
    // A clone starts without a rest scale and measures its own.
    if (!m_hasRest) {
        m_rest = t->LocalScale();
        m_hasRest = true;
    }
    t->SetLocalScale(m_rest);
    m_tween.Kill();
    m_tween = Tweens::ScaleTo(t, m_rest * m_factor, m_duration)
                  .SetEase(m_ease)
                  .SetLoops(m_loops, m_loopType)
                  .SetUpdate(TweenUpdate::Frame, m_unscaled);
}

void UiTweenScale::OnDisable() { m_tween.Kill(); }

}  // namespace engine
