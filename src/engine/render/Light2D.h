#pragma once
// A 2D light: a lit circle of Radius world units around its object, with the world outside it
// covered by Darkness, fading in over the inner Softness part of the radius. Drawn by the camera
// over the world and under the UI (Camera::DrawWorld); of several enabled lights the first enabled
// is drawn. Tween the radius with Tweens::RadiusTo.
#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

class Light2D final : public Cloneable<Light2D> {
public:
    float Radius() const { return m_radius; }
    // Negative values (and not-a-number) count as 0: all dark.
    void SetRadius(float radius);
    ColorF Darkness() const { return m_darkness; }
    void SetDarkness(ColorF color) { m_darkness = color; }
    // 0 (a sharp edge) to 1 (fades from the centre).
    float Softness() const { return m_softness; }
    void SetSoftness(float softness);

    // The light that is drawn, or nullptr.
    static Light2D* Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Camera;
    static void DrawDarkness(Renderer& renderer, const Camera& camera);

    float m_radius = 3;
    ColorF m_darkness{0, 0, 0, 0.85f};
    float m_softness = 0.25f;
};

}  // namespace engine
