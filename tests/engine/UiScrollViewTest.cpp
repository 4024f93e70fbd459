/*
 * Drives a clipped, vertically scrolling view with set amounts, finger drags, springs and
 * centring, and checks where its content ends up. Build makes the view and its rows; a test then
 * moves the view through the scroll component or through pointer events, and lets frames pass
 * where motion takes time. Scrolling moves the view object itself up while its clip region shifts
 * down by as much in local units, so Y() and ShownTop() add up to 250 as long as the region stays
 * put on the screen.
 */
#include "engine/ui/UiScrollView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiPanel.h"

using engine::GameObject;
using engine::Transform;
using engine::UiPanel;
using engine::UiScrollView;
using engine::Vector2;

namespace {

// A vertical scroll view with a 400 x 500 region centred on the screen and rows of 100 whose
// first one starts at the region's top.
class UiScrollViewTest : public enginetest::UiFixture {
protected:
    // Row i is centred at 200 - 100 * i, so its top is at 250 - 100 * i. Ten rows are 1000 high in
    // a region of 500, which leaves a travel of 500: Y() rests between 0 and 500. The panel's clip
    // region is set before the scroll component is added.
    void Build(int rows) {
        view = Make("Scroll View");
        auto* panel = view->AddComponent<UiPanel>();
        panel->SetClipping(true);
        panel->SetClipSize({400, 500});
        scroll = view->AddComponent<UiScrollView>();
        for (int i = 0; i < rows; ++i) Widget<engine::UiWidget>(Make("Row", {0, 200.0f - 100 * i}, view), {400, 100});
    }
    float Y() const { return Transform::Of(view)->LocalPosition().y; }
    // The region's top edge in content units: where the view shows the content from.
    float ShownTop() const { return view->GetComponent<UiPanel>()->ClipBounds().max.y; }

    GameObject* view = nullptr;
    UiScrollView* scroll = nullptr;
};

TEST_F(UiScrollViewTest, DragAmountPlacesTheRegionAndIsClamped) {
    Build(10);  // content from 250 down to -750
    struct Case {
        float amount;
        float y;
    };
    // An amount is a share of the travel of 500: 0.5 gives 250. 7 and -3 lie outside 0 to 1 and
    // land on the nearest end, 500 and 0.
    for (const Case c : {Case{0, 0}, Case{1, 500}, Case{0.5f, 250}, Case{7, 500}, Case{-3, 0}}) {
        scroll->SetDragAmount(0, c.amount);
        EXPECT_NEAR(Y(), c.y, 1e-3) << c.amount;
        EXPECT_NEAR(ShownTop(), 250 - c.y, 1e-3) << "the region stays on the screen";
    }
    scroll->SetDragAmount(0, 1);
    scroll->ResetPosition();
    EXPECT_NEAR(Y(), 0, 1e-3);
}

// Screen y grows downwards, so a finger moving up lowers y and raises Y(). The first drag ends at
// 300, inside the range, and glides; the second starts at the top edge and pulls beyond it.
TEST_F(UiScrollViewTest, DragFollowsTheFingerAndSpringsBackPastTheEdges) {
    Build(10);
    const Vector2 start = Screen(0, 0);
    Pointer({Down(start)});
    for (int i = 1; i <= 10; ++i) Pointer({Move({start.x, start.y - 30.0f * i})});  // finger up 300
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_NEAR(Y(), 300, 1e-2) << "the move that passes the drag threshold counts too";
    Pointer({Up({start.x, start.y - 300})});
    EXPECT_FALSE(scroll->IsDragging());
    Frames(120);
    EXPECT_GT(Y(), 300) << "it glides on";
    EXPECT_LE(Y(), 500 + 1e-3) << "and stops at the bottom edge";

    scroll->ResetPosition();
    Pointer({Down(start)});
    for (int i = 1; i <= 8; ++i) Pointer({Move({start.x, start.y + 25.0f * i})});  // pull down past the top
    EXPECT_LT(Y(), 0);
    // The finger went 8 * 25 = 200 down, so content following at full speed would stand near -200.
    EXPECT_GT(Y(), -175) << "past the edge the content follows at half speed";
    Pointer({Up({start.x, start.y + 200})});
    Frames(120);
    EXPECT_NEAR(Y(), 0, 1e-3) << "springs back to the top";
}

// Three rows leave no travel, so the full amount, and a drag of 200 followed by two seconds of
// frames, both end at 0.
TEST_F(UiScrollViewTest, ContentThatFitsRestsAtTheTop) {
    Build(3);  // 300 high in a 500 region
    scroll->SetDragAmount(0, 1);
    EXPECT_NEAR(Y(), 0, 1e-3);
    const Vector2 start = Screen(0, 0);
    Pointer({Down(start)});
    for (int i = 1; i <= 5; ++i) Pointer({Move({start.x, start.y - 40.0f * i})});
    Pointer({Up({start.x, start.y - 200})});
    Frames(120);
    EXPECT_NEAR(Y(), 0, 1e-3);
}

TEST_F(UiScrollViewTest, CenterOnBringsAChildToTheMiddle) {
    Build(10);
    GameObject* seventh = view->Child(6);
    // Child 6 sits at 200 - 600 = -400, so the view has to stand at 400 to centre it. That is
    // inside the travel of 500, and no edge gets in the way. 960 is the middle of a screen 1920
    // high.
    scroll->CenterOn(seventh, true);
    const Vector2 at = engine::UiRoot::WorldToScreen(Transform::Of(seventh)->Position());
    EXPECT_NEAR(at.y, 960, 1e-2);
    scroll->SetDragAmount(0, 0);
    scroll->CenterOn(seventh);  // springs there
    Frames(90);
    EXPECT_NEAR(engine::UiRoot::WorldToScreen(Transform::Of(seventh)->Position()).y, 960, 1);
}

TEST_F(UiScrollViewTest, SpringToClosesTheDistanceByItsStrengthAndTheRegionFollows) {
    Build(10);
    scroll->SpringTo({0, 300, 0}, 10);
    Frames(6);  // a tenth of a second: 1 - e^-1 of the way
    // Strength 10 over 0.1 seconds gives an exponent of 1, so Y() should be near 300 * 0.632 =
    // 190.
    EXPECT_NEAR(Y(), 300 * (1 - std::exp(-1.0f)), 3);
    EXPECT_NEAR(ShownTop(), 250 - Y(), 1e-3) << "the region stays on the screen";
    Frames(90);
    EXPECT_NEAR(Y(), 300, 1e-3);
    scroll->SpringTo({0, 2000, 0}, 10);
    Frames(240);
    EXPECT_NEAR(Y(), 500, 1) << "past the content's end the edge's spring brings it back";
}

TEST_F(UiScrollViewTest, ClippedWidgetsCatchNoTouchesAndADragCancelsTheClick) {
    Build(10);
    GameObject* row = view->Child(0);
    int clicks = 0;
    row->AddComponent<engine::UiButton>()->SetOnClick([&] { ++clicks; });
    EXPECT_EQ(engine::UiRoot::Raycast(Screen(0, 200)), row);
    EXPECT_EQ(engine::UiRoot::Raycast(Screen(0, 600)), nullptr) << "outside the region";
    EXPECT_EQ(engine::UiRoot::Raycast(Screen(0, -200)), view) << "the region catches touches behind its rows";

    Pointer({Down(Screen(0, 200))});
    // A move of 30 keeps the finger within the row's span of 150 to 250, so the lost click comes
    // from the drag and not from leaving the button.
    Pointer({Move(Screen(0, 230))});
    Pointer({Up(Screen(0, 230))});
    EXPECT_EQ(clicks, 0);
    Frames(60);
    scroll->ResetPosition();  // the drag flung the rows up
    Tap(Screen(0, 200));
    EXPECT_EQ(clicks, 1);

    // At the end of the travel the first row's centre is at 200 + 500 = 700, and the sixth row
    // stands where it was.
    scroll->SetDragAmount(0, 1);  // the first row is now above the region
    EXPECT_NE(engine::UiRoot::Raycast(Screen(0, 200)), row);
}

}  // namespace
