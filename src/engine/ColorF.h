#pragma once
// A colour with red, green, blue and alpha as floats from 0 to 1 (label and tint colours).
namespace engine {

struct ColorF {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const ColorF&) const = default;
};

}  // namespace engine
