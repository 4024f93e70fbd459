#include "engine/ui/UiGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<GameObject*> UiGrid::LaidOut(const GameObject* parent, bool hideInactive, UiSorting sorting) {
    std::vector<GameObject*> out;
    if (!parent) return out;
    for (GameObject* child : parent->Children()) {
        if (child->IsDestroyPending() || (hideInactive && !child->ActiveSelf())) continue;
        out.push_back(child);
    }
    if (sorting == UiSorting::Alphabetic) {
        std::stable_sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) { return a->Name() < b->Name(); });
    }
    return out;
}

std::vector<GameObject*> UiGrid::ChildList() const { return LaidOut(Owner(), m_hideInactive, m_sorting); }

void UiGrid::Reposition() {
    m_later = false;
    const std::vector<GameObject*> children = ChildList();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const int perLine = m_maxPerLine > 0 ? m_maxPerLine : n;
    const int lines = (n + perLine - 1) / perLine;
    const int cols = m_arrangement == Arrangement::Horizontal ? std::min(perLine, n) : lines;
    const int rows = m_arrangement == Arrangement::Horizontal ? lines : std::min(perLine, n);
    // Block offset by the pivot: x 0 left .. 1 right, y 0 top .. 1 bottom of the block.
    const Vector2 f = UiWidget::PivotFactors(m_pivot);
    const float dx = -(cols - 1) * m_cellSize.x * f.x;
    const float dy = (rows - 1) * m_cellSize.y * (1 - f.y);
    for (int i = 0; i < n; ++i) {
        const int line = i / perLine, at = i % perLine;
        const int col = m_arrangement == Arrangement::Horizontal ? at : line;
        const int row = m_arrangement == Arrangement::Horizontal ? line : at;
        Transform* t = Transform::Of(children[static_cast<std::size_t>(i)]);
        t->SetLocalPosition({dx + col * m_cellSize.x, dy - row * m_cellSize.y, t->LocalPosition().z});
    }
}

void UiGrid::LateUpdate() {
    if (m_later) Reposition();
}

}  // namespace engine
