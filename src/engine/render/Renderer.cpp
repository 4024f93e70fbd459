/*
 * Builds a light's darkness from triangles: an optional ring fading from clear to the colour, then
 * a solid ring out past the canvas. Both go to the back end in one FillTriangles call.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kSegments = 64;

// Triangles of the ring between radii r0 and r1 around (cx, cy), coloured c0 inside and c1 outside.
void Ring(std::vector<Vertex>& out, float cx, float cy, float r0, float r1, Color c0, Color c1) {
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * i / kSegments;
        const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / kSegments;
        const Vertex in0{cx + r0 * std::cos(a0), cy + r0 * std::sin(a0), c0};
        const Vertex in1{cx + r0 * std::cos(a1), cy + r0 * std::sin(a1), c0};
        const Vertex out0{cx + r1 * std::cos(a0), cy + r1 * std::sin(a0), c1};
        const Vertex out1{cx + r1 * std::cos(a1), cy + r1 * std::sin(a1), c1};
        // Two triangles per segment, split along the diagonal from in0 to out1.
        out.insert(out.end(), {in0, out0, out1, in0, out1, in1});
    }
}

}  // namespace

bool Renderer::Disk(float cx, float cy, float& inner, float& outer) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(inner) || !std::isfinite(outer)) return false;
    // outer is raised first because std::clamp needs its upper bound to be no less than the lower.
    outer = std::max(outer, 0.0f);
    inner = std::clamp(inner, 0.0f, outer);
    return true;
}

void Renderer::FillAroundDisk(float cx, float cy, float inner, float outer, Color color) {
    if (!Disk(cx, cy, inner, outer)) return;
    // The dark ring reaches past the canvas's farthest corner.
    const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    float far = 0;
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, std::pair{w, 0.0f}, std::pair{0.0f, h}, std::pair{w, h}}) {
        far = std::max(far, std::hypot(x - cx, y - cy));
    }
    // Taking outer into account keeps the solid ring from turning inside out when the light covers
    // the canvas. The 2 makes up for flat segments: at radius 1502 their middles lie about 1.8
    // inside the circle.
    far = std::max(far, outer) + 2;
    // Keeps the colour's red, green and blue, so only alpha changes across the fade.
    Color clear = color;
    clear.a = 0;
    std::vector<Vertex> triangles;
    triangles.reserve(kSegments * 12);
    // With a sharp edge this ring would have no width, so it is left out.
    if (outer > inner) Ring(triangles, cx, cy, inner, outer, clear, color);
    Ring(triangles, cx, cy, outer, far, color, color);
    FillTriangles(triangles);
}

}  // namespace engine
