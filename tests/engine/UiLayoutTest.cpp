/*
 * Builds small trees of UI objects, has a grid or a table lay them out, and compares the
 * children's local positions with values worked out by hand. Positions are read in child order, so
 * a sorted layout shows as swapped coordinates, not as a reordered list. Local y grows upwards,
 * which is why later rows have negative y. Grid results are compared exactly, table results within
 * a small tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTable.h"

using engine::GameObject;
using engine::Transform;
using engine::UiGrid;
using engine::UiPivot;
using engine::UiTable;
using engine::Vector2;
using engine::Vector3;

namespace {

class UiLayoutTest : public enginetest::UiFixture {
protected:
    static void ExpectNear(const std::vector<Vector2>& got, const std::vector<Vector2>& want) {
        // On a size mismatch ASSERT_EQ leaves this helper, which keeps the loop from indexing past
        // the shorter list; the calling test goes on.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << i;
        }
    }
    std::vector<Vector2> Positions(const GameObject* parent) {
        std::vector<Vector2> out;
        for (GameObject* c : parent->Children()) out.push_back(Transform::Of(c)->LocalPosition().XY());
        return out;
    }
};

// The inactive third child keeps its starting {99, 99} and takes no cell, so the fourth child gets
// the third place. With three per line the fifth child is the fourth active one and wraps to {0,
// -20}. The centre pivot shifts a 2 x 2 block of 10 x 20 cells by half a cell: {0, 0} becomes {-5,
// 10}.
TEST_F(UiLayoutTest, GridPlacesActiveChildrenInCells) {
    struct Case {
        UiGrid::Arrangement arrangement;
        int perLine;
        UiPivot pivot;
        std::vector<Vector2> expected;  // five children, the third inactive
    };
    using A = UiGrid::Arrangement;
    const std::vector<Case> cases{
        {A::Horizontal, 0, UiPivot::TopLeft, {{0, 0}, {10, 0}, {99, 99}, {20, 0}, {30, 0}}},
        {A::Horizontal, 3, UiPivot::TopLeft, {{0, 0}, {10, 0}, {99, 99}, {20, 0}, {0, -20}}},
        {A::Vertical, 2, UiPivot::TopLeft, {{0, 0}, {0, -20}, {99, 99}, {10, 0}, {10, -20}}},
        {A::Horizontal, 2, UiPivot::Center, {{-5, 10}, {5, 10}, {99, 99}, {-5, -10}, {5, -10}}},
    };
    for (const Case& c : cases) {
        GameObject* grid = Make("Grid");
        auto* g = grid->AddComponent<UiGrid>();
        g->SetCellSize({10, 20});
        g->SetArrangement(c.arrangement);
        g->SetMaxPerLine(c.perLine);
        g->SetPivot(c.pivot);
        for (int i = 0; i < 5; ++i) Make("Cell", {99, 99}, grid)->SetActive(i != 2);
        g->Reposition();
        EXPECT_EQ(Positions(grid), c.expected) << static_cast<int>(c.arrangement) << " " << c.perLine;
        GameObject::DestroyImmediate(grid);
    }
}

TEST_F(UiLayoutTest, GridSortsByNameAndRepositionsLaterAtTheEndOfTheFrame) {
    GameObject* grid = Make("Grid");
    auto* g = grid->AddComponent<UiGrid>();
    g->SetCellSize({10, 10});
    g->SetSorting(engine::UiSorting::Alphabetic);
    Make("b", {}, grid);
    Make("a", {}, grid);
    g->RepositionLater();
    // Asking for a later reposition moves nothing yet; both children stay at the origin until the
    // frame runs.
    EXPECT_EQ(Positions(grid), (std::vector<Vector2>{{0, 0}, {0, 0}}));
    Frames(1);
    // "b" is still the first child but sorts second, so it gets x = 10.
    EXPECT_EQ(Positions(grid), (std::vector<Vector2>{{10, 0}, {0, 0}}));
}

TEST_F(UiLayoutTest, TableSizesRowsAndColumnsByContent) {
    GameObject* table = Make("Table");
    auto* t = table->AddComponent<UiTable>();
    t->SetColumns(2);
    t->SetPadding({1, 2});
    const std::vector<Vector2> sizes{{10, 10}, {30, 4}, {20, 6}, {5, 5}};
    // The children start at {50, 50}, so one that the table left alone would fail the comparison.
    for (const Vector2 s : sizes) Widget<engine::UiWidget>(Make("Row", {50, 50}, table), s);
    t->Reposition();
    // Column widths 20 and 30, row heights 10 and 6; centred widgets sit half their size in.
    ExpectNear(Positions(table), {{6, -7}, {22 + 1 + 15, -4}, {1 + 10, -14 - 2 - 3}, {22 + 1 + 2.5f, -14 - 2 - 2.5f}});
}

TEST_F(UiLayoutTest, TableStacksLabelsByTheirMeasuredHeight) {
    GameObject* table = Make("Table");
    auto* t = table->AddComponent<UiTable>();
    auto* a = Make("A", {}, table)->AddComponent<engine::UiLabel>();
    a->SetText("one");
    a->SetFontSize(40);
    auto* b = Make("B", {}, table)->AddComponent<engine::UiLabel>();
    b->SetText("two\nlines");
    b->SetFontSize(40);
    t->Reposition();
    // Position plus the upper bound gives the label's top edge, whatever its pivot.
    const float top = Transform::Of(b->Owner())->LocalPosition().y + b->LocalBounds().max.y;
    EXPECT_NEAR(top, -a->Height(), 0.01f) << "the second row starts where the first ends";
    EXPECT_GT(b->Height(), a->Height() * 1.5f);
}

}  // namespace
