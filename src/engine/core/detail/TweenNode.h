#pragma once
// The tween engine's timeline nodes: a value tween (Tweener) and a sequence of nodes. Each node
// renders the state it has at a point of its own time, so a sequence can place, loop and reverse
// its children. Internal to the engine; the public face is Tween, Sequence and Tweens.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ColorF.h"
#include "engine/core/Ease.h"
#include "engine/core/Object.h"
#include "engine/core/TweenTypes.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"

namespace engine::detail {

struct TweenNode {
    virtual ~TweenNode() = default;

    // Time of one loop, delay left out.
    virtual double LoopDuration() const = 0;
    // Draws the loop-local state reached when going from a to b (0..LoopDuration; a < 0: the loop
    // starts fresh).
    virtual void Render(double a, double b) = 0;

    int Loops() const { return loops; }
    bool Infinite() const { return loops < 0; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // Moves the node from time a to time b of its own timeline (delay included; a < 0: not started)
    // and fires OnComplete when b reaches the end. Returns true when the end was reached.
    bool GoTo(double a, double b);
    bool LinkAlive() const { return !linked || static_cast<bool>(link); }
    // The callbacks given through Tween (OnUpdate, OnComplete, OnKill), when there are.
    void FireUpdate() const {
        if (extras) Fire(extras->onUpdate, "OnUpdate");
    }
    void FireComplete() const {
        if (extras) Fire(extras->onComplete, "OnComplete");
    }
    void FireKill() const {
        if (extras) Fire(extras->onKill, "OnKill");
    }
    // Asks for the node's first two cache lines (what an update reads first) ahead of use.
    void Prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }
    void Fire(const std::function<void()>& fn, const char* what) const;

    // What every update reads comes first, within the node's first two cache lines.
    std::uint64_t id = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    TweenUpdate update = TweenUpdate::Frame;
    bool unscaled = false;
    bool linked = false;
    bool started = false;
    bool paused = false;
    bool done = false;  // completed or killed
    bool nested = false;
    double elapsed = 0;  // top level: time run so far
    WeakRef<Object> link;
    const void* target = nullptr;
    std::size_t topSlot = static_cast<std::size_t>(-1);  // in the top-level list, until swept from it
    // What few tweens are given, apart, so that a kind's own fields follow the common ones closely.
    struct Extras {
        std::string name;  // Tween::SetId
        std::function<void()> onUpdate, onComplete, onKill;
    };
    std::unique_ptr<Extras> extras;
    Extras& Extra() {
        if (!extras) extras = std::make_unique<Extras>();
        return *extras;
    }
};

template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline int TweenLerp<int>(const int& a, const int& b, float t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
}
template <>
inline ColorF TweenLerp<ColorF>(const ColorF& a, const ColorF& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <class T>
struct Tweener final : TweenNode {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{}, to{};
    bool hasFrom = false;
    float duration = 0;

    double LoopDuration() const override { return duration > 0 ? duration : 0; }
    void Render(double, double b) override {
        if (!LinkAlive()) return;
        if (!hasFrom) {
            if (getter) from = getter();
            hasFrom = true;
        }
        const float share = duration > 0 ? static_cast<float>(b / duration) : 1.0f;
        if (setter) setter(TweenLerp(from, to, Easing::Evaluate(ease, share)));
        FireUpdate();
    }
};

struct SequenceNode final : TweenNode {
    struct Item {
        double start = 0;
        std::shared_ptr<TweenNode> node;  // or a callback
        std::function<void()> callback;
    };
    std::vector<Item> items;
    double duration = 0;
    double lastStart = 0;  // where Join places a node

    SequenceNode() { ease = Ease::Linear; }
    double LoopDuration() const override { return duration; }
    void Render(double a, double b) override;
    // Shifts everything by seconds and grows the sequence.
    void Prepend(double seconds);
};

}  // namespace engine::detail
