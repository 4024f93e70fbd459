#pragma once
// Every pixel of a renderer's last kept frame, row by row, and how many of two such lists differ.
#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"

inline std::vector<engine::Color> FramePixels(const engine::Renderer& r) {
    std::vector<engine::Color> out;
    out.reserve(static_cast<std::size_t>(r.Width()) * static_cast<std::size_t>(r.Height()));
    for (int y = 0; y < r.Height(); ++y) {
        for (int x = 0; x < r.Width(); ++x) out.push_back(r.FramePixel(x, y).value_or(engine::Color{1, 2, 3, 4}));
    }
    return out;
}

inline int DifferingPixels(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
    if (a.size() != b.size()) return static_cast<int>(a.size() > b.size() ? a.size() : b.size());
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] == b[i] ? 0 : 1;
    return n;
}
