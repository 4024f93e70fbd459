#pragma once
// The world camera: an orthographic view centred on its object's world position (x, y), showing
// OrthographicSize world units from the centre to the top edge of the canvas (the width follows
// the canvas's aspect). The canvas is UiRoot::CanvasSize(). Screen points are canvas pixels
// (origin top left, y down); viewport points run 0..1 across the canvas, origin bottom left.
//
// Main() is the camera the world is drawn through: the first enabled camera on an active object,
// in the order they were enabled. Tween its position with Tweens::Move on its Transform and its
// size with Tweens::OrthoSizeTo.
#include <cstdint>

#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera final : public Cloneable<Camera> {
public:
    static Camera* Main();

    float OrthographicSize() const { return m_size; }
    // Values below 0.001 (or not numbers) are refused with a warning.
    void SetOrthographicSize(float halfHeight);
    // The colour the canvas is cleared with before the world is drawn.
    ColorF Background() const { return m_background; }
    void SetBackground(ColorF color) { m_background = color; }

    // Bit n set: drawables on objects of layer n are drawn (GameObject::SetLayer). All by default.
    std::uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }

    // The object's world position (z included).
    Vector3 Position() const;
    // Canvas pixels per world unit.
    float PixelsPerUnit() const;
    // The world rectangle the camera shows (y up).
    Rect ViewRect() const;

    Vector2 WorldToScreen(Vector3 world) const;
    // z is 0.
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToViewport(Vector3 world) const;
    // z is 0.
    Vector3 ViewportToWorld(Vector2 viewport) const;

    // Through the main camera, when there is one: clears the canvas to its background, draws every
    // active world drawable of its culling mask in order (see WorldDrawable), then the darkness of the 2D light
    // (Light2D). Nothing without a main camera.
    static void DrawWorld(Renderer& renderer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_size = 5;
    ColorF m_background{0.1f, 0.1f, 0.12f, 1};
    std::uint32_t m_cullingMask = 0xFFFFFFFFu;
};

}  // namespace engine
