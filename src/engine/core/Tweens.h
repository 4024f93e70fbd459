#pragma once
// Makes tweens and runs them. A tween moves a value from its start to an end over a duration
// along an easing curve, through a setter; the start is read from a getter when the tween starts,
// or given. Values may be float, int (rounded to the nearest), Vector2, Vector3 or ColorF.
//
// A tween whose getter, setter or callbacks touch a scene object should be linked to it
// (Tween::SetLink), so that it ends when that object is destroyed, for example by a scene load;
// the shortcuts below link themselves. Engine::Reset drops every tween.
//
// Tweens advance by the frame loop: Frame tweens after the Update hooks, Late tweens after the
// LateUpdate hooks, Fixed tweens in each fixed step (see FrameLoop and Tween::SetUpdate). A tween
// made during an update first moves in the next update of its kind.
//
//   Tweens::To<int>([&] { return shown; }, [&](int v) { shown = v; label->SetText(std::to_string(v)); },
//                   gold, 1.0f).SetEase(Ease::OutQuad);
//   Sequence s = Tweens::Sequence();
//   s.Append(Tweens::ScaleTo(t, 0.97f, 0.5f)).AppendInterval(1).AppendCallback([] { ... });
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/ColorF.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector3.h"
#include "engine/core/detail/TweenNode.h"

namespace engine {

class Camera;
class Light2D;
class Skeleton;
class SpriteRenderer;
class Transform;
class UiPanel;
class UiWidget;

class Tweens {
public:
    // From the getter's value at the start to end.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        auto node = std::make_shared<detail::Tweener<T>>();
        node->getter = std::move(getter);
        node->setter = std::move(setter);
        node->to = end;
        node->duration = Clean(duration);
        return Add(node);
    }
    // From from to to.
    template <class T>
    static Tween FromTo(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> setter) {
        auto node = std::make_shared<detail::Tweener<T>>();
        node->setter = std::move(setter);
        node->from = from;
        node->hasFrom = true;
        node->to = to;
        node->duration = Clean(duration);
        return Add(node);
    }
    // An empty sequence to fill (see Sequence).
    static class Sequence Sequence();

    // Shortcuts on a component, which is their target and link (ended when it is destroyed).
    // A null component gives a handle to nothing. Those on another part's components are defined
    // in that part (render/Tweens_Render.cpp, skeleton/Tweens_Skeleton.cpp, ui/Tweens_Ui.cpp).
    static Tween MoveLocal(Transform* transform, Vector3 to, float duration);
    static Tween MoveLocalX(Transform* transform, float to, float duration);
    static Tween MoveLocalY(Transform* transform, float to, float duration);
    static Tween Move(Transform* transform, Vector3 worldTo, float duration);
    static Tween ScaleTo(Transform* transform, Vector3 to, float duration);
    static Tween ScaleTo(Transform* transform, float uniform, float duration);
    // Local rotation about z, in degrees.
    static Tween RotateTo(Transform* transform, float degrees, float duration);
    // The widget's colour alpha, or the panel's alpha.
    static Tween Fade(UiWidget* widget, float alpha, float duration);
    static Tween Fade(UiPanel* panel, float alpha, float duration);
    static Tween ColorTo(UiWidget* widget, ColorF to, float duration);
    // World pieces: a sprite's or skeleton's alpha, the camera's orthographic size, a light's radius.
    static Tween Fade(SpriteRenderer* sprite, float alpha, float duration);
    static Tween Fade(Skeleton* skeleton, float alpha, float duration);
    static Tween OrthoSizeTo(Camera* camera, float size, float duration);
    static Tween RadiusTo(Light2D* light, float radius, float duration);

    // Ends every top-level tween and sequence with this target (see Tween::Kill); how many.
    static int Kill(const void* target, bool complete = false);
    // The same for every top-level tween and sequence given this id (Tween::SetId).
    static int KillById(std::string_view id, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    // Top-level tweens and sequences not yet ended.
    static int ActiveCount();

private:
    friend class Engine;
    friend class Tween;
    friend class Sequence;
    static float Clean(float duration) { return duration > 0 ? duration : 0; }
    static Tween Add(std::shared_ptr<detail::TweenNode> node);
    // Puts the updates into the frame loop (again after an engine reset).
    static void Hook();
    // Takes a node out of the top level (it joined a sequence).
    static void Adopt(const std::shared_ptr<detail::TweenNode>& node);
    // The node's update kind changed (Tween::SetUpdate).
    static void Regroup(const detail::TweenNode& node);
    static void End(const std::shared_ptr<detail::TweenNode>& node, bool complete);
    static void Update(TweenUpdate kind);
    static void Reset();
};

}  // namespace engine
