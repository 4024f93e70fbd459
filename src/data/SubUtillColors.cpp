// SubUtill's colour presets and their label markup.
#include "data/SubUtill.h"

#include <algorithm>
#include <cmath>

// Keeps the presets as float channels from 0 to 1 and derives the label markup from those same
// values, so both forms of a preset agree.
engine::ColorF SubUtill::GetColor(ColorPreset preset) {
    switch (preset) {
        case ColorPreset::Green: return {0.075f, 0.957f, 0.0f, 1.0f};
        case ColorPreset::Sky: return {0.0f, 0.835f, 1.0f, 1.0f};
        case ColorPreset::Orange: return {1.0f, 0.647f, 0.0f, 1.0f};
        case ColorPreset::Yellow: return {1.0f, 0.929f, 0.0f, 1.0f};
        case ColorPreset::Red: return {0.973f, 0.0f, 0.0f, 1.0f};
        case ColorPreset::White: return {1.0f, 1.0f, 1.0f, 1.0f};
        case ColorPreset::Brown: return {0.392f, 0.196f, 0.0f, 1.0f};
    }
    // A preset value without a case above falls through to white.
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

std::string SubUtill::GetHexColor(ColorPreset preset) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const engine::ColorF color = GetColor(preset);
    std::string markup = "[";
    for (const float channel : {color.r, color.g, color.b}) {
        // nearbyint rounds a half to the even neighbour.
        const int v = static_cast<int>(std::clamp(std::nearbyint(channel * 255.0f), 0.0f, 255.0f));
        // High hex digit first: Orange's green channel, 0.647 * 255 = 164.985, rounds to 165,
        // which is A then 5, so the preset gives "[FFA500]". Alpha is not written.
        markup += kDigits[v >> 4];
        markup += kDigits[v & 15];
    }
    return markup + "]";
}

engine::ColorF SubUtill::GetFloatColor(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
