/*
 * Computes easing curves and looks them up by name. Evaluate deals with the ends of the range,
 * then works out from the enum value which family and which of its three forms is wanted. Only the
 * In form of each family has a formula; the other two are built by mirroring and halving it.
 * FromName is a plain search through a table of names.
 */
#include "engine/core/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far Back swings past its ends: InBack falls to about -0.1 near t = 0.42 before it
// climbs to 1.
constexpr float kBack = 1.70158f;

// Four pieces of one parabola that meet at height 1. The first ends at t = 1/d, where n*t*t =
// 7.5625/7.5625 = 1; the later ones dip to 0.75, 0.9375 and 0.984375, each bounce a quarter as
// deep as the one before.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Power(float t, int p) {
    float r = 1;
    for (int i = 0; i < p; ++i) r *= t;
    return r;
}

// In curves; the Out and InOut forms are made from them.
float In(Ease family, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return Power(t, 2);
        case Ease::InCubic: return Power(t, 3);
        case Ease::InQuart: return Power(t, 4);
        case Ease::InQuint: return Power(t, 5);
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        // Rounding could push 1 - t*t just below 0, and sqrt would then give NaN.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::InElastic:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        default: return t;
    }
}

// One linear entry plus ten families of three. The size must grow with the enum; a size larger
// than the list would leave entries with an empty name that mean Linear.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Written as a negated test so that NaN also ends here and gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // Families come in threes: In, Out, InOut.
    const int index = static_cast<int>(ease) - 1;
    // Rounds down to the family's In member, so this relies on the enum's order. OutQuad is 5:
    // index 4, 4 / 3 * 3 = 3, and 1 + 3 = 4 is InQuad, while 4 % 3 = 1 picks the Out form.
    const auto in = static_cast<Ease>(1 + index / 3 * 3);
    switch (index % 3) {
        case 0: return In(in, t);
        // The In curve turned half a turn: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
        case 1: return 1 - In(in, 1 - t);
        // Each half runs the In curve at double speed and half height, and they meet at 0.5.
        // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
        default: return t < 0.5f ? In(in, 2 * t) / 2 : 1 - In(in, 2 - 2 * t) / 2;
    }
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (const auto& [n, e] : kNames) {
        if (n == name) return e;
    }
    return std::nullopt;
}

}  // namespace engine
