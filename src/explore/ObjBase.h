#pragma once
// Sorts its object by height when it starts: the world position becomes (x, y, 0.1 * y), so what
// is lower on the screen is nearer the camera.
#include "engine/core/Component.h"

class ObjBase : public engine::Cloneable<ObjBase> {
public:
    static constexpr float kDepthPerHeight = 0.1f;

protected:
    void Start() override;
};
