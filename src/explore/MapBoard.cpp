/*
 * Keeps the occupancy grid of a stage together with running totals for height, holes, runs and
 * full rows, so a landing spot can be scored without scanning the whole board. Landing finds where
 * a piece rests, Try gives the features of that spot, Score weighs them, and Place makes a choice
 * permanent. Changes to blocks go through Write, which updates the row counts and has Recount
 * refresh the touched columns; the exception is the undo in Try, which puts saved figures back
 * directly.
 */
#include "explore/MapBoard.h"

#include <algorithm>
#include <climits>

MapBoard::MapBoard(int widthBlocks, int heightBlocks)
    : m_width(std::max(0, widthBlocks)),
      m_height(std::max(0, heightBlocks)),
      m_blocks(static_cast<std::size_t>(m_width) * m_height, 0),
      m_columns(static_cast<std::size_t>(m_width)),
      m_rowCount(static_cast<std::size_t>(m_height), 0) {}

bool MapBoard::Occupied(int i, int j) const {
    if (i < 0 || j < 0 || i >= m_width || j >= m_height) return false;
    return m_blocks[Index(i, j)] != 0;
}

// Each occupied block needs row + b.j to reach its column's height, and the most demanding block
// decides. Over a column of height 3, a block at j = 1 asks for row 2. The row can be negative
// when the piece's lower block rows are empty: on an empty board that same block gives -1.
std::optional<int> MapBoard::Landing(const MapPiece& piece, int column) const {
    if (piece.OccupiedBlocks().empty() || column < 0 || column + piece.LastOccupiedColumn() >= m_width) return std::nullopt;
    int row = INT_MIN;
    for (const MapPiece::Block& b : piece.OccupiedBlocks()) row = std::max(row, m_columns[column + b.i].height - b.j);
    if (row + piece.BlocksY() > m_height) return std::nullopt;
    return row;
}

void MapBoard::Place(const MapPiece& piece, int column, int row) {
    Write(&piece, column, row, piece.BlocksX(), piece.BlocksY());
}

MapBoard::Features MapBoard::Try(const MapPiece& piece, int column, int row) {
    if (piece.Full() && column >= 0 && row >= 0 && column + piece.BlocksX() <= m_width && row + piece.BlocksY() <= m_height) {
        // The shortcut holds only if no column reaches above the row, because TryFull assumes that
        // the rectangle is empty.
        bool above = true;
        for (int i = 0; i < piece.BlocksX(); ++i) above = above && m_columns[column + i].height <= row;
        if (above) return TryFull(piece, column, row);
    }
    const int i0 = std::max(0, column), i1 = std::min(m_width, column + piece.BlocksX());
    const int j0 = std::max(0, row), j1 = std::min(m_height, row + piece.BlocksY());
    bool empty = true;
    for (int i = i0; i < i1 && empty; ++i) {
        for (int j = j0; j < j1; ++j) {
            if (m_blocks[Index(i, j)]) {
                empty = false;
                break;
            }
        }
    }
    // Occupied blocks under the rectangle are not put back: the piece overwrites them and the
    // second Write clears the whole area. A try can therefore change the board for good.
    if (!empty) {
        Place(piece, column, row);
        const Features f = Measure(piece, column, row);
        Write(nullptr, column, row, piece.BlocksX(), piece.BlocksY());
        return f;
    }
    // The spot was empty: after the try it is again, so the figures go back as they were.
    m_savedColumns.assign(m_columns.begin() + i0, m_columns.begin() + std::max(i0, i1));
    m_savedRows.assign(m_rowCount.begin() + j0, m_rowCount.begin() + std::max(j0, j1));
    const int sums[4] = {m_sumHeight, m_sumHoles, m_sumRun, m_lines};
    Place(piece, column, row);
    const Features f = Measure(piece, column, row);
    for (int i = i0; i < i1; ++i) {
        // One fill per column is enough because blocks of a column lie next to each other in
        // m_blocks.
        std::fill_n(m_blocks.begin() + static_cast<std::ptrdiff_t>(Index(i, j0)), std::max(0, j1 - j0), 0);
        m_columns[i] = m_savedColumns[i - i0];
    }
    std::copy(m_savedRows.begin(), m_savedRows.end(), m_rowCount.begin() + j0);
    m_sumHeight = sums[0], m_sumHoles = sums[1], m_sumRun = sums[2], m_lines = sums[3];
    return f;
}

MapBoard::Features MapBoard::TryFull(const MapPiece& piece, int column, int row) const {
    Features f = Measure(piece, column, row);  // its contacts: the board outside its rectangle is as it will be
    const int bh = piece.BlocksY();
    for (int i = 0; i < piece.BlocksX(); ++i) {
        const Column& old = m_columns[column + i];
        // Stacked means no gap below, so the old top run continues into the piece. With old height
        // 2 down to the floor and a piece 3 high at row 4, the height grows by 5, the holes by 2
        // and the run by 3; at row 2 the run adds nothing.
        const bool stacked = row == old.height;
        const int topRun = bh + (stacked ? old.topRun : 0);
        const bool onFloor = stacked ? old.onFloor : false;
        f.height += row + bh - old.height;
        f.holes += row - old.height;
        f.blocksAboveHoles += (onFloor ? 0 : topRun) - old.run;
    }
    for (int j = row; j < row + bh; ++j) f.lines += m_rowCount[j] + piece.BlocksX() == m_width ? 1 : 0;
    return f;
}

MapBoard::Features MapBoard::Measure(const MapPiece& piece, int column, int row) const {
    Features f;
    f.height = m_sumHeight;
    f.holes = m_sumHoles;
    f.blocksAboveHoles = m_sumRun;
    f.lines = m_lines;
    static constexpr int kSides[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};  // above, below, left, right
    for (const MapPiece::Block& b : piece.OccupiedBlocks()) {
        const int x = column + b.i, y = row + b.j;
        for (const auto& d : kSides) {
            // After Place the piece's own blocks are on the board too, so neighbours belonging to
            // it are excluded. A block touching two occupied neighbours counts twice.
            if (Occupied(x + d[0], y + d[1]) && !piece.Occupied(b.i + d[0], b.j + d[1])) ++f.contacts;
        }
        if (x == 0 || x == m_width - 1) ++f.walls;
        if (y == 0) ++f.floor;
    }
    return f;
}

// Drop picks ties by exact equality, so changing the order of these additions can change the
// rounding and with it which spots tie.
float MapBoard::Score(const Features& f) {
    float score = static_cast<float>(f.height) * -3.78f;
    score = score + static_cast<float>(f.holes) * -8.8f;
    score = score + static_cast<float>(f.blocksAboveHoles) * -0.59f;
    score = score + static_cast<float>(f.lines) * 8.2f;
    score = score + static_cast<float>(f.contacts) * 3.7f;
    score = score + static_cast<float>(f.walls) * 2.5f;
    score = score + static_cast<float>(f.floor) * 4.0f;
    return score;
}

void MapBoard::Write(const MapPiece* piece, int column, int row, int blocksX, int blocksY) {
    const int i0 = std::max(0, column), i1 = std::min(m_width, column + blocksX);
    const int j0 = std::max(0, row), j1 = std::min(m_height, row + blocksY);
    for (int i = i0; i < i1; ++i) {
        bool changed = false;
        for (int j = j0; j < j1; ++j) {
            const std::uint8_t now = piece && piece->Occupied(i - column, j - row) ? 1 : 0;
            std::uint8_t& block = m_blocks[Index(i, j)];
            if (block == now) continue;
            block = now;
            changed = true;
            int& count = m_rowCount[j];
            // The row leaves the line total before its count changes and joins it again
            // afterwards, so m_lines stays right in both directions.
            if (count == m_width) --m_lines;
            count += now ? 1 : -1;
            if (count == m_width) ++m_lines;
        }
        if (changed) Recount(i);
    }
}

// Scans from the top down: height first, then the top run, then the gaps beneath. Blocks 1,0,1,1,0
// from row 0 upwards give height 4, run 2 and 1 hole.
void MapBoard::Recount(int i) {
    Column c;
    int j = m_height - 1;
    while (j >= 0 && !m_blocks[Index(i, j)]) --j;
    c.height = j + 1;
    while (j >= 0 && m_blocks[Index(i, j)]) ++c.topRun, --j;
    c.onFloor = j < 0;
    c.run = c.onFloor ? 0 : c.topRun;  // a run down to row 0 stands on the floor, not on a hole
    for (; j >= 0; --j) c.holes += m_blocks[Index(i, j)] ? 0 : 1;
    SetColumn(i, c);
}

void MapBoard::SetColumn(int i, Column c) {
    Column& old = m_columns[i];
    m_sumHeight += c.height - old.height;
    m_sumHoles += c.holes - old.holes;
    m_sumRun += c.run - old.run;
    old = c;
}
