#pragma once
// Easing curves for tweens: each maps the share of a tween's time that has passed (0 to 1) to the
// share of the way its value has gone. In curves start slow, Out curves end slow, InOut do both;
// Back overshoots, Elastic springs and Bounce bounces at the slow end.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    // The curve at t; t is clamped to 0..1, and every curve gives 0 at 0 and 1 at 1.
    static float Evaluate(Ease ease, float t);
    // By its name as written above ("OutQuad"); nothing for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
