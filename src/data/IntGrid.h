#pragma once
// A two-dimensional array of 32-bit integers (rows x columns, row after row), the form of the
// tables' integer grid cells and of the weighted [value, weight] tables.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

class IntGrid {
public:
    IntGrid() = default;
    // All values 0.
    IntGrid(int rows, int columns)
        : m_iRows(rows < 0 ? 0 : rows), m_iColumns(columns < 0 ? 0 : columns),
          m_aValues(static_cast<std::size_t>(m_iRows) * static_cast<std::size_t>(m_iColumns), 0) {}
    // values holds rows * columns entries, row after row.
    IntGrid(int rows, int columns, std::vector<std::int32_t> values)
        : m_iRows(rows), m_iColumns(columns), m_aValues(std::move(values)) {
        if (rows < 0 || columns < 0 || m_aValues.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns))
            throw std::invalid_argument("IntGrid: size does not match rows x columns");
    }

    // One row per inner list and as many columns as the longest; values missing from a shorter
    // row are 0.
    IntGrid(std::initializer_list<std::initializer_list<std::int32_t>> rows) : m_iRows(static_cast<int>(rows.size())) {
        for (const auto& row : rows) m_iColumns = std::max(m_iColumns, static_cast<int>(row.size()));
        m_aValues.assign(static_cast<std::size_t>(m_iRows) * static_cast<std::size_t>(m_iColumns), 0);
        auto out = m_aValues.begin();
        for (const auto& row : rows) {
            std::copy(row.begin(), row.end(), out);
            out += m_iColumns;
        }
    }

    int Rows() const noexcept { return m_iRows; }
    int Columns() const noexcept { return m_iColumns; }
    bool Empty() const noexcept { return m_iRows == 0; }

    // std::out_of_range outside the grid.
    std::int32_t At(int row, int column) const { return m_aValues[Offset(row, column)]; }
    std::int32_t& At(int row, int column) { return m_aValues[Offset(row, column)]; }
    std::span<const std::int32_t> Row(int row) const {
        CheckRow(row);
        return std::span<const std::int32_t>(m_aValues).subspan(
            static_cast<std::size_t>(row) * static_cast<std::size_t>(m_iColumns), static_cast<std::size_t>(m_iColumns));
    }

    // The rows in order, each a span of Columns() values.
    class RowIterator {
    public:
        RowIterator(const IntGrid* grid, int row) : m_pGrid(grid), m_iRow(row) {}
        std::span<const std::int32_t> operator*() const { return m_pGrid->Row(m_iRow); }
        RowIterator& operator++() {
            ++m_iRow;
            return *this;
        }
        bool operator==(const RowIterator& other) const { return m_iRow == other.m_iRow; }

    private:
        const IntGrid* m_pGrid;
        int m_iRow;
    };
    RowIterator begin() const { return {this, 0}; }
    RowIterator end() const { return {this, m_iRows}; }

    friend bool operator==(const IntGrid&, const IntGrid&) = default;

private:
    void CheckRow(int row) const {
        if (row < 0 || row >= m_iRows) throw std::out_of_range("IntGrid: row outside the grid");
    }
    std::size_t Offset(int row, int column) const {
        CheckRow(row);
        if (column < 0 || column >= m_iColumns) throw std::out_of_range("IntGrid: column outside the grid");
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_iColumns) + static_cast<std::size_t>(column);
    }

    int m_iRows = 0;
    int m_iColumns = 0;
    std::vector<std::int32_t> m_aValues;
};
