#pragma once
// A colour with red, green, blue and alpha as floats from 0 to 1 (label and tint colours, colours
// in layouts and tweens); ToColor gives the 8-bit colour the renderer takes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

struct ColorF {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr ColorF() = default;
    constexpr ColorF(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const ColorF&) const = default;

    static constexpr ColorF White() { return {1, 1, 1, 1}; }
    static constexpr ColorF Black() { return {0, 0, 0, 1}; }

    // Channel by channel.
    constexpr ColorF operator*(const ColorF& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr ColorF WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color ToColor() const { return {Byte(r), Byte(g), Byte(b), Byte(a)}; }
    static constexpr ColorF From(Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

    // "RRGGBB" or "RRGGBBAA" (upper or lower case hex digits, an optional leading "#"); nothing
    // for any other text.
    static std::optional<ColorF> FromHex(std::string_view hex) {
        if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint8_t v[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = Digit(hex[i]), lo = Digit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            v[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        return From(Color{v[0], v[1], v[2], v[3]});
    }

private:
    static std::uint8_t Byte(float v) {
        if (!(v > 0)) return 0;  // also not-a-number
        return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
    }
    static constexpr int Digit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
};

}  // namespace engine
