/*
 * Draws the widgets of the enabled roots and turns touches into presses, clicks and drags. Collect
 * walks each root's tree and sorts what it finds into one drawing order; DrawAll goes through it
 * forwards and Raycast backwards, so what is drawn last is hit first. The first root to update in
 * a frame runs Dispatch, which keeps one Press per finger in the shared RootState until Release.
 * Handlers may destroy objects or change the presses, so a Press refers to objects weakly. World
 * space has its origin at the canvas centre and half the canvas height as its unit.
 */
#include "engine/ui/UiRoot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/render/CurrentRenderer.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiPointerTarget.h"
#include "engine/ui/UiScrollView.h"

namespace engine {
namespace {

struct RootState {
    std::vector<WeakRef<UiRoot>> roots;  // enabled roots, in the order they came
    std::uint64_t dispatchedFrame = 0;
    // One per touch that pressed, in the order they pressed.
    struct Press {
        int finger = 0;
        WeakRef<GameObject> pressed;       // the object whose handlers got the press
        WeakRef<UiScrollView> dragTarget;  // the scroll view a drag would move
        Vector2 pressAt;
        Vector2 position;                  // where the touch is now
        bool dragging = false;
    };
    std::vector<Press> presses;
};

RootState& S() {
    // Never deleted, so roots that go away while the program is ending can still reach it.
    static RootState* state = new RootState;
    return *state;
}

// The scroll view a drag from hit moves: the nearest one at or above it that a drag can move (one
// that ignores drags while its content fits hands them to the one around it).
UiScrollView* DragTargetOf(const GameObject* hit) {
    for (UiScrollView* sv = hit ? hit->GetComponentInParent<UiScrollView>() : nullptr; sv;) {
        // A view whose content fits still takes the drag unless it is set to ignore it.
        if (!sv->DisableDragIfFits() || !sv->ContentFits()) return sv;
        const GameObject* above = sv->Owner()->Parent();
        sv = above ? above->GetComponentInParent<UiScrollView>() : nullptr;
    }
    return nullptr;
}

constexpr float kInvisible = 0.001f;  // as UiWidget::Visible

// Where clipping panels let screen points through: the overlap of their clip rectangles.
struct Clip {
    // Starts as the whole plane, so with no clipping panel every point passes.
    float x0 = -INFINITY, y0 = -INFINITY, x1 = INFINITY, y1 = INFINITY;
    void Cut(const Rect& r) {
        // Rectangles that do not overlap leave x0 above x1 or y0 above y1, and then Holds is false
        // for every point.
        x0 = std::max(x0, r.x), y0 = std::max(y0, r.y);
        x1 = std::min(x1, r.x + r.w), y1 = std::min(y1, r.y + r.h);
    }
    bool Holds(Vector2 p) const { return p.x >= x0 && p.y >= y0 && p.x <= x1 && p.y <= y1; }
};

// One thing the roots draw or hit: a widget, or the touch area of a scroll view (widget null).
struct Entry {
    UiWidget* widget = nullptr;
    UiScrollView* scroll = nullptr;
    int panelDepth = 0;
    int depth = 0;
    std::size_t order = 0;
    Clip clip;  // hit tests only
    Rect rect;  // hit tests only: the widget's screen rectangle
};

// What an object hands down to the objects below it.
struct Inherited {
    float alpha = 1;     // the alphas of the widgets and panels above
    int panelDepth = 0;  // of the nearest panel above
    Clip clip;           // of the clipping panels above (hit tests only)
};

// The alpha, panel depth and clip that the objects above o hand down to it.
Inherited Above(const GameObject* o, bool hits) {
    Inherited in;
    bool panelFound = false;
    for (const GameObject* p = o ? o->Parent() : nullptr; p; p = p->Parent()) {
        if (const auto* w = p->GetComponent<UiWidget>()) in.alpha *= w->Alpha();
        if (const auto* panel = p->GetComponent<UiPanel>()) {
            in.alpha *= panel->Alpha();
            // The climb meets the nearest panel first, and that one sets the depth; panels further
            // up still add their alpha and clip.
            if (!panelFound) in.panelDepth = panel->Depth();
            panelFound = true;
            if (hits && panel->Clipping()) in.clip.Cut(panel->ScreenClip());
        }
    }
    return in;
}

// What a walk gathers, and the transforms from the tree's top down to the object it stands on.
struct Gathered {
    bool hits = false;
    Vector2 canvas;
    std::vector<const Transform*> chain;
    std::vector<Entry> scrolls, widgets;
};

// UiRoot::LocalToScreen over the walk's chain of transforms, without looking them up again.
Rect ChainToScreen(const Gathered& g, const UiBounds& b) {
    const float half = g.canvas.y / 2;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    // After a rotation any corner can be the outermost, so all four are needed for the enclosing
    // rectangle.
    for (const Vector2 corner : {b.min, b.max, Vector2{b.min.x, b.max.y}, Vector2{b.max.x, b.min.y}}) {
        Vector3 world = corner;
        // The chain runs from the top down, so it is applied from its back: the object's own
        // transform first, the topmost last.
        for (auto t = g.chain.rbegin(); t != g.chain.rend(); ++t) world = (*t)->ToParent(world);
        const Vector2 p{g.canvas.x / 2 + world.x * half, g.canvas.y / 2 - world.y * half};
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Visible widgets (touchable ones only for hits) and active scroll views at or below o, in tree order.
void Walk(GameObject* o, const Inherited& in, Gathered& g) {
    // Skips the whole subtree. ActiveSelf is enough, because Collect has checked the root and the
    // walk only gets here through active parents.
    if (!o->ActiveSelf()) return;
    const std::size_t count = o->Components().size();
    const UiPanel* panel = nullptr;
    const UiWidget* first = nullptr;
    const Transform* transform = nullptr;
    // Finds the first panel, widget and transform in one pass over the components.
    for (std::size_t i = 0; i < count; ++i) {
        if (!panel) panel = o->ComponentAt<UiPanel>(i);
        if (!first) first = o->ComponentAt<UiWidget>(i);
        if (!transform) transform = o->ComponentAt<Transform>(i);
    }
    // Popped again after the children, so siblings do not see each other's transforms.
    if (transform) g.chain.push_back(transform);
    const float panelAlpha = panel ? panel->Alpha() : 1;
    // What the children inherit. A panel on this object also sets the depth and clip for the
    // widgets beside it, not just for those below.
    Inherited out{in.alpha * (first ? first->Alpha() : 1) * panelAlpha, panel ? panel->Depth() : in.panelDepth, in.clip};
    if (g.hits && panel && panel->Clipping()) out.clip.Cut(panel->ScreenClip());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* sv = o->ComponentAt<UiScrollView>(i)) {
            // The lowest possible depth puts the touch area under the widgets of the same panel
            // depth, so a scroll view is hit only where none of them is.
            if (sv->IsActiveAndEnabled()) g.scrolls.push_back({nullptr, sv, out.panelDepth, INT_MIN, 0, {}, {}});
        } else if (auto* w = o->ComponentAt<UiWidget>(i)) {
            if (!w->Enabled() || (g.hits && !w->Touchable())) continue;
            // Uses this widget's own alpha, as an object may hold several widgets. Written as a
            // negated "greater than" so that a NaN alpha is skipped too.
            if (!(w->Alpha() * panelAlpha * in.alpha > kInvisible)) continue;
            const Rect rect = g.hits ? ChainToScreen(g, w->LocalBounds()) : Rect{};
            g.widgets.push_back({w, nullptr, out.panelDepth, w->Depth(), 0, out.clip, rect});
        }
    }
    for (GameObject* child : o->Children()) Walk(child, out, g);
    if (transform) g.chain.pop_back();
}

// In drawing order, lowest first. With hits, only what a touch can hit.
std::vector<Entry> Collect(bool hits) {
    std::vector<Entry> out;
    Gathered g;
    g.hits = hits;
    g.canvas = UiRoot::CanvasSize();
    std::size_t order = 0;
    for (const auto& ref : S().roots) {
        UiRoot* root = ref.Get();
        if (!root || !root->IsActiveAndEnabled()) continue;
        GameObject* tree = root->Owner();
        g.scrolls.clear();
        g.widgets.clear();
        g.chain.clear();
        // The walk starts at the root, so the transforms above it are put in first; inserting at
        // the front keeps the topmost one first.
        for (const GameObject* p = tree->Parent(); p; p = p->Parent()) {
            if (const auto* t = p->GetComponent<Transform>()) g.chain.insert(g.chain.begin(), t);
        }
        Walk(tree, Above(tree, hits), g);
        for (auto* list : {&g.scrolls, &g.widgets}) {
            for (Entry& e : *list) {
                // Order runs on across roots, so at equal depths a root enabled later is drawn
                // over an earlier one.
                e.order = order++;
                out.push_back(e);
            }
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        // Panel depth outranks widget depth: a widget of depth 100 in a panel of depth 0 lies
        // under one of depth 0 in a panel of depth 1.
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    return out;
}

std::vector<UiPointerTarget*> TargetsOn(GameObject* o) {
    std::vector<UiPointerTarget*> out;
    for (const auto& c : o->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<UiPointerTarget*>(c.get())) out.push_back(t);  // an interface: no type of its own
    }
    return out;
}

// The nearest object at or above hit with pointer handlers.
GameObject* HandlerObject(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->Parent()) {
        // An object whose handlers are all disabled is passed over in favour of one above it.
        if (!TargetsOn(o).empty()) return o;
    }
    return nullptr;
}

template <class F>
void Send(GameObject* o, const char* what, F&& fn) {
    // The object may have been destroyed since it was pressed.
    if (!o) return;
    for (UiPointerTarget* t : TargetsOn(o)) {
        // Each handler is guarded separately, with the event and the object's path in the report.
        ExceptionReport::Guard(std::string("UI ") + what + " on \"" + o->Path() + "\"", [&] { fn(*t); });
    }
}

bool IsAtOrBelow(const GameObject* o, const GameObject* top) {
    for (; o; o = o->Parent()) {
        if (o == top) return true;
    }
    return false;
}

// The pointer is good only until the list of presses changes, so look the press up again after
// calling handlers.
RootState::Press* PressOf(int finger) {
    for (RootState::Press& p : S().presses) {
        if (p.finger == finger) return &p;
    }
    return nullptr;
}

void Release(int finger, bool click, Vector2 at) {
    RootState& s = S();
    RootState::Press* press = PressOf(finger);
    if (!press) return;
    // Copied and removed before any handler runs. A handler may change the list, and during the
    // release PressedObject no longer counts this touch.
    const RootState::Press p = *press;
    std::erase_if(s.presses, [&](const RootState::Press& q) { return q.finger == finger; });
    GameObject* pressed = p.pressed.Get();
    if (UiScrollView* sv = p.dragTarget.Get(); sv && p.dragging) sv->EndDrag();
    // For a drag the handlers already got their release when it began, and no click follows it.
    if (!pressed || p.dragging) return;
    Send(pressed, "release", [](UiPointerTarget& t) { t.OnPointerPress(false); });
    // Ending over a child counts as well: a press on a button's label goes to the button, and the
    // raycast may find the label again. The raycast comes after the release handlers, so it sees
    // what they changed.
    if (click && IsAtOrBelow(UiRoot::Raycast(at), pressed)) {
        Send(pressed, "click", [](UiPointerTarget& t) { t.OnPointerClick(); });
    }
}

// Each touch presses, drags and releases on its own.
void Dispatch() {
    RootState& s = S();
    for (const Input::Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case Input::TouchPhase::Began: {
                // A finger that begins again without having ended gives up its old press without a
                // click, which keeps one press per finger.
                Release(touch.fingerId, false, touch.position);
                GameObject* hit = UiRoot::Raycast(touch.position);
                UiInput::BlurUnless(hit);
                RootState::Press press;
                press.finger = touch.fingerId;
                press.pressAt = press.position = touch.position;
                // Searched from the object that was hit, not from the one with handlers, so a drag
                // that starts on a button can still move the view around it.
                press.dragTarget = DragTargetOf(hit);
                press.pressed = HandlerObject(hit);
                // Stored before the handlers are called, so PressedObject and PressPosition
                // already answer for this touch inside OnPointerPress.
                s.presses.push_back(press);
                Send(press.pressed.Get(), "press", [](UiPointerTarget& t) { t.OnPointerPress(true); });
                break;
            }
            case Input::TouchPhase::Moved: {
                RootState::Press* press = PressOf(touch.fingerId);
                // No press is known for this finger, for instance after Reset.
                if (!press) break;
                press->position = touch.position;
                UiScrollView* sv = press->dragTarget.Get();
                if (!sv) break;
                // Measured from where the touch began, not from its last position, so a slow drag
                // gets there too. Once dragging it stays so, even if the finger comes back.
                if (!press->dragging && Vector2::Distance(touch.position, press->pressAt) > UiRoot::kDragThreshold) {
                    press->dragging = true;
                    // Copied out first, because the release handlers may change the list that
                    // press points into or destroy the scroll view.
                    const WeakRef<GameObject> pressed = press->pressed;
                    const WeakRef<UiScrollView> view = sv;
                    Send(pressed.Get(), "release", [](UiPointerTarget& t) { t.OnPointerPress(false); });
                    if (UiScrollView* v = view.Get()) v->BeginDrag();
                }
                // Looked up again, since the handlers may have ended this press.
                RootState::Press* still = PressOf(touch.fingerId);
                UiScrollView* v = still && still->dragging ? still->dragTarget.Get() : nullptr;
                // Passes on this event's movement only; the way covered before the threshold is
                // not made up.
                if (v) v->Drag(touch.deltaPosition);
                break;
            }
            case Input::TouchPhase::Stationary: break;
            case Input::TouchPhase::Ended: Release(touch.fingerId, true, touch.position); break;
            case Input::TouchPhase::Cancelled: Release(touch.fingerId, false, touch.position); break;
        }
    }
}

}  // namespace

void UiRoot::SetRenderer(Renderer* renderer) { CurrentRenderer::Set(renderer); }
Renderer* UiRoot::GetRenderer() { return CurrentRenderer::Get(); }

Vector2 UiRoot::CanvasSize() { return CurrentRenderer::CanvasSize(); }

Vector3 UiRoot::ScreenToWorld(Vector2 screen) {
    // Screen y runs down and world y up. On an 800 by 600 canvas the centre (400, 300) becomes (0,
    // 0) and the top right corner (800, 0) becomes (1.33, 1).
    const Vector2 c = CanvasSize();
    const float half = c.y / 2;
    return {(screen.x - c.x / 2) / half, (c.y / 2 - screen.y) / half, 0};
}

// The inverse of ScreenToWorld; z has no effect.
Vector2 UiRoot::WorldToScreen(Vector3 world) {
    const Vector2 c = CanvasSize();
    const float half = c.y / 2;
    return {c.x / 2 + world.x * half, c.y / 2 - world.y * half};
}

Vector2 UiRoot::ScreenToViewport(Vector2 screen) {
    const Vector2 c = CanvasSize();
    // Viewport coordinates run from 0 to 1 with y up: on an 800 by 600 canvas (200, 150) gives
    // (0.25, 0.75). A canvas without size gives 0 instead of a division by zero.
    return {c.x > 0 ? screen.x / c.x : 0, c.y > 0 ? 1 - screen.y / c.y : 0};
}

Vector3 UiRoot::ViewportToWorld(Vector2 viewport) {
    const Vector2 c = CanvasSize();
    return ScreenToWorld({viewport.x * c.x, (1 - viewport.y) * c.y});
}

Rect UiRoot::LocalToScreen(const GameObject* object, const UiBounds& b) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    // The result is the upright rectangle around all four corners, so for a rotated object it is
    // larger than the object itself.
    for (const Vector2 corner : {b.min, b.max, Vector2{b.min.x, b.max.y}, Vector2{b.max.x, b.min.y}}) {
        const Vector2 p = WorldToScreen(Transform::ToWorld(object, corner));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Size UiRoot::MeasureText(std::string_view text, const TextStyle& style) {
    if (Renderer* r = CurrentRenderer::Get()) return r->MeasureText(text, style);
    // Estimate as the renderer does without a font: 0.6 of the size per character.
    float widest = 0, width = 0;
    int lines = 1;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            widest = std::max(widest, width);
            width = 0;
        } else if ((c & 0xC0) != 0x80) {
            // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) were left out by
            // the test above.
            width += style.size * 0.6f;
        }
    }
    // The last line has no line break after it, so it is compared here.
    widest = std::max(widest, width);
    if (text.empty()) return {0, 0};
    // The outline adds to both sides: "ab\nc" at size 20 with outline 1 gives 2 * 12 + 2 = 26 wide
    // and 2 * 20 + 2 = 42 high.
    return {widest + 2 * style.outline, lines * style.size + 2 * style.outline};
}

std::optional<Size> UiRoot::SpriteSize(std::string_view name) { return CurrentRenderer::SpriteSize(name); }

GameObject* UiRoot::Raycast(Vector2 screen) {
    const std::vector<Entry> entries = Collect(true);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->widget) {
            // A widget clipped away at this point does not block the touch; the search goes on
            // with what lies under it.
            if (!it->clip.Holds(screen)) continue;
            const Rect& r = it->rect;
            if (screen.x >= r.x && screen.y >= r.y && screen.x <= r.x + r.w && screen.y <= r.y + r.h) {
                return it->widget->Owner();
            }
        } else if (it->scroll->ContainsScreenPoint(screen)) {
            // The touch is inside the scroll view but on none of the widgets above its area.
            return it->scroll->Owner();
        }
    }
    return nullptr;
}

bool UiRoot::IsOverUi(Vector2 screen) { return Raycast(screen) != nullptr; }

bool UiRoot::IsPointerOverUi() { return IsOverUi(Input::PointerPosition()); }

GameObject* UiRoot::PressedObject() {
    // With several touches the earliest press whose object still exists wins; presses that found
    // no handler are skipped.
    for (const auto& p : S().presses) {
        if (GameObject* o = p.pressed.Get()) return o;
    }
    return nullptr;
}

std::optional<Vector2> UiRoot::PressPosition(const GameObject* object) {
    if (!object) return std::nullopt;
    for (const auto& p : S().presses) {
        if (p.pressed.Is(object) && p.pressed) return p.position;
    }
    return std::nullopt;
}

void UiRoot::DrawAll(Renderer& renderer) {
    if (!renderer.IsDrawing()) return;  // a frame that is not drawn costs nothing here
    for (const Entry& e : Collect(false)) {
        // Scroll views are in the list for hit tests and have nothing to draw.
        if (!e.widget) continue;
        std::vector<Rect> clips;
        // Collect works out clips for hit tests only, so they are gathered here, starting with a
        // panel on the widget's own object.
        for (const GameObject* o = e.widget->Owner(); o; o = o->Parent()) {
            const auto* panel = o->GetComponent<UiPanel>();
            if (panel && panel->Clipping()) clips.push_back(panel->ScreenClip());
        }
        // They were gathered from the inside out, so this pushes the outermost first.
        for (auto it = clips.rbegin(); it != clips.rend(); ++it) renderer.PushClip(*it);
        UiWidget* w = e.widget;
        // A widget that throws is reported, and the rest are still drawn.
        try {
            w->Draw(renderer, w->ScreenRect(), w->FinalAlpha());
        } catch (...) {
            ExceptionReport::Report(std::current_exception(), "UI draw of \"" + w->Owner()->Path() + "\"");
        }
        // Also reached after an exception, so the next widget does not start with this one's
        // clips.
        for (std::size_t i = 0; i < clips.size(); ++i) renderer.PopClip();
    }
}

void UiRoot::Awake() { Place(); }

void UiRoot::Place() {
    Transform* t = Transform::Of(Owner());
    const float h = CanvasSize().y;
    t->SetLocalPosition({});
    // Makes one local unit one canvas pixel when nothing above the root scales it: at height 720
    // the scale is 2 / 720, and WorldToScreen multiplies by 360.
    t->SetLocalScale(h > 0 ? 2 / h : 1);
}

void UiRoot::OnEnable() {
    auto& roots = S().roots;
    // Removing the old entry first means a root is listed once and goes to the end when enabled
    // again. References to destroyed roots are swept out as well.
    std::erase_if(roots, [this](const auto& r) { return !r || r.Is(this); });
    roots.emplace_back(this);
}

void UiRoot::OnDisable() {
    std::erase_if(S().roots, [this](const auto& r) { return !r || r.Is(this); });
}

void UiRoot::Update() {
    Place();  // the canvas may have changed
    RootState& s = S();
    // Every root updates each frame, but the touches must be handled once.
    if (s.dispatchedFrame == Time::FrameCount()) return;
    s.dispatchedFrame = Time::FrameCount();
    Dispatch();
}

void UiRoot::Reset() {
    RootState& s = S();
    // Forgets the enabled roots too, so a root that is still alive is not drawn or hit until it is
    // enabled again. Objects pressed at this time get no release.
    s = RootState{};
    CurrentRenderer::Set(nullptr);
}

}  // namespace engine
