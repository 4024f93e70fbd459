/*
 * Takes a capsule's size and direction and reports accepted values through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
    // A NaN or infinite side leaves the old size.
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    m_size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(Direction direction) {
    m_vertical = direction == Direction::Vertical;
    ShapeChanged();
}

}  // namespace engine
