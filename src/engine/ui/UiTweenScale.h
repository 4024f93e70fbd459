#pragma once
// A scale tween set up in a layout: while its object is active it scales the object from the
// scale it has when the tween starts to that scale times Factor, over Duration, with the layout's
// easing and looping (endless yoyo unless set). It starts again each time the object is shown.
#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenTypes.h"
#include "engine/core/Vector3.h"

namespace engine {

class UiTweenScale final : public Cloneable<UiTweenScale> {
public:
    float Factor() const { return m_factor; }
    void SetFactor(float factor) { m_factor = factor; }
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    void SetLoops(int loops, LoopType type) {
        m_loops = loops;
        m_loopType = type;
    }
    void SetEase(Ease ease) { m_ease = ease; }
    void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }

    UiTweenScale() = default;
    UiTweenScale(const UiTweenScale& o)
        : Cloneable(o), m_factor(o.m_factor), m_duration(o.m_duration), m_loops(o.m_loops), m_loopType(o.m_loopType),
          m_ease(o.m_ease), m_unscaled(o.m_unscaled) {}  // the copy runs a tween of its own

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_factor = 1.5f;
    float m_duration = 0.5f;
    int m_loops = -1;
    LoopType m_loopType = LoopType::Yoyo;
    Ease m_ease = Ease::Linear;
    bool m_unscaled = true;
    Tween m_tween;
    bool m_hasRest = false;
    Vector3 m_rest;
};

}  // namespace engine
