/*
 * Tracks enabled lights in a shared list and draws the darkness around the first, turning its
 * world radius into canvas pixels through the camera.
 */
#include "engine/render/Light2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/detail/EnabledList.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

detail::EnabledList<Light2D>& Lights() {
    static auto* lights = new detail::EnabledList<Light2D>;
    return *lights;
}

}  // namespace

// Not-a-number fails the first test and infinity the second; both give 0.
void Light2D::SetRadius(float radius) { m_radius = radius > 0 && std::isfinite(radius) ? radius : 0; }

void Light2D::SetSoftness(float softness) {
    m_softness = std::isfinite(softness) ? std::clamp(softness, 0.0f, 1.0f) : 0;
}

Light2D* Light2D::Active() { return Lights().First(); }

void Light2D::OnEnable() { Lights().Enable(this); }

void Light2D::OnDisable() { Lights().Disable(this); }

void Light2D::DrawDarkness(Renderer& renderer, const Camera& camera) {
    const Light2D* light = Active();
    if (!light) return;
    const Vector2 c = camera.WorldToScreen(Transform::ToWorld(light->Owner(), {}));
    // Radius 3 and softness 0.25 at 128 pixels per unit give outer 384 and inner 288: clear up to
    // 288, full darkness from 384.
    const float outer = light->m_radius * camera.PixelsPerUnit();
    const float inner = outer * (1 - light->m_softness);
    renderer.FillAroundDisk(c.x, c.y, inner, outer, light->m_darkness.ToColor());
}

}  // namespace engine
