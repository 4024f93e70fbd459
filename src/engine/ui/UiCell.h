#pragma once
// A record shown by a recycled list, and the component on a cell object that shows one.
// Game records derive from UiCellData and map Index to their own position field; the cell
// component derives from UiCell (engine::Cloneable<MyCell, engine::UiCell>) and draws a record
// in UpdateData.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class UiRecycledList;

class UiCellData {
public:
    virtual ~UiCellData() = default;
    // Position in its list's data; the list keeps it up to date.
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};

class UiCell : public Component {
public:
    DH_COMPONENT_TYPE(UiCell, Component)

    // Shows the record (called when the list gives the cell a record, and on a refresh).
    virtual void UpdateData(const std::shared_ptr<UiCellData>& data) = 0;
    // The record shown now, or null.
    const std::shared_ptr<UiCellData>& Data() const { return m_data; }

protected:
    UiCell() = default;
    UiCell(const UiCell& other) : Component(other) {}  // a copy shows nothing yet

private:
    friend class UiRecycledList;
    std::shared_ptr<UiCellData> m_data;
};

}  // namespace engine
