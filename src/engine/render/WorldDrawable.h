#pragma once
// Base of the components the main camera draws in the world (see Camera::DrawWorld): sprite
// renderers, tilemaps, skeletons and particles. They are drawn in order of Depth (lower first),
// then of world z (further away, larger z, first), then of the order in which they were enabled.
// Subclasses that override OnEnable or OnDisable call these first.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

class WorldDrawable : public Component {
public:
    DH_COMPONENT_TYPE(WorldDrawable, Component)

    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    // Draws through camera's projection (the camera calls it for active drawables only).
    virtual void DrawWorld(Renderer& renderer, const Camera& camera) = 0;

protected:
    WorldDrawable() = default;
    WorldDrawable(const WorldDrawable& other) : Component(other), m_depth(other.m_depth) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Camera;
    int m_depth = 0;
    unsigned long long m_order = 0;  // when it was enabled
};

}  // namespace engine
