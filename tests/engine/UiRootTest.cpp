/*
 * Covers the UI root and the widgets that react to it: coordinate mapping, hit testing, alpha, and
 * pointer and keyboard input to buttons, toggles and text fields. Tests place widgets around the
 * centre of a 1080 x 1920 screen and use Screen to turn such positions into pointer coordinates.
 * Input goes in through Pointer and Tap; the root finds the widget under the point, and the press
 * or click ends up at a component on it or on an object around it. Presses are kept per touch, so
 * several widgets can be held at once. Effects that take time need some frames before they are
 * checked.
 */
#include "engine/ui/UiRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiPointerTarget.h"
#include "engine/ui/UiProgressBar.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiToggle.h"

using engine::GameObject;
using engine::Transform;
using engine::UiButton;
using engine::UiRoot;
using engine::UiWidget;
using engine::Vector2;
using engine::Vector3;

namespace {

class UiRootTest : public enginetest::UiFixture {};

// The screen's 1920 pixels of height map to two world units, so one unit is 960 pixels and the
// centre is the origin. World and viewport y run upwards while screen y runs down: screen (270,
// 480) is 270 / 1080 = 0.25 across and 1 - 480 / 1920 = 0.75 up.
TEST_F(UiRootTest, CameraMapsTheScreenToTwoUnitsOfHeight) {
    EXPECT_EQ(UiRoot::ScreenToWorld({540, 960}), (Vector3{0, 0, 0}));
    EXPECT_EQ(UiRoot::ScreenToWorld({540, 0}), (Vector3{0, 1, 0}));
    EXPECT_EQ(UiRoot::WorldToScreen({-540.0f / 960, -1, 0}), (Vector2{0, 1920}));
    EXPECT_EQ(UiRoot::ScreenToViewport({270, 480}), (Vector2{0.25f, 0.75f}));
    GameObject* o = Make("Box", {100, 50});
    auto* w = Widget<UiWidget>(o, {40, 20});
    const engine::Rect r = w->ScreenRect();
    // The rectangle starts at the top left corner: 540 + 100 - 20 = 620 across and 960 - 50 - 10 =
    // 900 down.
    EXPECT_NEAR(r.x, 540 + 100 - 20, 1e-3);
    EXPECT_NEAR(r.y, 960 - 50 - 10, 1e-3);
    EXPECT_NEAR(r.w, 40, 1e-3);
    EXPECT_NEAR(r.h, 20, 1e-3);
    // The scale of the object counts in the screen size, 40 * 2 = 80.
    Transform::Of(o)->SetLocalScale(2);
    EXPECT_NEAR(w->ScreenRect().w, 80, 1e-3);
}

TEST_F(UiRootTest, RaycastFindsTheTopmostTouchableVisibleWidget) {
    GameObject* dialog = Make("Dialog");
    dialog->AddComponent<engine::UiPanel>()->SetDepth(10);
    GameObject* back = Make("Back");
    GameObject* front = Make("Front", {}, dialog);
    GameObject* deep = Make("Deep");
    Widget<UiWidget>(back, {200, 200}, 100)->SetTouchable(true);
    Widget<UiWidget>(front, {100, 100}, 0)->SetTouchable(true);
    auto* label = Widget<UiWidget>(deep, {300, 300}, 500);  // not touchable
    EXPECT_EQ(UiRoot::Raycast(Screen(0, 0)), front) << "the panel's depth comes before the widget's";
    // 80 from the centre is outside the front widget, which reaches 50, but inside the back one,
    // which reaches 100.
    EXPECT_EQ(UiRoot::Raycast(Screen(80, 0)), back);
    // Only the largest widget, reaching 150, covers this point, and it is not touchable yet.
    EXPECT_EQ(UiRoot::Raycast(Screen(140, 0)), nullptr);
    EXPECT_TRUE(UiRoot::IsOverUi(Screen(80, 0)));
    EXPECT_FALSE(UiRoot::IsOverUi(Screen(140, 0)));

    dialog->GetComponent<engine::UiPanel>()->SetAlpha(0);
    EXPECT_EQ(UiRoot::Raycast(Screen(0, 0)), back) << "a faded-out dialog catches nothing";
    dialog->GetComponent<engine::UiPanel>()->SetAlpha(1);
    dialog->SetActive(false);
    EXPECT_EQ(UiRoot::Raycast(Screen(0, 0)), back);
    label->SetTouchable(true);
    // Now that it is touchable, its depth of 500 beats the back widget's 100; the dialog is still
    // inactive.
    EXPECT_EQ(UiRoot::Raycast(Screen(0, 0)), deep);
    root->SetActive(false);
    EXPECT_EQ(UiRoot::Raycast(Screen(0, 0)), nullptr);
}

// The hit test as the widgets themselves see it: the topmost visible touchable widget (by panel
// depth, depth, tree order) whose own test holds the point.
GameObject* ReferenceHit(const GameObject* root, Vector2 at) {
    struct Candidate {
        UiWidget* widget;
        int panelDepth, depth;
    };
    std::vector<Candidate> all;
    // The widgets are gathered in tree order, which the sort below relies on for ties.
    for (UiWidget* w : root->GetComponentsInChildren<UiWidget>()) {
        if (!w->Visible() || !w->Touchable()) continue;
        // The nearest panel above the widget counts; a widget without one is treated as panel
        // depth 0.
        const auto* panel = w->Owner()->GetComponentInParent<engine::UiPanel>();
        all.push_back({w, panel ? panel->Depth() : 0, w->Depth()});
    }
    // The sort has to be stable: with equal panel depth and equal depth, the widget later in the
    // tree must stay later and so end up on top.
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
        return a.panelDepth != b.panelDepth ? a.panelDepth < b.panelDepth : a.depth < b.depth;
    });
    // Walks from the topmost down, so the first widget that holds the point is the answer.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->widget->ContainsScreenPoint(at)) return it->widget->Owner();
    }
    return nullptr;
}

TEST_F(UiRootTest, RaycastAgreesWithEachWidgetsOwnTest) {
    // Two overlapping panels, one clipping inside another, turned, scaled and faded parts.
    GameObject* low = Make("Low", {-100, 0});
    low->AddComponent<engine::UiPanel>()->SetDepth(1);
    GameObject* high = Make("High", {100, 50});
    auto* clip = high->AddComponent<engine::UiPanel>();
    clip->SetDepth(2);
    clip->SetClipping(true);
    clip->SetClipSize({300, 260});
    GameObject* inner = Make("Inner", {40, -30}, high);
    auto* innerClip = inner->AddComponent<engine::UiPanel>();
    // Has the same depth as the panel around it, so between the widgets of the two their own depth
    // and the tree order decide.
    innerClip->SetDepth(2);
    innerClip->SetClipping(true);
    innerClip->SetClipSize({200, 400});
    Transform::Of(inner)->SetLocalRotation(30);
    Transform::Of(inner)->SetLocalScale(1.5f);
    int n = 0;
    for (GameObject* parent : {low, high, inner}) {
        for (int i = 0; i < 4; ++i) {
            GameObject* o = Make(("W" + std::to_string(n++)).c_str(), {i * 60.0f - 90, i * 40.0f - 60}, parent);
            // The depths come out as 0, 1, 2, 0, so the first and last widget of each parent tie
            // and tree order has to settle it.
            auto* w = Widget<UiWidget>(o, {120.0f + i * 10, 90}, (i * 7) % 3);
            // The fourth widget can be touched under the low panel but not under the other two.
            w->SetTouchable(i != 3 || parent == low);
            // Uses pivot values 0, 2, 4 and 6, so that the widgets do not all extend the same way
            // from their positions.
            w->SetPivot(static_cast<engine::UiPivot>(i * 2));
        }
    }
    // Names count on through the parents: W0 to W3 are in the low panel, W4 to W7 in the high one.
    // One widget is disabled and one object inactive, and both must drop out of the hit test.
    low->FindChild("W1")->GetComponent<UiWidget>()->SetEnabled(false);
    high->FindChild("W5")->SetActive(false);
    GameObject* faded = Make("Faded", {0, -200}, low);
    Widget<UiWidget>(faded, {50, 50})->SetAlpha(0);  // hides the widget below it too
    Widget<UiWidget>(Make("UnderFaded", {}, faded), {400, 100})->SetTouchable(true);

    int hits = 0;
    // Samples 32 rows of 41 points around the centre; the odd steps keep the points from lining up
    // with widget edges.
    for (float y = 600; y <= 1320; y += 23) {
        for (float x = 200; x <= 880; x += 17) {
            GameObject* expected = ReferenceHit(root, {x, y});
            // Stops at the first disagreement, as one cause would otherwise fail at many points.
            ASSERT_EQ(UiRoot::Raycast({x, y}), expected) << x << "," << y;
            // Guards against a hollow pass in which both tests find nothing anywhere.
            hits += expected != nullptr;
        }
    }
    EXPECT_GT(hits, 200) << "the grid crosses many widgets";
}

TEST_F(UiRootTest, AlphaMultipliesDownTheTree) {
    GameObject* panel = Make("Panel");
    panel->AddComponent<engine::UiPanel>()->SetAlpha(0.5f);
    GameObject* frame = Make("Frame", {}, panel);
    Widget<UiWidget>(frame, {10, 10})->SetAlpha(0.5f);
    auto* icon = Widget<UiWidget>(Make("Icon", {}, frame), {10, 10});
    icon->SetAlpha(0.8f);
    // The panel, the frame and the icon multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(icon->FinalAlpha(), 0.2f, 1e-6);
    engine::Tweens::Fade(panel->GetComponent<engine::UiPanel>(), 0, 0.5f);
    // Enough frames to run the half-second fade to its end; the panel's 0 then makes the whole
    // product 0.
    Frames(31);
    EXPECT_FLOAT_EQ(icon->FinalAlpha(), 0);
    EXPECT_FALSE(icon->Visible());
}

TEST_F(UiRootTest, ButtonClicksOnReleaseOverItAndShowsThePress) {
    GameObject* o = Make("OkBtn", {0, -100});
    auto* sprite = Widget<engine::UiSprite>(o, {200, 80});
    sprite->SetSpriteName("lobby_btn_green");
    auto* button = o->AddComponent<UiButton>();
    std::vector<std::string> clicks;
    button->SetOnClick([&] { clicks.push_back("ok"); });
    // Nothing here made the sprite touchable by hand; adding the button did.
    EXPECT_TRUE(sprite->Touchable());

    Pointer({Down(Screen(0, -100))});
    EXPECT_TRUE(button->IsPressed());
    // Scale and tint are eased in, so they are checked after some frames and not right after the
    // press.
    Frames(10);
    EXPECT_NEAR(Transform::Of(o)->LocalScale().x, button->PressScale(), 1e-4);
    EXPECT_LT(sprite->GetColor().r, 1) << "tinted while pressed";
    // The release is 5 away from the press but still on the button, which reaches 100 to each
    // side, so it counts as a click.
    Pointer({Up(Screen(5, -100))});
    Frames(10);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
    EXPECT_NEAR(Transform::Of(o)->LocalScale().x, 1, 1e-4);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1);

    Pointer({Down(Screen(0, -100))});
    Pointer({Up(Screen(0, 300))});  // let go elsewhere
    EXPECT_EQ(clicks.size(), 1u);

    button->SetPressScaling(false);
    Pointer({Down(Screen(0, -100))});
    Frames(10);
    // With press scaling off the size stays as it is, though the release below still clicks.
    EXPECT_FLOAT_EQ(Transform::Of(o)->LocalScale().x, 1);
    Pointer({Up(Screen(0, -100))});
    EXPECT_EQ(clicks.size(), 2u);

    button->SetDefaultColor({1, 0, 0, 1});
    EXPECT_EQ(sprite->GetColor(), (engine::ColorF{1, 0, 0, 1}));
    button->SetNormalSprite("lobby_btn_red");
    EXPECT_EQ(sprite->SpriteName(), "lobby_btn_red");
    button->SetEnabled(false);
    Tap(Screen(0, -100));
    EXPECT_EQ(clicks.size(), 2u) << "a disabled button takes no clicks";
}

// A held pad that follows its own touch, as a joystick does.
class Pad : public engine::Cloneable<Pad>, public engine::UiPointerTarget {
public:
    void OnPointerPress(bool pressed) override { held = pressed; }
    bool held = false;
};

TEST_F(UiRootTest, TwoTouchesPressTwoWidgetsAtOnce) {
    GameObject* pad = Make("Pad", {-300, -600});
    Widget<UiWidget>(pad, {300, 300})->SetTouchable(true);
    auto* stick = pad->AddComponent<Pad>();
    GameObject* skill = Make("SkillBtn", {300, -600});
    Widget<UiWidget>(skill, {150, 150});
    auto* button = skill->AddComponent<UiButton>();
    int clicks = 0;
    button->SetOnClick([&] { ++clicks; });

    // Both pressed in the same frame: each widget gets its press.
    Pointer({Down(Screen(-300, -600), 1), Down(Screen(300, -600), 2)});
    EXPECT_TRUE(stick->held);
    EXPECT_TRUE(button->IsPressed());
    // Both events arrive in one frame. The move of 50 keeps the finger on the pad, which reaches
    // 150 from its centre.
    Pointer({Up(Screen(300, -600), 2), Move(Screen(-250, -600), 1)});
    EXPECT_EQ(clicks, 1) << "the button clicks while the pad is held";
    EXPECT_TRUE(stick->held);
    EXPECT_EQ(UiRoot::PressPosition(pad), Screen(-250, -600)) << "the pad sees its own touch";
    // The button's touch has ended, so there is no position to report for it.
    EXPECT_FALSE(UiRoot::PressPosition(skill).has_value());

    // Taps of other fingers, and of the mouse, go on reaching the button.
    Pointer({Down(Screen(300, -600), 3)});
    Pointer({Up(Screen(300, -600), 3)});
    Tap(Screen(300, -600));
    // One click from finger 2, one from finger 3 and one from the tap.
    EXPECT_EQ(clicks, 3);
    // The pad is still held by finger 1, and the later touches have not taken its place.
    EXPECT_EQ(UiRoot::PressedObject(), pad);
    Pointer({Up(Screen(-250, -600), 1)});
    EXPECT_FALSE(stick->held);
    EXPECT_EQ(UiRoot::PressedObject(), nullptr);
}

TEST_F(UiRootTest, ClickGoesToTheButtonAroundATouchableChild) {
    GameObject* o = Make("Btn");
    Widget<UiWidget>(o, {100, 100});
    int clicks = 0;
    o->AddComponent<UiButton>()->SetOnClick([&] { ++clicks; });
    // The icon lies above the button's widget and catches the hit, but has no click handling of
    // its own, so the click passes up to its parent.
    Widget<engine::UiSprite>(Make("Icon", {}, o), {50, 50}, 1)->SetTouchable(true);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiRootTest, AThrowingClickHandlerIsReportedAndTheFrameGoesOn) {
    GameObject* o = Make("Btn");
    Widget<UiWidget>(o, {100, 100});
    int after = 0;
    auto* b = o->AddComponent<UiButton>();
    // The handler that throws is registered first, so the second one runs only if the exception is
    // caught for each handler separately.
    b->SetOnClick([] { throw std::runtime_error("handler"); });
    b->AddOnClick([&] { ++after; });
    Tap(Screen(0, 0));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Count(engine::LogType::Exception), 1);
}

TEST_F(UiRootTest, TogglesOfAGroupKeepOneOn) {
    std::vector<engine::UiToggle*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* o = Make("Tab", {i * 200.0f - 200, 0});
        Widget<UiWidget>(o, {150, 80});
        // The child is made before the toggle is added, so it is there when the toggle needs it.
        Make("Checkmark", {}, o);
        auto* t = o->AddComponent<engine::UiToggle>();
        t->SetGroup(4);
        // The index is captured by value, since the loop variable is gone by the time the handler
        // runs.
        t->SetOnChange([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    tabs[0]->SetValue(true);
    EXPECT_TRUE(tabs[0]->Checkmark()->ActiveSelf());
    EXPECT_FALSE(tabs[1]->Checkmark()->ActiveSelf());
    // The middle tab sits at x = 0, so this taps the second toggle.
    Tap(Screen(0, 0));
    EXPECT_TRUE(tabs[1]->Value());
    EXPECT_FALSE(tabs[0]->Value());
    EXPECT_EQ(engine::UiToggle::GetActiveToggle(4), tabs[1]);
    Tap(Screen(0, 0));
    EXPECT_TRUE(tabs[1]->Value()) << "the one that is on stays on";
    // The old toggle reports off before the new one reports on, and the repeated tap reports
    // nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));

    auto* single = Make("Sound")->AddComponent<engine::UiToggle>();
    // Called directly and without a group: the first click switches it on and the second off
    // again.
    single->OnPointerClick();
    single->OnPointerClick();
    EXPECT_FALSE(single->Value());
}

TEST_F(UiRootTest, InputFieldTakesTypedTextUpToItsLimitAndMasksAPassword) {
    GameObject* o = Make("PromoCode");
    Widget<engine::UiSprite>(o, {400, 80});
    // The label is made before the input that shows its text through it.
    auto* label = Make("Label", {}, o)->AddComponent<engine::UiLabel>();
    auto* input = o->AddComponent<engine::UiInput>();
    input->SetPlaceholder("INPUT_PROMO_CODE");
    input->SetCharacterLimit(4);
    std::string submitted;
    input->SetOnSubmit([&](const std::string& v) { submitted = v; });
    EXPECT_EQ(label->Text(), "INPUT_PROMO_CODE");

    Tap(Screen(0, 0));
    EXPECT_TRUE(input->IsFocused());
    using T = engine::InputEvent::Type;
    // Three characters are in after the first event, so only one of the two letters in the second
    // still fits.
    Pointer({{T::TextInput, 0, 0, "[ab"}, {T::TextInput, 0, 0, "가나"}});
    EXPECT_EQ(input->Value(), "[ab가") << "cut at 4 characters, never inside one";
    // The trailing bar is the caret, which is shown while the field has focus and is not part of
    // the value.
    EXPECT_EQ(label->Text(), "[ab가|");
    // With markup off, a typed "[" is shown as it is and cannot start a tag.
    EXPECT_FALSE(label->Markup());
    // The first backspace removes the whole multi-byte letter, the second the "b".
    Pointer({{T::KeyBackspace}, {T::KeyBackspace}});
    EXPECT_EQ(input->Value(), "[a");
    Pointer({{T::KeyEnter}});
    EXPECT_EQ(submitted, "[a");
    EXPECT_FALSE(input->IsFocused());

    Tap(Screen(0, 0));
    Tap(Screen(0, 500));  // a press elsewhere takes the focus away
    EXPECT_FALSE(input->IsFocused());
    input->SetValue("");
    // An empty field without focus goes back to its placeholder.
    EXPECT_EQ(label->Text(), "INPUT_PROMO_CODE");

    // A masked field keeps the value and shows one '*' per character.
    input->SetMasked(true);
    input->SetValue("p가w");
    EXPECT_EQ(input->Value(), "p가w");
    // Counts characters, not bytes: the middle letter takes several bytes but gives one star.
    EXPECT_EQ(label->Text(), "***");
    input->Focus();
    EXPECT_EQ(label->Text(), "***|");
}

TEST_F(UiRootTest, ProgressBarFillsItsForeground) {
    GameObject* bar = Make("HPBar");
    auto* fg = Widget<engine::UiSprite>(Make("Foreground", {}, bar), {200, 20});
    auto* p = bar->AddComponent<engine::UiProgressBar>();
    p->SetValue(0.25f);
    EXPECT_EQ(fg->FillType(), engine::UiSprite::Fill::Horizontal);
    EXPECT_FLOAT_EQ(fg->FillAmount(), 0.25f);
    p->SetValue(3);
    // Values above the range are held at 1.
    EXPECT_FLOAT_EQ(p->Value(), 1);
    // Comparisons with NaN are false, so a clamp made of comparisons alone could let it through;
    // the bar has to show it as empty.
    p->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(fg->FillAmount(), 0);
}

}  // namespace
