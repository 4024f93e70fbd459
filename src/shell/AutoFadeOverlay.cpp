/*
 * Paints a black rectangle over the renderer's full size, turning the alpha into a byte: 0.5 gives
 * 127.5, rounded to 128.
 */
#include "shell/AutoFadeOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void AutoFadeOverlay::Draw(engine::Renderer& renderer, const engine::Rect& /*screen*/, float alpha) {
    const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    renderer.FillRect({0, 0, static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())}, {0, 0, 0, a});
}
