/*
 * Takes a circle's new radius, ignoring non-finite values and raising negatives to 0.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius)) return;
    m_radius = std::max(radius, 0.0f);
    ShapeChanged();
}

}  // namespace engine
