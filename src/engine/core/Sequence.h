#pragma once
// A timeline of tweens, intervals and callbacks, itself a tween (Tweens::Sequence() makes one).
// Append places a tween at the end, Join beside the last one placed, Insert at a time; each
// tween added leaves the top level and plays only as part of the sequence. Tweens must be added
// before the sequence's first update and before they have played. A sequence with nothing in it
// completes on its next update.
#include <functional>

#include "engine/core/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    // Starts together with the tween placed last (at the start when nothing was placed).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything placed so far later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    friend class Tweens;
    using Tween::Tween;
    Sequence& Place(double at, const Tween& tween, const char* how);
};

}  // namespace engine
