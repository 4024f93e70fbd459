/*
 * Forwards calls on a handle to the node behind it, which the handle holds weakly, so a handle
 * does not keep its tween alive. Setters and controls go through Node and just return the handle
 * once the tween has ended. Ending and regrouping are left to Tweens, which keeps the list of
 * running nodes.
 */
#include "engine/core/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Tweens.h"
#include "engine/core/detail/TweenNode.h"

namespace engine {

// A node can outlive its end, for instance in the list until the next sweep, so done is checked as
// well as the lock.
std::shared_ptr<detail::TweenNode> Tween::Node() const {
    auto node = m_node.lock();
    return node && !node->done ? node : nullptr;
}

bool Tween::IsActive() const {
    const auto node = Node();
    return node && node->LinkAlive();
}

bool Tween::IsPlaying() const {
    const auto node = Node();
    return node && node->LinkAlive() && node->started && !node->paused;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto n = Node()) n->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto n = Node()) {
        n->loops = loops < 0 ? (n->nested ? 1 : -1) : std::max(loops, 1);
        n->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto n = Node()) n->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdate update, bool unscaled) {
    if (auto n = Node()) {
        n->update = update;
        n->unscaled = unscaled;
        // The list keeps its own copy of the update kind and updates go by that copy, so it has to
        // follow the change.
        Tweens::Regroup(*n);
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto n = Node()) n->target = target;
    return *this;
}

Tween& Tween::SetId(std::string_view id) {
    if (auto n = Node()) n->Extra().name = id;
    return *this;
}

Tween& Tween::SetLink(const Object* object) {
    if (auto n = Node()) {
        n->link = WeakRef<Object>(const_cast<Object*>(object));
        // Records that a link was asked for, apart from whether the object still lives; passing
        // null takes the link off.
        n->linked = object != nullptr;
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto n = Node()) n->Extra().onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto n = Node()) n->Extra().onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto n = Node()) n->Extra().onKill = std::move(fn);
    return *this;
}

Tween& Tween::Pause() {
    if (auto n = Node()) n->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (auto n = Node()) n->paused = false;
    return *this;
}

void Tween::Kill(bool complete) const {
    auto n = Node();
    if (!n) return;
    if (n->nested) {
        Log::Warning("a tween inside a sequence ends with its sequence; Kill ignored");
        return;
    }
    Tweens::End(n, complete);
}

float Tween::Duration() const {
    // Locked directly, not through Node, so an ended tween still answers while its node exists;
    // after that the result is 0.
    const auto n = m_node.lock();
    if (!n) return 0;
    return n->Infinite() ? -1.0f : static_cast<float>(n->FullDuration());
}

float Tween::Elapsed() const {
    const auto n = m_node.lock();
    return n ? static_cast<float>(n->elapsed) : 0;
}

const void* Tween::Target() const {
    const auto n = m_node.lock();
    return n ? n->target : nullptr;
}

}  // namespace engine
