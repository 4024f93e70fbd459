#pragma once
// Places its children in rows and columns sized by their content: each child's box (the widgets
// in it) goes into a cell as wide as the widest box of its column and as tall as the tallest of its
// row, with Padding around every box. Columns children to a row (0: all in one row). Rows go down
// from the table's origin, which is the top left corner of the first cell. The table lays out
// when it starts, on Reposition, and at the end of the frame after RepositionLater.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UiGrid.h"

namespace engine {

class GameObject;

class UiTable final : public Cloneable<UiTable> {
public:
    int Columns() const { return m_columns; }
    void SetColumns(int columns) { m_columns = columns > 0 ? columns : 0; }
    Vector2 Padding() const { return m_padding; }
    void SetPadding(Vector2 padding) { m_padding = padding; }
    bool HideInactive() const { return m_hideInactive; }
    void SetHideInactive(bool hide) { m_hideInactive = hide; }
    UiSorting Sorting() const { return m_sorting; }
    void SetSorting(UiSorting sorting) { m_sorting = sorting; }

    std::vector<GameObject*> ChildList() const;
    void Reposition();
    void RepositionLater() { m_later = true; }

protected:
    void Start() override { Reposition(); }
    void LateUpdate() override;

private:
    int m_columns = 1;
    Vector2 m_padding;
    bool m_hideInactive = true;
    UiSorting m_sorting = UiSorting::None;
    bool m_later = false;
};

}  // namespace engine
