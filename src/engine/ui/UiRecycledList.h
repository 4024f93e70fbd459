#pragma once
// A list of many records shown with a few cell objects. It keeps the data list; inside a scroll
// view it makes only as many cells as the clip region can show (plus one row) and hands them the
// records that scroll into view, so a list of a thousand rows costs a screenful of objects.
//
// Layout: slots of CellSize, Columns to a row, rows going down from the list object's origin,
// which is the top left corner of the content. A cell object sits at the middle of its slot, so a
// cell template is laid out around its own origin. Cells are copies of the cell template (a
// template loaded by path, a template object, or a child of the list used as a prototype and kept
// hidden). The cell's UiCell component gets each record through UpdateData.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiCell.h"
#include "engine/ui/UiWidget.h"

namespace engine {

class UiTemplate;

class UiRecycledList final : public Cloneable<UiRecycledList> {
public:
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size);
    int Columns() const { return m_columns; }
    void SetColumns(int columns) { m_columns = columns > 0 ? columns : 1; }

    // Where cells come from; setting one drops the cells made from the last.
    void SetCellTemplatePath(std::string path);
    void SetCellTemplate(const GameObject* original);
    void SetCellChild(std::string childPath);

    const std::vector<std::shared_ptr<UiCellData>>& Data() const { return m_data; }
    int Count() const { return static_cast<int>(m_data.size()); }
    // Adds at the end (a null record is ignored); shown from the next frame, or at RefreshAll.
    void AddData(std::shared_ptr<UiCellData> data);
    void InsertData(int index, std::shared_ptr<UiCellData> data);
    void SetData(std::vector<std::shared_ptr<UiCellData>> data);
    // Takes the record out, renumbers the rest and refreshes. False when it is not in the list.
    bool RemoveData(const UiCellData* data);
    bool RemoveAt(int index);
    // Empties the list; with refresh the cells are hidden at once.
    void ClearData(bool refresh = true);

    // Gives every shown cell its record again (UpdateData on each), after laying them out.
    void RefreshAll();
    // Redraws the cell showing this record, if one does.
    void Refresh(const UiCellData* data);
    // Cells showing a record now, in child order.
    std::vector<UiCell*> Cells() const;
    UiCell* CellOf(const UiCellData* data) const;

    // The slots of every record, in space's coordinates; nothing for an empty list.
    std::optional<UiBounds> VirtualBounds(const GameObject* space) const;

    void RemapReferences(const CloneMap& map) override;

protected:
    void LateUpdate() override;

private:
    const GameObject* Prototype();
    void Layout(bool refreshAll);
    void LayoutOnce(bool refreshAll);
    void DropCells();
    void Renumber(std::size_t from);

    Vector2 m_cellSize{100, 100};
    int m_columns = 1;
    std::string m_templatePath;
    std::string m_childPath;
    std::shared_ptr<const UiTemplate> m_template;
    WeakRef<GameObject> m_original;
    std::vector<std::shared_ptr<UiCellData>> m_data;
    struct Slot {
        WeakRef<GameObject> object;
        int index = -1;
    };
    std::vector<Slot> m_cells;
    bool m_warned = false;
    bool m_inLayout = false;
    bool m_relayout = false;
    bool m_relayoutAll = false;
};

}  // namespace engine
