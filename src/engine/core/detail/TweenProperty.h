#pragma once
// The tween shortcuts' own pieces (Tweens::Fade, ScaleTo, ...): a tween targeted at and linked to
// a component, and a tween of one of its properties through its getter and setter. Internal to the
// engine.
#include "engine/core/Tween.h"
#include "engine/core/Tweens.h"

namespace engine::detail {

template <class T>
Tween Linked(Tween tween, T* component) {
    return tween.SetTarget(component).SetLink(component);
}

// A null component gives a handle to nothing.
template <class T, class C>
Tween Property(C* c, T (C::*get)() const, void (C::*set)(T), T to, float duration) {
    if (!c) return {};
    return Linked(Tweens::To<T>([c, get] { return (c->*get)(); }, [c, set](T v) { (c->*set)(v); }, to, duration), c);
}

}  // namespace engine::detail
