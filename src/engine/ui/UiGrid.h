#pragma once
// Places its children in cells of a fixed size: along a row (Horizontal) or down a column
// (Vertical), starting a new line after MaxPerLine children (0: one line). The first cell is at
// the grid's origin and lines grow right and down; the pivot moves the whole block (TopLeft keeps
// it there, Center centres it on the origin). The grid lays out when it starts; Reposition lays
// out at once, RepositionLater at the end of the frame (LateUpdate).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UiWidget.h"

namespace engine {

class GameObject;

enum class UiSorting { None, Alphabetic };

class UiGrid final : public Cloneable<UiGrid> {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement GetArrangement() const { return m_arrangement; }
    void SetArrangement(Arrangement arrangement) { m_arrangement = arrangement; }
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    int MaxPerLine() const { return m_maxPerLine; }
    void SetMaxPerLine(int count) { m_maxPerLine = count > 0 ? count : 0; }
    // Inactive children take no cell (default on).
    bool HideInactive() const { return m_hideInactive; }
    void SetHideInactive(bool hide) { m_hideInactive = hide; }
    UiSorting Sorting() const { return m_sorting; }
    void SetSorting(UiSorting sorting) { m_sorting = sorting; }
    UiPivot Pivot() const { return m_pivot; }
    void SetPivot(UiPivot pivot) { m_pivot = pivot; }

    // The children that get cells, in cell order.
    std::vector<GameObject*> ChildList() const;
    void Reposition();
    void RepositionLater() { m_later = true; }

    // Children of parent that a layout places, in order (shared with UiTable).
    static std::vector<GameObject*> LaidOut(const GameObject* parent, bool hideInactive, UiSorting sorting);

protected:
    void Start() override { Reposition(); }
    void LateUpdate() override;

private:
    Arrangement m_arrangement = Arrangement::Horizontal;
    Vector2 m_cellSize{200, 200};
    int m_maxPerLine = 0;
    bool m_hideInactive = true;
    UiSorting m_sorting = UiSorting::None;
    UiPivot m_pivot = UiPivot::TopLeft;
    bool m_later = false;
};

}  // namespace engine
