#pragma once
// Scrolls the content below its object inside the clip region of the UiPanel on the same object.
// Dragging moves the object (the panel's clip offset the other way, so the region stays put);
// let go, it glides on and slows down, and content pulled past its edges springs back. Content
// smaller than the region rests at its top (vertical) or left (horizontal) edge. The content is
// every widget below the object, plus the full extent of the recycled lists below it.
// Spring and glide run in unscaled time, so they work while the game is paused.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UiWidget.h"

namespace engine {

class GameObject;
class UiPanel;

class UiScrollView final : public Cloneable<UiScrollView> {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement GetMovement() const { return m_movement; }
    void SetMovement(Movement movement) { m_movement = movement; }
    // Keep the content inside the region (default on).
    bool RestrictWithinPanel() const { return m_restrict; }
    void SetRestrictWithinPanel(bool restrict) { m_restrict = restrict; }
    // Ignore drags while the content fits inside the region (default off).
    bool DisableDragIfFits() const { return m_disableDragIfFits; }
    void SetDisableDragIfFits(bool disable) { m_disableDragIfFits = disable; }

    UiPanel* Panel() const;
    bool IsDragging() const { return m_dragging; }
    // Content box and clip region in this object's space.
    std::optional<UiBounds> ContentBounds() const;
    UiBounds ViewBounds() const;
    // The move that would bring the content back inside the region (zero when inside).
    Vector2 ConstrainOffset() const;
    bool ContentFits() const;

    // Moves the content by delta (this object's units) and the clip region the other way.
    void MoveRelative(Vector2 delta);
    // Puts the content back inside the region, at once or with the spring.
    void RestrictWithinBounds(bool instant);
    // Where the region sits on the content, 0..1 on each axis: (0, 0) shows the top left edge,
    // (1, 1) the bottom right one. Stops any glide or spring.
    void SetDragAmount(float x, float y);
    // Back to the start: SetDragAmount(0, 0).
    void ResetPosition();
    // Brings child's position to the middle of the region (springs there unless instant).
    void CenterOn(GameObject* child, bool instant = false);
    // Springs the object to a local position (the clip region following), closing the distance by
    // the share 1 - e^(-strength t) in t seconds.
    void SpringTo(Vector3 localPosition, float strength);

    // Inside the clip region on the screen (and any clipping above).
    bool ContainsScreenPoint(Vector2 screen) const;

    // Pointer drags, sent by UiRoot (screen deltas in canvas pixels).
    void BeginDrag();
    void Drag(Vector2 screenDelta);
    void EndDrag();

protected:
    void Update() override;

private:
    Movement m_movement = Movement::Vertical;
    bool m_restrict = true;
    bool m_disableDragIfFits = false;
    bool m_dragging = false;
    bool m_movedThisFrame = false;
    Vector2 m_velocity;
    std::optional<Vector2> m_spring;  // remaining move of a centring spring
    float m_springStrength = 13;      // per second
};

}  // namespace engine
