#pragma once
// The blocks of a stage being generated: which are occupied, and the board features that score a
// landing spot of a map piece. Block (0, 0) is the lower left one; blocks outside the stage are
// never occupied. Per column it keeps the height, the holes and the run of blocks above a hole,
// and per row the occupied count, so that trying a spot costs only the piece's own columns.
#include <cstdint>
#include <optional>
#include <vector>

#include "explore/MapPiece.h"

class MapBoard {
public:
    // The board figures that score a spot, in the order the score sums them.
    struct Features {
        int height = 0;            // per column the row of its highest occupied block + 1, summed
        int holes = 0;             // empty blocks below each column's highest occupied one
        int blocksAboveHoles = 0;  // per column the occupied run from its top down onto a hole
        int lines = 0;             // rows occupied from the left side to the right
        int contacts = 0;          // the piece's blocks against occupied blocks outside it
        int walls = 0;             // the piece's blocks in the leftmost or the rightmost column
        int floor = 0;             // the piece's blocks in row 0
    };

    MapBoard(int widthBlocks, int heightBlocks);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Occupied(int i, int j) const;

    // The row at which the piece comes to rest when dropped down the column from above the stage
    // (the row of its block row 0), or nothing when an occupied block would stand outside the
    // stage at the side or above its top there.
    std::optional<int> Landing(const MapPiece& piece, int column) const;
    // Sets the piece's rectangle of blocks at (column, row): its occupied blocks occupy the stage,
    // its others leave the stage's blocks there empty.
    void Place(const MapPiece& piece, int column, int row);
    // The features with the piece set at the spot; the rectangle is left empty afterwards, as a
    // piece set and taken out again leaves it.
    Features Try(const MapPiece& piece, int column, int row);

    // The board's own figures as it stands.
    int TotalHeight() const { return m_sumHeight; }
    int TotalEmptySpace() const { return m_sumHoles; }
    int TotalEmptyBlock() const { return m_sumRun; }
    int CompleteLines() const { return m_lines; }
    // The features of the piece standing at the spot on the board as it is.
    Features Measure(const MapPiece& piece, int column, int row) const;

    // The weighted sum in single precision, added up in the order of Features.
    static float Score(const Features& f);

private:
    struct Column {
        int height = 0, holes = 0, run = 0;
        int topRun = 0;      // the occupied run from the top down, wherever it ends
        bool onFloor = true;  // that run reaches row 0 (an empty column counts as on the floor)
    };
    // A piece with every block occupied rests above each of its columns: its figures follow from
    // the columns and rows without writing the board.
    Features TryFull(const MapPiece& piece, int column, int row) const;
    std::size_t Index(int i, int j) const { return static_cast<std::size_t>(i) * m_height + j; }
    // Writes the rectangle (the piece's blocks, or empty ones without a piece) and brings the
    // column and row figures up to date.
    void Write(const MapPiece* piece, int column, int row, int blocksX, int blocksY);
    void Recount(int i);
    void SetColumn(int i, Column c);

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_blocks;  // column-major
    std::vector<Column> m_columns;
    std::vector<int> m_rowCount;
    int m_sumHeight = 0;
    int m_sumHoles = 0;
    int m_sumRun = 0;
    int m_lines = 0;
    // Figures saved by Try to restore a spot that was empty.
    std::vector<Column> m_savedColumns;
    std::vector<int> m_savedRows;
};
