/*
 * Turns a name into a repeatable dark colour by hashing it and taking hue, saturation and value
 * from the hash, unless a tint other than white replaces it. The alpha given with the tint or fill
 * passes through unchanged.
 */
#include "engine/render/detail/PlaceholderLook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Config.h"

namespace engine::detail {
bool ShowPlaceholderNames() { return Config::GetInt("render.sprite_names", 0) == 1; }

Color PlaceholderFill(std::string_view name, Color tint) {
    // A tinted picture shows its tint, as a white image would.
    if (tint.r != 255 || tint.g != 255 || tint.b != 255) return tint;
    // FNV-1a: stable across runs and platforms.
    uint32_t hash = 2166136261u;
    for (const unsigned char c : name) hash = (hash ^ c) * 16777619u;
    const float hue = static_cast<float>(hash % 360);
    const float saturation = 0.30f + static_cast<float>((hash >> 9) % 16) / 100;  // 0.30 .. 0.45
    // The largest channel equals value, so no channel of a name's colour passes 0.43 * 255,
    // rounded to 110.
    const float value = 0.30f + static_cast<float>((hash >> 14) % 14) / 100;      // 0.30 .. 0.43
    // HSV to RGB.
    const float c = value * saturation;
    const float x = c * (1 - std::fabs(std::fmod(hue / 60, 2.0f) - 1));
    // Hue 90, saturation 0.30 and value 0.40 give c 0.12, x 0.06 and m 0.28; case 1 then makes
    // 0.34, 0.40, 0.28, or bytes 87, 102, 71.
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 255), 0L, 255L)); };
    return {byte(r + m), byte(g + m), byte(b + m), tint.a};
}

Color PlaceholderEdge(Color fill) {
    // A quarter of the way to 255: 60 becomes 60 + 195 / 4 = 108, and 255 stays 255, so the byte
    // cannot overflow.
    const auto lift = [](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) / 4); };
    return {lift(fill.r), lift(fill.g), lift(fill.b), fill.a};
}

Color NamedBoxFill(Color tint) { return {58, 62, 74, tint.a}; }
Color NamedBoxEdge(Color tint) { return {190, 196, 210, tint.a}; }
Color NamedBoxText(Color tint) { return {230, 232, 240, tint.a}; }

}  // namespace engine::detail
