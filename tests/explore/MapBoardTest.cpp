// The board figures that score a landing spot of a map piece: heights, holes, blocks above holes,
// complete lines and the piece's contacts; the landing row; the weighted score.
#include "explore/MapBoard.h"

#include <gtest/gtest.h>

#include "MapTestLayouts.h"
#include "engine/EngineFixture.h"

using maptest::Piece;

namespace {

class MapBoardTest : public enginetest::EngineFixture {
protected:
    // Occupies single blocks.
    void Fill(MapBoard& board, std::initializer_list<std::pair<int, int>> blocks) {
        for (const auto& [i, j] : blocks) board.Place(*one, i, j);
    }
    std::shared_ptr<const MapPiece> one = Piece({"#"});
};

}  // namespace

TEST_F(MapBoardTest, FiguresOfTheColumnsAndRows) {
    // Rows from the top:   . . #
    //                      # . .
    //                      . # .
    //                      # # #
    MapBoard board(3, 4);
    Fill(board, {{0, 0}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 3}});
    EXPECT_EQ(board.TotalHeight(), 3 + 2 + 4);
    EXPECT_EQ(board.TotalEmptySpace(), 1 + 0 + 2);
    // Column 1's run reaches the floor and adds nothing, between two columns whose runs end on holes.
    EXPECT_EQ(board.TotalEmptyBlock(), 1 + 0 + 1);
    EXPECT_EQ(board.CompleteLines(), 1) << "row 0 is occupied from wall to wall";

    board.Place(*Piece({"#", "."}), 2, 1);  // a piece whose lower block is empty clears what lay there
    EXPECT_TRUE(board.Occupied(2, 2));
    EXPECT_FALSE(board.Occupied(2, 1));
    Fill(board, {{2, 1}});
    EXPECT_EQ(board.CompleteLines(), 1);
    EXPECT_EQ(board.TotalEmptySpace(), 1 + 0 + 0);
    EXPECT_EQ(board.TotalEmptyBlock(), 1 + 0 + 0) << "column 2 now runs down to the floor";
}

TEST_F(MapBoardTest, ContactsOfAPieceAtItsSpot) {
    MapBoard board(4, 3);
    Fill(board, {{0, 0}, {1, 0}, {3, 0}, {3, 1}});
    // An L standing on (1, 0) and reaching over (2, 0): blocks (1, 1), (2, 1), (2, 2).
    const auto l = Piece({".#", "##"});
    board.Place(*l, 1, 1);
    const MapBoard::Features f = board.Measure(*l, 1, 1);
    // (1, 1): below (1, 0), left nothing at (0, 1); (2, 1): right (3, 1), below (2, 0) empty; (2, 2): none.
    EXPECT_EQ(f.contacts, 2);
    EXPECT_EQ(f.walls, 0);
    EXPECT_EQ(f.floor, 0);

    MapBoard narrow(1, 3);  // one block wide: every block stands at both walls and counts once
    const auto column = Piece({"#", "#"});
    narrow.Place(*column, 0, 0);
    const MapBoard::Features g = narrow.Measure(*column, 0, 0);
    EXPECT_EQ(g.walls, 2);
    EXPECT_EQ(g.floor, 1);
    EXPECT_EQ(g.contacts, 0) << "its own blocks are no contacts";
}

TEST_F(MapBoardTest, LandingRows) {
    MapBoard board(4, 4);
    Fill(board, {{0, 0}, {0, 1}, {2, 0}});
    const auto l = Piece({"#.", "##"});
    const auto hook = Piece({"##", ".#"});  // lowest row empty under its left block
    struct Case {
        const char* name;
        std::shared_ptr<const MapPiece> piece;
        int column;
        std::optional<int> row;
    } cases[] = {
        {"on the taller column", l, 0, 2},
        {"on the floor", l, 1, 1},  // (2, 0) holds the right block up
        {"hook's upper block on the taller column", hook, 0, 1},
        {"hook's empty block over an occupied one", hook, 2, 0},
        {"an occupied block past the right side", l, 3, std::nullopt},
        {"past the top", Piece({"#", "#", "#"}), 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(board.Landing(*c.piece, c.column), c.row) << c.name;
    MapBoard empty(3, 2);
    EXPECT_EQ(empty.Landing(*Piece({"#", "."}), 0), -1) << "an empty lowest row may hang below the floor";
}

TEST_F(MapBoardTest, ScoreWeights) {
    struct Case {
        MapBoard::Features f;
        float score;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 0}, -3.78f}, {{0, 1, 0, 0, 0, 0, 0}, -8.8f}, {{0, 0, 1, 0, 0, 0, 0}, -0.59f},
        {{0, 0, 0, 1, 0, 0, 0}, 8.2f},   {{0, 0, 0, 0, 1, 0, 0}, 3.7f},  {{0, 0, 0, 0, 0, 1, 0}, 2.5f},
        {{0, 0, 0, 0, 0, 0, 1}, 4.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(MapBoard::Score(c.f), c.score);
    const double exact = 9 * -3.78 + 3 * -8.8 + 2 * -0.59 + 1 * 8.2 + 5 * 3.7 + 2 * 2.5 + 3 * 4.0;
    EXPECT_NEAR(MapBoard::Score({9, 3, 2, 1, 5, 2, 3}), exact, 1e-4);
}
