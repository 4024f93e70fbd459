/*
 * Takes a box's new size, ignoring non-finite sides and raising negative ones to 0.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    m_size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    ShapeChanged();
}

}  // namespace engine
