/*
 * Drives a scrolling list of 100 records that shows them through a few reused cells. The fixture
 * builds a clipped scroll view with the list inside it; tests move the scroll or change the
 * records, run frames where the list needs them, and compare cells with data. Each record carries
 * its own index, which the list assigns, and a fixed id, so a test can tell a renumbered record
 * from a replaced one. A global counter tells how often cells were redrawn.
 */
#include "engine/ui/UiRecycledList.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "UiFixture.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiScrollView.h"

using engine::GameObject;
using engine::Transform;
using engine::UiCell;
using engine::UiCellData;
using engine::UiRecycledList;

namespace {

struct Row : UiCellData {
    explicit Row(int id_) : id(id_) {}
    int Index() const override { return m_iIndex; }
    void SetIndex(int index) override { m_iIndex = index; }
    // Stays -1 until the list gives the record its place.
    int m_iIndex = -1;
    int id;
};

// Shared by all cells, since the list makes its own from the template; SetUp resets it, so tests
// do not see each other's counts.
int g_updates = 0;

class RowCell : public engine::Cloneable<RowCell, UiCell> {
public:
    void UpdateData(const std::shared_ptr<UiCellData>& data) override {
        ++g_updates;
        // A cell without a record shows -1, which is no valid id here.
        shownId = data ? static_cast<const Row&>(*data).id : -1;
    }
    int shownId = -1;
};

class UiRecycledListTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        g_updates = 0;
        cell = GameObject::CreateTemplate("CitizenRow");
        cell->AddComponent<engine::UiWidget>()->SetSize({400, 100});
        cell->AddComponent<RowCell>();
        view = Make("Scroll View");
        auto* panel = view->AddComponent<engine::UiPanel>();
        panel->SetClipping(true);
        panel->SetClipSize({400, 500});
        scroll = view->AddComponent<engine::UiScrollView>();
        // The clip region is 400 x 500 around the view's origin, so {-200, 250} is its top left
        // corner and row 0 starts at the top edge.
        list = Make("List", {-200, 250}, view)->AddComponent<UiRecycledList>();
        list->SetCellSize({400, 100});
        // The list gets a plain pointer; the fixture's member keeps ownership of the template.
        list->SetCellTemplate(cell.get());
        for (int i = 0; i < 100; ++i) list->AddData(std::make_shared<Row>(i));
    }
    // Every shown cell sits in its record's slot and shows that record.
    void ExpectCellsMatchData() {
        for (UiCell* c : list->Cells()) {
            // Expects each listed cell to hold a record; a null one would be dereferenced here.
            const auto& row = static_cast<const Row&>(*c->Data());
            EXPECT_EQ(static_cast<RowCell*>(c)->shownId, row.id);
            EXPECT_EQ(list->Data()[static_cast<std::size_t>(row.Index())].get(), &row);
            // The cell's centre lies half a row below the slot's top: index 3 gives -(3 + 0.5) *
            // 100 = -350.
            EXPECT_NEAR(Transform::Of(c->Owner())->LocalPosition().y, -(row.Index() + 0.5f) * 100, 1e-3);
        }
    }
    std::set<int> ShownIndices() {
        std::set<int> out;
        for (UiCell* c : list->Cells()) out.insert(c->Data()->Index());
        return out;
    }

    GameObject::TemplatePtr cell;
    GameObject* view = nullptr;
    engine::UiScrollView* scroll = nullptr;
    UiRecycledList* list = nullptr;
};

TEST_F(UiRecycledListTest, ShowsOnlyTheRowsInViewWithAFewCells) {
    Frames(1);
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->Owner()->ChildCount(), 5u);
    ExpectCellsMatchData();

    scroll->SetDragAmount(0, 0.5f);  // content 10000 high, region 500: 4750 down
    Frames(1);
    // The region spans 4750 to 5250, which cuts through rows 47 and 52, so six rows are in view
    // and not five.
    EXPECT_EQ(ShownIndices(), (std::set<int>{47, 48, 49, 50, 51, 52}));
    EXPECT_EQ(list->Owner()->ChildCount(), 6u) << "cells are reused, not made per record";
    ExpectCellsMatchData();

    scroll->SetDragAmount(0, 1);
    Frames(1);
    EXPECT_EQ(ShownIndices(), (std::set<int>{95, 96, 97, 98, 99}));
    // Scrolling moves the view itself: 10000 of content less the 500 in view leaves 9500.
    EXPECT_NEAR(Transform::Of(view)->LocalPosition().y, 9500, 1e-2) << "the scroll range covers every record";
    ExpectCellsMatchData();
}

TEST_F(UiRecycledListTest, RemovingARecordRenumbersAndRedrawsTheRest) {
    scroll->SetDragAmount(0, 0.5f);
    Frames(1);
    // A copy of the shared pointer, so the record outlives its removal and its address can still
    // be used for the second RemoveData and for CellOf.
    const auto victim = list->Data()[48];
    EXPECT_TRUE(list->RemoveData(victim.get()));
    EXPECT_FALSE(list->RemoveData(victim.get()));
    EXPECT_EQ(list->Count(), 99);
    for (int i = 0; i < list->Count(); ++i) EXPECT_EQ(list->Data()[static_cast<std::size_t>(i)]->Index(), i);
    EXPECT_EQ(static_cast<const Row&>(*list->Data()[48]).id, 49);
    EXPECT_EQ(list->CellOf(victim.get()), nullptr);
    // No frame runs since the removal, so the list must have put its cells right within RemoveData
    // itself.
    ExpectCellsMatchData();

    // With 99 records left the last index is 98, so 99 is refused.
    EXPECT_FALSE(list->RemoveAt(99));
    EXPECT_TRUE(list->RemoveAt(0));
    EXPECT_EQ(static_cast<const Row&>(*list->Data()[0]).id, 1);
}

TEST_F(UiRecycledListTest, RefreshAllRedrawsEveryShownCellAndClearHidesThem) {
    Frames(1);
    const int before = g_updates;
    Frames(3);
    EXPECT_EQ(g_updates, before) << "nothing is redrawn while nothing changes";
    list->RefreshAll();
    // The five rows in view are redrawn within the call, once each, without waiting for a frame.
    EXPECT_EQ(g_updates, before + 5);

    const auto cells = list->Cells();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // Both searches must run over the same container, because their iterators are compared to
        // tell which cell comes first.
        const auto& kids = list->Owner()->Children();
        EXPECT_LT(std::find(kids.begin(), kids.end(), cells[i - 1]->Owner()), std::find(kids.begin(), kids.end(), cells[i]->Owner()))
            << "cells come in child order";
    }

    list->ClearData(true);
    EXPECT_TRUE(list->Cells().empty());
    EXPECT_EQ(list->Count(), 0);
    list->AddData(std::make_shared<Row>(7));
    Frames(1);
    ASSERT_EQ(list->Cells().size(), 1u);
    EXPECT_EQ(static_cast<RowCell*>(list->Cells()[0])->shownId, 7);
}

TEST_F(UiRecycledListTest, ACellThatChangesTheListWhileDrawnIsSafe) {
    struct Remover : engine::Cloneable<Remover, UiCell> {
        void UpdateData(const std::shared_ptr<UiCellData>& data) override {
            auto* l = Owner()->Parent()->GetComponent<UiRecycledList>();
            // Removes the record from inside the draw call the list is making for it. Afterwards
            // no record has id 2, so this happens once.
            if (data && static_cast<const Row&>(*data).id == 2) l->RemoveData(data.get());
        }
    };
    auto other = GameObject::CreateTemplate("Bad");
    other->AddComponent<engine::UiWidget>();
    other->AddComponent<Remover>();
    list->SetCellTemplate(other.get());
    list->RefreshAll();
    Frames(2);
    EXPECT_EQ(list->Count(), 99);
    // The indices close up again while the ids now run 0, 1, 3, 4, 5.
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3, 4}));
    for (UiCell* c : list->Cells()) EXPECT_NE(static_cast<const Row&>(*c->Data()).id, 2);
}

}  // namespace
