#pragma once
// An 8-bit RGBA colour, as the renderer takes it (ColorF is the float colour of layouts and tweens).
#include <cstdint>

namespace engine {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

}  // namespace engine
