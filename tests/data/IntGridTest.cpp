/*
 * Checks that a grid owns its values through copies and moves, fills short rows with 0, and throws
 * on a bad position or a wrong number of values.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/IntGrid.h"

TEST(IntGrid, CopiesAndMovesKeepTheValuesInlineOrOnTheHeap) {
    for (const IntGrid& original : {IntGrid{{1, 2}, {3}}, IntGrid{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}) {
        IntGrid copy = original;
        EXPECT_EQ(copy, original);
        copy.At(0, 0) = 99;
        EXPECT_EQ(original.At(0, 0), 1) << "a copy has values of its own";

        IntGrid moved = std::move(copy);
        EXPECT_EQ(moved.At(0, 0), 99);
        EXPECT_EQ(copy.Rows(), 0);  // NOLINT(bugprone-use-after-move): a moved-from grid is empty

        IntGrid assigned;
        assigned = moved;
        // A move onto itself must keep the values; a grid that emptied its source after taking
        // them would no longer equal moved.
        assigned = std::move(assigned);
        EXPECT_EQ(assigned, moved);
    }
}

TEST(IntGrid, RowsAndBounds) {
    const IntGrid grid{{7, 1}, {8}};
    std::vector<std::vector<std::int32_t>> rows;
    for (const auto row : grid) rows.emplace_back(row.begin(), row.end());
    EXPECT_EQ(rows, (std::vector<std::vector<std::int32_t>>{{7, 1}, {8, 0}}));
    EXPECT_THROW(grid.At(2, 0), std::out_of_range);
    EXPECT_THROW(grid.At(0, 2), std::out_of_range);
    EXPECT_THROW(IntGrid(2, 2, std::vector<std::int32_t>{1, 2, 3}), std::invalid_argument);
    // Without columns there are no values, yet the row count is kept.
    EXPECT_EQ(IntGrid(3, 0).Rows(), 3);
}
