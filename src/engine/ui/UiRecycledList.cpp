/*
 * Keeps a pool of cell objects and matches them to the range of records that the scroll view's
 * clip region shows. LateUpdate lays out every frame and calls UpdateData only on cells that got a
 * new index, while RefreshAll calls it on every shown cell. Layout wraps LayoutOnce and puts off
 * requests that come from inside UpdateData. The data methods keep each record's index equal to
 * its position, and changing the cell source empties the pool, which the next layout fills again.
 */
#include "engine/ui/UiRecycledList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"

namespace engine {

// Kept at 1 or more because LayoutOnce divides by the height.
void UiRecycledList::SetCellSize(Vector2 size) { m_cellSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }

void UiRecycledList::SetCellTemplatePath(std::string path) {
    DropCells();
    // Prototype tries the object first, then the path, then the child, so each setter clears the
    // sources it does not set; a leftover could win over the new one.
    m_templatePath = std::move(path);
    m_childPath.clear();
    m_template.reset();
    m_original = nullptr;
}

void UiRecycledList::SetCellTemplate(const GameObject* original) {
    DropCells();
    m_templatePath.clear();
    m_childPath.clear();
    m_template.reset();
    // The cast only fits the reference's type; Prototype hands the object out as const again.
    m_original = const_cast<GameObject*>(original);
}

void UiRecycledList::SetCellChild(std::string childPath) {
    DropCells();
    m_templatePath.clear();
    m_template.reset();
    m_original = nullptr;
    m_childPath = std::move(childPath);
}

void UiRecycledList::Renumber(std::size_t from) {
    for (std::size_t i = from; i < m_data.size(); ++i) m_data[i]->SetIndex(static_cast<int>(i));
}

void UiRecycledList::AddData(std::shared_ptr<UiCellData> data) {
    if (!data) return;
    data->SetIndex(Count());
    m_data.push_back(std::move(data));
}

void UiRecycledList::InsertData(int index, std::shared_ptr<UiCellData> data) {
    if (!data) return;
    // An index below 0 inserts at the front, one past the end appends.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, Count()));
    m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(at), std::move(data));
    Renumber(at);
    RefreshAll();
}

void UiRecycledList::SetData(std::vector<std::shared_ptr<UiCellData>> data) {
    // Null records must go before Renumber, which dereferences each one.
    std::erase(data, nullptr);
    m_data = std::move(data);
    Renumber(0);
    RefreshAll();
}

bool UiRecycledList::RemoveData(const UiCellData* data) {
    // Takes out the first match only when the same record is in the list twice.
    const auto it = std::find_if(m_data.begin(), m_data.end(), [&](const auto& d) { return d.get() == data; });
    if (it == m_data.end()) return false;
    return RemoveAt(static_cast<int>(it - m_data.begin()));
}

bool UiRecycledList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return false;
    m_data.erase(m_data.begin() + index);
    Renumber(static_cast<std::size_t>(index));
    RefreshAll();
    return true;
}

void UiRecycledList::ClearData(bool refresh) {
    m_data.clear();
    if (refresh) RefreshAll();
}

void UiRecycledList::RefreshAll() { Layout(true); }

void UiRecycledList::Refresh(const UiCellData* data) {
    UiCell* cell = CellOf(data);
    if (!cell) return;
    // This copy keeps the record alive through the call, even if UpdateData removes it from the
    // list.
    const auto keep = cell->m_data;
    ExceptionReport::Guard("UpdateData of a list cell", [&] { cell->UpdateData(keep); });
}

std::vector<UiCell*> UiRecycledList::Cells() const {
    std::vector<UiCell*> out;
    if (!Owner()) return out;
    // Goes through the children rather than the pool, because pool order says nothing about child
    // order.
    for (GameObject* child : Owner()->Children()) {
        for (const Slot& slot : m_cells) {
            if (slot.index >= 0 && slot.object.Is(child) && slot.object) {
                if (auto* cell = child->GetComponent<UiCell>()) out.push_back(cell);
            }
        }
    }
    return out;
}

UiCell* UiRecycledList::CellOf(const UiCellData* data) const {
    if (!data) return nullptr;
    for (UiCell* cell : Cells()) {
        if (cell->Data().get() == data) return cell;
    }
    return nullptr;
}

std::optional<UiBounds> UiRecycledList::VirtualBounds(const GameObject* space) const {
    if (m_data.empty() || !Owner()) return std::nullopt;
    // Rounds up: 7 records in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (Count() + m_columns - 1) / m_columns;
    const UiBounds local{{0, -rows * m_cellSize.y}, {m_columns * m_cellSize.x, 0}};
    std::optional<UiBounds> out;
    // All four corners are converted, since a rotation between the two spaces can make any of them
    // the outermost.
    for (const Vector2 corner : {local.min, local.max, Vector2{local.min.x, local.max.y}, Vector2{local.max.x, local.min.y}}) {
        const Vector2 p = Transform::ToLocal(space, Transform::ToWorld(Owner(), corner)).XY();
        if (out) {
            out->Encapsulate(p);
        } else {
            out = UiBounds{p, p};
        }
    }
    return out;
}

const GameObject* UiRecycledList::Prototype() {
    if (GameObject* o = m_original.Get()) return o;
    if (!m_templatePath.empty()) {
        if (!m_template) m_template = UiTemplates::Load(m_templatePath);
        return m_template ? m_template->Root() : nullptr;
    }
    if (!m_childPath.empty() && Owner()) {
        if (GameObject* c = Owner()->FindChild(m_childPath)) {
            c->SetActive(false);
            // Remembered so that later calls skip the search; if the child is destroyed the
            // reference empties and the path is searched again.
            m_original = c;
            return c;
        }
    }
    return nullptr;
}

void UiRecycledList::DropCells() {
    for (const Slot& slot : m_cells) GameObject::Destroy(slot.object.Get());
    m_cells.clear();
}

void UiRecycledList::Layout(bool refreshAll) {
    GameObject* owner = Owner();
    // No cells are made under a template object.
    if (!owner || owner->IsTemplate()) return;
    if (m_inLayout) {  // a cell changed the list from UpdateData: lay out again afterwards
        m_relayout = true;
        // Once one nested request wants a full refresh, a later plain one does not cancel it.
        m_relayoutAll = m_relayoutAll || refreshAll;
        return;
    }
    m_inLayout = true;
    LayoutOnce(refreshAll);
    // The limit of 8 rounds ends the loop for a cell that changes the list in every UpdateData;
    // what is still pending then is dropped.
    for (int round = 0; m_relayout && round < 8; ++round) {
        // The flags are cleared before the pass, so that a request made during it starts another
        // round.
        m_relayout = false;
        const bool all = m_relayoutAll;
        m_relayoutAll = false;
        LayoutOnce(all);
    }
    m_relayout = m_relayoutAll = false;
    m_inLayout = false;
}

void UiRecycledList::LayoutOnce(bool refreshAll) {
    GameObject* owner = Owner();
    // Cells destroyed from elsewhere leave the pool here, so replacements can be made below.
    std::erase_if(m_cells, [](const Slot& s) { return !s.object; });
    const int count = Count();
    const int rows = (count + m_columns - 1) / m_columns;
    // Without a clipping scroll view all rows are shown; an empty list gives last = -1.
    int first = 0, last = rows - 1;
    const UiScrollView* sv = owner->GetComponentInParent<UiScrollView>();
    if (sv && sv->Panel() && sv->Panel()->Clipping() && rows > 0) {
        const UiBounds view = sv->ViewBounds();
        float top = -INFINITY, bottom = INFINITY;
        for (const Vector2 corner : {view.min, view.max}) {
            // In the list's space y is 0 at the top of the content and falls going down, so row r
            // spans -r to -(r + 1) cell heights.
            const float y = Transform::ToLocal(owner, Transform::ToWorld(sv->Owner(), corner)).y;
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
        // With cells 50 high, top -120 and bottom -320 give floor(2.4) = 2 and ceil(6.4) - 1 = 6,
        // so rows 2 to 6. A bottom of exactly -300 ends at row 5, as row 6 would only touch the
        // edge. The clamps keep at least one row even when the list is scrolled right out of view.
        first = std::clamp(static_cast<int>(std::floor(-top / m_cellSize.y)), 0, rows - 1);
        last = std::clamp(static_cast<int>(std::ceil(-bottom / m_cellSize.y)) - 1, first, rows - 1);
    }
    const int begin = count > 0 ? first * m_columns : 0;
    // The last row may be only partly filled.
    const int end = count > 0 ? std::min(count, (last + 1) * m_columns) : 0;

    std::vector<bool> covered(static_cast<std::size_t>(end - begin), false);
    for (Slot& slot : m_cells) {
        // A cell whose index is still in range keeps it, so scrolling refills only the rows that
        // come in. The others, and a second cell with the same index, are freed with -1.
        if (slot.index >= begin && slot.index < end && !covered[static_cast<std::size_t>(slot.index - begin)]) {
            covered[static_cast<std::size_t>(slot.index - begin)] = true;
        } else {
            slot.index = -1;
        }
    }
    const auto need = static_cast<std::size_t>(end - begin);
    if (m_cells.size() < need) {
        const GameObject* proto = Prototype();
        if (!proto) {
            if (!m_warned) Log::Warning("recycled list \"" + owner->Path() + "\" has no cell template");
            // Warns once per list, not in every frame's layout.
            m_warned = true;
        }
        while (proto && m_cells.size() < need) {
            GameObject* cell = GameObject::Instantiate(proto, owner);
            if (!cell) break;
            cell->SetActive(false);
            m_cells.push_back({cell, -1});
        }
    }
    std::vector<int> fresh;
    std::size_t next = 0;
    // Gives free cells to the uncovered indices. The search for a free cell only moves forward,
    // since every slot it has passed is taken.
    for (int i = begin; i < end; ++i) {
        if (covered[static_cast<std::size_t>(i - begin)]) continue;
        while (next < m_cells.size() && m_cells[next].index >= 0) ++next;
        if (next >= m_cells.size()) break;
        m_cells[next].index = i;
        fresh.push_back(i);
    }
    // Goes by index and checks the size each time, because UpdateData may change the cell source,
    // which empties the pool during this loop.
    for (std::size_t k = 0; k < m_cells.size(); ++k) {
        Slot& slot = m_cells[k];
        GameObject* cell = slot.object.Get();
        if (!cell) continue;
        UiCell* component = cell->GetComponent<UiCell>();
        if (slot.index < 0) {
            cell->SetActive(false);
            // A hidden cell lets go of its record, so it does not keep it alive.
            if (component) component->m_data.reset();
            continue;
        }
        const int row = slot.index / m_columns, col = slot.index % m_columns;
        Transform* t = Transform::Of(cell);
        // Index 7 in 3 columns is row 2, column 1; with cells of 100 by 50 its middle is at (150,
        // -125). The template's own z is kept.
        t->SetLocalPosition({(col + 0.5f) * m_cellSize.x, -(row + 0.5f) * m_cellSize.y, t->LocalPosition().z});
        cell->SetActive(true);
        const bool isFresh = std::find(fresh.begin(), fresh.end(), slot.index) != fresh.end();
        // The count is checked again because an earlier cell's UpdateData may have shortened the
        // list.
        if (component && (refreshAll || isFresh) && slot.index < Count()) {
            component->m_data = m_data[static_cast<std::size_t>(slot.index)];
            const auto data = component->m_data;
            ExceptionReport::Guard("UpdateData of a list cell", [&] { component->UpdateData(data); });
        }
    }
}

void UiRecycledList::LateUpdate() { Layout(false); }

void UiRecycledList::RemapReferences(const CloneMap& map) {
    m_original = map.Map(m_original.Get());
    // Points a copied list at its own copied cells; otherwise it would move and refill those of
    // the list it came from.
    for (Slot& slot : m_cells) slot.object = map.Map(slot.object.Get());
}

}  // namespace engine
