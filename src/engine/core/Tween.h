#pragma once
// A handle to one running tween or sequence (see Tweens for making them). Handles are cheap to
// copy; a default one, or one whose tween has ended, refers to nothing and every call on it does
// nothing. Setters return the handle so calls chain:
//
//   Tweens::MoveLocalY(panel, -50, 0.2f).SetEase(Ease::OutQuad).OnComplete([] { ... });
//
// A tween starts on the first update of its kind after it was made, so settings made right after
// making it apply from the start. Its start value is read from its getter at that moment.
// Callbacks run on the main thread inside the tween update; an exception they throw is reported
// to the log and the tween goes on (one thrown by a setter ends the tween).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Ease.h"
#include "engine/core/TweenTypes.h"

namespace engine {

class Object;
namespace detail {
struct TweenNode;
}

class Tween {
public:
    Tween() = default;

    // Made and not yet ended (completed or killed).
    bool IsActive() const;
    // Active, not paused and past its first update.
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }

    // The curve of a value tween (default OutQuad). No effect on a sequence, whose children keep theirs.
    Tween& SetEase(Ease ease);
    // Plays loops times (-1: forever; 0 counts as 1). Yoyo plays every second loop backwards.
    // Inside a sequence an endless tween plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Waits this long (in its own time) before it starts.
    Tween& SetDelay(float seconds);
    // Which update moves it (default Frame), and in unscaled time (real time, not stopped by
    // time scale 0). Fixed tweens always move by Time::FixedDeltaTime per fixed step, so they
    // follow the time scale. Only for tweens not inside a sequence.
    Tween& SetUpdate(TweenUpdate update, bool unscaled = false);
    // The id that Tweens::Kill(target) and Tweens::IsTweening(target) find it by.
    Tween& SetTarget(const void* target);
    // A name that Tweens::KillById finds it by (several tweens may share one).
    Tween& SetId(std::string_view id);
    // Ends the tween, without callbacks, once this object is destroyed (the shortcut tweens of
    // Tweens link their component themselves).
    Tween& SetLink(const Object* object);
    // After each step of its value.
    Tween& OnUpdate(std::function<void()> fn);
    // When it reaches its end (the last loop; never for endless loops unless completed).
    Tween& OnComplete(std::function<void()> fn);
    // When it ends for any reason (after OnComplete), except the end of its linked object.
    Tween& OnKill(std::function<void()> fn);
    Tween& Pause();
    Tween& Play();

    // Ends it where it is; with complete, first jumps to its end and runs OnComplete (an endless
    // tween jumps to the end of its current loop). Refused for a tween inside a sequence.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    // Delay plus all loops, in seconds; a negative number for endless loops.
    float Duration() const;
    // Time run so far, delay included.
    float Elapsed() const;
    const void* Target() const;

protected:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(const std::shared_ptr<detail::TweenNode>& node) : m_node(node) {}
    std::shared_ptr<detail::TweenNode> Node() const;

    std::weak_ptr<detail::TweenNode> m_node;
};

}  // namespace engine
