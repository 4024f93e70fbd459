/*
 * Turns drags, springs and glides into moves of the owner's transform, matched by an opposite
 * shift of the panel's clip offset. Content and region are both measured in the owner's space,
 * where a move leaves the content box alone and shifts the region, so ConstrainOffset can compare
 * the two boxes directly. Drag builds up m_velocity, and after EndDrag Update spends it as a
 * glide. Update serves one state per frame, in the order drag, pending spring, then glide with the
 * pull back to the edges. BeginDrag has to succeed before Drag or EndDrag does anything.
 */
#include "engine/ui/UiScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRecycledList.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

constexpr float kSpringStrength = 13;  // per second: the edges' and CenterOn's spring
constexpr float kGlideDecay = 6;       // per second
constexpr float kSnap = 0.5f;          // units: closer than this is there
constexpr float kMinSpeed = 5;         // units per second

// The cap makes a long frame count as 0.1 seconds at most, so a hitch cannot throw the content far
// in one step.
float Step() { return std::clamp(Time::UnscaledDeltaTime(), 0.0f, 0.1f); }

}  // namespace

UiPanel* UiScrollView::Panel() const { return Owner() ? Owner()->GetComponent<UiPanel>() : nullptr; }

// Recycled lists add their virtual extent because the widgets found below the object need not
// cover the whole list. The result is empty when neither source gives a box.
std::optional<UiBounds> UiScrollView::ContentBounds() const {
    std::optional<UiBounds> b = UiWidget::BoundsOf(Owner(), Owner());
    for (const UiRecycledList* list : Owner()->GetComponentsInChildren<UiRecycledList>()) {
        if (const auto v = list->VirtualBounds(Owner())) {
            if (b) {
                b->Encapsulate(*v);
            } else {
                b = v;
            }
        }
    }
    return b;
}

UiBounds UiScrollView::ViewBounds() const {
    if (const UiPanel* p = Panel()) return p->ClipBounds();
    return {};
}

// Only the axes that can scroll count, with 0.01 units of slack for rounding. Having no content
// counts as fitting, so BeginDrag then refuses the drag if m_disableDragIfFits is set.
bool UiScrollView::ContentFits() const {
    const auto b = ContentBounds();
    if (!b) return true;
    const UiBounds r = ViewBounds();
    const bool fitsX = b->Size().x <= r.Size().x + 0.01f;
    const bool fitsY = b->Size().y <= r.Size().y + 0.01f;
    switch (m_movement) {
        case Movement::Horizontal: return fitsX;
        case Movement::Vertical: return fitsY;
        case Movement::Unrestricted: return fitsX && fitsY;
    }
    return true;
}

Vector2 UiScrollView::ConstrainOffset() const {
    const auto content = ContentBounds();
    if (!content) return {};
    const UiBounds& b = *content;
    const UiBounds r = ViewBounds();
    Vector2 off;
    if (m_movement != Movement::Horizontal) {
        // Y points up, so the top edge is max.y. With a region from -100 to 100 and content from
        // -300 to 60, the content has to rise by 40. Content that fits takes this branch too,
        // which pins it to the top rather than the bottom.
        if (b.Size().y <= r.Size().y || b.max.y < r.max.y) {
            off.y = r.max.y - b.max.y;
        } else if (b.min.y > r.min.y) {
            off.y = r.min.y - b.min.y;
        }
    }
    if (m_movement != Movement::Vertical) {
        if (b.Size().x <= r.Size().x || b.min.x > r.min.x) {
            off.x = r.min.x - b.min.x;
        } else if (b.max.x < r.max.x) {
            off.x = r.max.x - b.max.x;
        }
    }
    return off;
}

void UiScrollView::MoveRelative(Vector2 delta) {
    if (delta == Vector2{}) return;
    Transform* t = Transform::Of(Owner());
    const Vector3 s = t->LocalScale();
    // Delta is in the owner's units but the local position is in its parent's, hence the scale: a
    // delta of 10 at scale 0.5 moves the object by 5. The clip offset is in the owner's units and
    // takes delta unscaled.
    t->SetLocalPosition(t->LocalPosition() + Vector3{delta.x * s.x, delta.y * s.y, 0});
    if (UiPanel* p = Panel()) p->SetClipOffset(p->ClipOffset() - delta);
}

// Leaves a running glide or spring untouched when the content is already inside. Otherwise the
// spring mode replaces any spring under way.
void UiScrollView::RestrictWithinBounds(bool instant) {
    const Vector2 off = ConstrainOffset();
    if (off == Vector2{}) return;
    if (instant) {
        MoveRelative(off);
        m_velocity = {};
        m_spring.reset();
    } else {
        m_springStrength = kSpringStrength;
        m_spring = off;
    }
}

void UiScrollView::SetDragAmount(float x, float y) {
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
    m_velocity = {};
    m_spring.reset();
    const auto content = ContentBounds();
    if (!content) return;
    const UiBounds& b = *content;
    const UiBounds r = ViewBounds();
    Vector2 move;
    // The amount picks a point in the hidden length: for content 500 wide in a region 200 wide,
    // 0.5 puts the region's left edge 150 into the content. Content smaller than the region makes
    // that length negative, and the restriction below then settles it on its resting edge.
    if (m_movement != Movement::Vertical) move.x = r.min.x - (b.min.x + (b.Size().x - r.Size().x) * x);
    if (m_movement != Movement::Horizontal) move.y = r.max.y - (b.max.y - (b.Size().y - r.Size().y) * y);
    MoveRelative(move);
    if (m_restrict) RestrictWithinBounds(true);
}

void UiScrollView::ResetPosition() { SetDragAmount(0, 0); }

void UiScrollView::CenterOn(GameObject* child, bool instant) {
    if (!child || !Owner()) return;
    // The child's local position goes through its own parent's space to the world and back into
    // the owner's, so it may sit at any depth. Its position is centred, not the middle of its box.
    const Vector2 at = Transform::ToLocal(Owner(), Transform::ToWorld(child->Parent(), Transform::Of(child)->LocalPosition())).XY();
    Vector2 move = ViewBounds().Center() - at;
    if (m_movement == Movement::Vertical) move.x = 0;
    if (m_movement == Movement::Horizontal) move.y = 0;
    m_velocity = {};
    m_springStrength = kSpringStrength;
    if (instant) {
        m_spring.reset();
        MoveRelative(move);
    } else {
        m_spring = move;
    }
}

void UiScrollView::SpringTo(Vector3 localPosition, float strength) {
    if (!Owner()) return;
    const Vector3 at = Transform::Of(Owner())->LocalPosition();
    const Vector3 s = Transform::Of(Owner())->LocalScale();
    // Converts the distance from the parent's units to the owner's, the reverse of MoveRelative.
    // An axis with zero scale gets no move instead of a division by zero.
    Vector2 move{s.x != 0 ? (localPosition.x - at.x) / s.x : 0, s.y != 0 ? (localPosition.y - at.y) / s.y : 0};
    if (m_movement == Movement::Vertical) move.x = 0;
    if (m_movement == Movement::Horizontal) move.y = 0;
    m_velocity = {};
    m_springStrength = strength > 0 ? strength : kSpringStrength;
    m_spring = move;
}

bool UiScrollView::ContainsScreenPoint(Vector2 screen) const {
    const UiPanel* p = Panel();
    if (!p || !p->Clipping()) return false;
    const Rect r = p->ScreenClip();
    if (screen.x < r.x || screen.y < r.y || screen.x > r.x + r.w || screen.y > r.y + r.h) return false;
    // The owner's own clip was tested above, so the walk starts at its parent.
    return UiWidget::InsideClipping(Owner()->Parent(), screen);
}

void UiScrollView::BeginDrag() {
    if (m_disableDragIfFits && ContentFits()) return;
    m_dragging = true;
    m_velocity = {};
    m_spring.reset();
}

void UiScrollView::Drag(Vector2 screenDelta) {
    if (!m_dragging || !Owner()) return;
    // Subtracting the mapped origin leaves a pure direction, without the camera's offset and with
    // y turned from down to up.
    const Vector3 world = UiRoot::ScreenToWorld(screenDelta) - UiRoot::ScreenToWorld({});
    const Vector3 scale = Transform::ScaleOf(Owner());
    Vector2 move{scale.x != 0 ? world.x / scale.x : 0, scale.y != 0 ? world.y / scale.y : 0};
    if (m_movement == Movement::Vertical) move.x = 0;
    if (m_movement == Movement::Horizontal) move.y = 0;
    if (m_restrict) {
        // Past an edge the content follows the finger at half the speed.
        const Vector2 off = ConstrainOffset();
        // The offset points back inside, so a move of the opposite sign leads further out and is
        // halved: with an offset of 30, a move of -8 becomes -4. Moves back towards the region
        // keep full speed.
        if (off.x != 0 && (off.x > 0) != (move.x > 0)) move.x *= 0.5f;
        if (off.y != 0 && (off.y > 0) != (move.y > 0)) move.y *= 0.5f;
    }
    MoveRelative(move);
    const float dt = std::max(Step(), 1.0f / 240);
    // Averages the old velocity with this move's speed to even out jitter; from rest, 10 units in
    // 0.02 seconds give 250 per second. The floor on dt avoids dividing by zero.
    m_velocity = m_velocity * 0.5f + move * (0.5f / dt);
    m_movedThisFrame = true;
}

void UiScrollView::EndDrag() {
    if (!m_dragging) return;
    m_dragging = false;
    // Without a velocity, Update goes straight to pulling the content back to its edge.
    if (m_restrict && ConstrainOffset() != Vector2{}) m_velocity = {};
}

void UiScrollView::Update() {
    const float dt = Step();
    if (m_dragging) {
        if (!m_movedThisFrame) m_velocity *= std::exp(-20 * dt);  // held still: no fling on release
        m_movedThisFrame = false;
        return;
    }
    if (m_spring) {
        // The exponential share makes the motion independent of frame rate: at strength 13, a 0.1
        // second step covers about 73% of the rest. It would never quite arrive, so a remainder
        // under kSnap is moved at once.
        const Vector2 step = *m_spring * (1 - std::exp(-m_springStrength * dt));
        Vector2 rest = *m_spring - step;
        if (rest.Length() < kSnap) {
            MoveRelative(*m_spring);
            m_spring.reset();
        } else {
            MoveRelative(step);
            m_spring = rest;
        }
        return;
    }
    if (m_velocity.Length() > kMinSpeed) {
        MoveRelative(m_velocity * dt);
        m_velocity *= std::exp(-kGlideDecay * dt);
    } else {
        m_velocity = {};
    }
    if (!m_restrict) return;
    const Vector2 off = ConstrainOffset();
    if (off == Vector2{}) return;
    // Only the axis past its edge stops, while the other keeps gliding.
    if (off.x != 0) m_velocity.x = 0;
    if (off.y != 0) m_velocity.y = 0;
    if (off.Length() < kSnap) {
        MoveRelative(off);
    } else {
        MoveRelative(off * (1 - std::exp(-kSpringStrength * dt)));
    }
}

}  // namespace engine
