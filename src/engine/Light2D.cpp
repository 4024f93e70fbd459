/*
 * Darkens the canvas except for a soft-edged circle around one enabled light. Enabling and
 * disabling a light puts it in and takes it out of a shared list; DrawDarkness uses that list's
 * first entry and draws nothing when there is none. The darkness is built as two rings of
 * triangles around the light's screen position: a fade from clear to dark, then solid dark around
 * it.
 */
#include "engine/Light2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/UiRoot.h"
#include "engine/detail/EnabledList.h"

namespace engine {
namespace {

constexpr int kSegments = 64;

detail::EnabledList<Light2D>& Lights() {
    // Never deleted, so a light disabled during static destruction at exit still finds the list.
    static auto* lights = new detail::EnabledList<Light2D>;
    return *lights;
}

// Triangles of the ring between radii r0 and r1 around (cx, cy), coloured c0 inside and c1 outside.
void Ring(std::vector<Vertex>& out, float cx, float cy, float r0, float r1, Color c0, Color c1) {
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * i / kSegments;
        const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / kSegments;
        const Vertex in0{cx + r0 * std::cos(a0), cy + r0 * std::sin(a0), c0};
        const Vertex in1{cx + r0 * std::cos(a1), cy + r0 * std::sin(a1), c0};
        const Vertex out0{cx + r1 * std::cos(a0), cy + r1 * std::sin(a0), c1};
        const Vertex out1{cx + r1 * std::cos(a1), cy + r1 * std::sin(a1), c1};
        out.insert(out.end(), {in0, out0, out1, in0, out1, in1});
    }
}

}  // namespace

void Light2D::SetRadius(float radius) { m_radius = radius > 0 && std::isfinite(radius) ? radius : 0; }

void Light2D::SetSoftness(float softness) {
    // Finiteness is checked first because clamp would pass NaN through.
    m_softness = std::isfinite(softness) ? std::clamp(softness, 0.0f, 1.0f) : 0;
}

Light2D* Light2D::Active() { return Lights().First(); }

void Light2D::OnEnable() { Lights().Enable(this); }

void Light2D::OnDisable() { Lights().Disable(this); }

void Light2D::DrawDarkness(Renderer& renderer, const Camera& camera) {
    const Light2D* light = Active();
    if (!light) return;
    const Vector2 c = camera.WorldToScreen(Transform::ToWorld(light->Owner(), {}));
    const Vector2 canvas = UiRoot::CanvasSize();
    const float outer = light->m_radius * camera.PixelsPerUnit();
    const float inner = outer * (1 - light->m_softness);
    float far = 0;
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{canvas.x, 0}, Vector2{0, canvas.y}, canvas}) {
        far = std::max(far, Vector2::Distance(c, corner));
    }
    // At least 2 beyond the light's edge, so the dark ring keeps a width even when the light
    // covers the canvas.
    far = std::max(far, outer) + 2;
    const Color dark = light->m_darkness.ToColor();
    Color clear = dark;
    // Same RGB as dark, so the fade changes alpha only.
    clear.a = 0;
    std::vector<Vertex> triangles;
    triangles.reserve(kSegments * 12);
    // An outer radius of 200 with softness 0.25 fades from 150 to 200; softness 0 or radius 0
    // leaves no fade to draw.
    if (outer > inner) Ring(triangles, c.x, c.y, inner, outer, clear, dark);
    Ring(triangles, c.x, c.y, outer, far, dark, dark);
    renderer.FillTriangles(triangles);
}

}  // namespace engine
