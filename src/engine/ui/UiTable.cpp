/*
 * Lays children out in rows from the top left, with each column as wide as its widest child and
 * each row as high as its tallest. Reposition measures all boxes first, because a cell's place
 * depends on the sizes before it.
 */
#include "engine/ui/UiTable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiWidget.h"

namespace engine {

std::vector<GameObject*> UiTable::ChildList() const { return UiGrid::LaidOut(Owner(), m_hideInactive, m_sorting); }

void UiTable::Reposition() {
    m_later = false;
    const std::vector<GameObject*> children = ChildList();
    if (children.empty()) return;
    const std::size_t n = children.size();
    // Without a column limit everything goes in one row. Seven children in three columns round up
    // to three rows.
    const std::size_t cols = m_columns > 0 ? std::min<std::size_t>(static_cast<std::size_t>(m_columns), n) : n;
    const std::size_t rows = (n + cols - 1) / cols;
    // Each child's box relative to its own position, in the table's space.
    std::vector<UiBounds> boxes(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 at = Transform::Of(children[i])->LocalPosition().XY();
        const auto b = UiWidget::BoundsOf(children[i], Owner());
        boxes[i] = b ? UiBounds{b->min - at, b->max - at} : UiBounds{};
    }
    std::vector<float> widths(cols, 0), heights(rows, 0);
    for (std::size_t i = 0; i < n; ++i) {
        widths[i % cols] = std::max(widths[i % cols], boxes[i].Size().x);
        heights[i / cols] = std::max(heights[i / cols], boxes[i].Size().y);
    }
    float y = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        float x = 0;
        for (std::size_t c = 0; c < cols && r * cols + c < n; ++c) {
            const std::size_t i = r * cols + c;
            Transform* t = Transform::Of(children[i]);
            // Aligns the box's top left corner, wherever the child's pivot is: with x 0, padding 5
            // and min.x -20 the child goes to 25, so its box starts at 5.
            t->SetLocalPosition({x + m_padding.x - boxes[i].min.x, y - m_padding.y - boxes[i].max.y, t->LocalPosition().z});
            x += widths[c] + 2 * m_padding.x;
        }
        y -= heights[r] + 2 * m_padding.y;
    }
}

void UiTable::LateUpdate() {
    if (m_later) Reposition();
}

}  // namespace engine
