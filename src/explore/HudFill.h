#pragma once
// The fill of a HUD bar: part / whole within 0..1, or ifNoWhole when whole is not above 0 (a
// level table that does not rise, a buff without a limit), so no bar divides by zero.
#include <algorithm>
#include <cmath>

inline float HudFill(float part, float whole, float ifNoWhole) {
    if (!(whole > 0) || !std::isfinite(whole)) return ifNoWhole;
    const float fill = part / whole;
    return std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : ifNoWhole;
}
