#pragma once
// A two-dimensional array of 32-bit integers (rows x columns, row after row), the form of the
// tables' integer grid cells and of the weighted [value, weight] tables. Small grids (up to
// kInline values, the usual few [value, weight] rows) keep their values inside the object.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

class IntGrid {
public:
    static constexpr std::size_t kInline = 8;

    IntGrid() noexcept = default;
    // All values 0.
    IntGrid(int rows, int columns) { Allocate(rows < 0 ? 0 : rows, columns < 0 ? 0 : columns); }
    // values holds rows * columns entries, row after row.
    IntGrid(int rows, int columns, std::span<const std::int32_t> values) {
        if (rows < 0 || columns < 0 || values.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns))
            throw std::invalid_argument("IntGrid: size does not match rows x columns");
        Allocate(rows, columns, false);
        std::copy(values.begin(), values.end(), Data());
    }
    // One row per inner list and as many columns as the longest; values missing from a shorter
    // row are 0.
    IntGrid(std::initializer_list<std::initializer_list<std::int32_t>> rows) {
        int columns = 0;
        for (const auto& row : rows) columns = std::max(columns, static_cast<int>(row.size()));
        Allocate(static_cast<int>(rows.size()), columns);
        std::int32_t* out = Data();
        for (const auto& row : rows) {
            std::copy(row.begin(), row.end(), out);
            out += columns;
        }
    }

    IntGrid(const IntGrid& other) : IntGrid(other.m_iRows, other.m_iColumns, other.Values()) {}
    IntGrid(IntGrid&& other) noexcept { MoveFrom(other); }
    IntGrid& operator=(const IntGrid& other) {
        if (this != &other) *this = IntGrid(other);
        return *this;
    }
    IntGrid& operator=(IntGrid&& other) noexcept {
        if (this != &other) {
            m_pHeap.reset();
            MoveFrom(other);
        }
        return *this;
    }
    ~IntGrid() = default;

    int Rows() const noexcept { return m_iRows; }
    int Columns() const noexcept { return m_iColumns; }
    bool Empty() const noexcept { return m_iRows == 0; }

    // std::out_of_range outside the grid.
    std::int32_t At(int row, int column) const { return Data()[Offset(row, column)]; }
    std::int32_t& At(int row, int column) { return Data()[Offset(row, column)]; }
    std::span<const std::int32_t> Row(int row) const {
        CheckRow(row);
        return Values().subspan(static_cast<std::size_t>(row) * static_cast<std::size_t>(m_iColumns),
                                static_cast<std::size_t>(m_iColumns));
    }
    // All values, row after row.
    std::span<const std::int32_t> Values() const noexcept { return {Data(), Size()}; }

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

    friend bool operator==(const IntGrid& a, const IntGrid& b) {
        return a.m_iRows == b.m_iRows && a.m_iColumns == b.m_iColumns && std::ranges::equal(a.Values(), b.Values());
    }

private:
    std::size_t Size() const noexcept { return static_cast<std::size_t>(m_iRows) * static_cast<std::size_t>(m_iColumns); }
    const std::int32_t* Data() const noexcept { return m_pHeap ? m_pHeap.get() : m_aInline; }
    std::int32_t* Data() noexcept { return m_pHeap ? m_pHeap.get() : m_aInline; }
    // The values start 0, or unset when the caller writes every one.
    void Allocate(int rows, int columns, bool zeroed = true) {
        m_iRows = rows;
        m_iColumns = columns;
        if (Size() <= kInline) return;
        m_pHeap = zeroed ? std::make_unique<std::int32_t[]>(Size()) : std::make_unique_for_overwrite<std::int32_t[]>(Size());
    }
    void MoveFrom(IntGrid& other) noexcept {
        m_iRows = std::exchange(other.m_iRows, 0);
        m_iColumns = std::exchange(other.m_iColumns, 0);
        m_pHeap = std::move(other.m_pHeap);
        std::memcpy(m_aInline, other.m_aInline, sizeof m_aInline);
    }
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
    std::unique_ptr<std::int32_t[]> m_pHeap;
    std::int32_t m_aInline[kInline] = {};
};
