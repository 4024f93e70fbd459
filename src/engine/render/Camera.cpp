/*
 * Keeps the enabled cameras in one shared list whose first entry is the main camera, and converts
 * points between world, canvas and viewport. The conversions read the canvas size and the owner's
 * world position anew on each call, so nothing here goes stale when either changes. DrawWorld
 * clears the canvas, gathers and sorts the drawables, draws them in that order and lays the
 * light's darkness on top.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/EnabledList.h"
#include "engine/render/CurrentRenderer.h"
#include "engine/render/Light2D.h"
#include "engine/render/WorldDrawable.h"
#include "engine/render/detail/DrawList.h"

namespace engine {
namespace {

// Created on first use and never deleted, so a camera disabled during static destruction still
// finds a live list.
detail::EnabledList<Camera>& Cameras() {
    static auto* cameras = new detail::EnabledList<Camera>;
    return *cameras;
}

}  // namespace

Camera* Camera::Main() { return Cameras().First(); }

void Camera::OnEnable() { Cameras().Enable(this); }

void Camera::OnDisable() { Cameras().Disable(this); }

void Camera::SetOrthographicSize(float halfHeight) {
    // The negated comparison also catches not-a-number, for which >= is false; infinity needs its
    // own test. A refused value leaves the old size in place, which keeps the divisor in
    // PixelsPerUnit above zero.
    if (!(halfHeight >= 0.001f) || !std::isfinite(halfHeight)) {
        Log::Warning("Camera: orthographic size " + std::to_string(halfHeight) + " refused");
        return;
    }
    m_size = halfHeight;
}

Vector3 Camera::Position() const { return Transform::ToWorld(Owner(), {}); }

// The size is half the visible height: a canvas 1280 high at size 5 gives 1280 / 10 = 128 pixels
// per unit.
float Camera::PixelsPerUnit() const { return CurrentRenderer::CanvasSize().y / (2 * m_size); }

Rect Camera::ViewRect() const {
    const Vector2 canvas = CurrentRenderer::CanvasSize();
    const float ppu = PixelsPerUnit();
    const float w = canvas.x / ppu, h = canvas.y / ppu;
    const Vector3 c = Position();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    const Vector2 canvas = CurrentRenderer::CanvasSize();
    const float ppu = PixelsPerUnit();
    const Vector3 c = Position();
    // World y grows upwards and canvas y downwards, hence the minus. On a 720 x 1280 canvas at 128
    // pixels per unit with the camera at the origin, world (1, 2) lands on (488, 384).
    return {canvas.x / 2 + (world.x - c.x) * ppu, canvas.y / 2 - (world.y - c.y) * ppu};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    const Vector2 canvas = CurrentRenderer::CanvasSize();
    const float ppu = PixelsPerUnit();
    const Vector3 c = Position();
    return {c.x + (screen.x - canvas.x / 2) / ppu, c.y + (canvas.y / 2 - screen.y) / ppu, 0};
}

Vector2 Camera::WorldToViewport(Vector3 world) const {
    const Vector2 canvas = CurrentRenderer::CanvasSize();
    const Vector2 s = WorldToScreen(world);
    return {canvas.x > 0 ? s.x / canvas.x : 0, canvas.y > 0 ? 1 - s.y / canvas.y : 0};
}

Vector3 Camera::ViewportToWorld(Vector2 viewport) const {
    const Vector2 canvas = CurrentRenderer::CanvasSize();
    return ScreenToWorld({viewport.x * canvas.x, (1 - viewport.y) * canvas.y});
}

void Camera::DrawWorld(Renderer& renderer) {
    const Camera* camera = Main();
    if (!camera || !renderer.IsDrawing()) return;
    renderer.Clear(camera->m_background.ToColor());
    struct Item {
        WorldDrawable* drawable;
        float z;
    };
    std::vector<Item> items;
    for (WorldDrawable* d : detail::DrawList::Get().drawables) {
        // The shift binds tighter than &, so the layer's bit moves to the bottom and is tested
        // there: mask 8 passes layer 3 alone.
        if (!(camera->m_cullingMask >> d->Owner()->Layer() & 1u)) continue;
        if (d->IsActiveAndEnabled()) items.push_back({d, Transform::ToWorld(d->Owner(), {}).z});
    }
    // Lower depth is drawn first, then larger z, so smaller z ends up in front. m_order settles
    // ties, which std::sort would otherwise leave in no fixed order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.drawable->m_depth != b.drawable->m_depth) return a.drawable->m_depth < b.drawable->m_depth;
        if (a.z != b.z) return a.z > b.z;
        return a.drawable->m_order < b.drawable->m_order;
    });
    for (const Item& item : items) {
        // Caught per drawable, so one that throws is reported and the rest are still drawn.
        try {
            item.drawable->DrawWorld(renderer, *camera);
        } catch (...) {
            ExceptionReport::Report(std::current_exception(), "world draw of \"" + item.drawable->Owner()->Path() + "\"");
        }
    }
    Light2D::DrawDarkness(renderer, *camera);
}

}  // namespace engine
