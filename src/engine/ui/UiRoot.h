#pragma once
// The root of a UI tree and the UI camera. Its object is placed at the world origin and scaled
// so that the logical screen (Screen::Width x Screen::Height canvas pixels) spans 2 world units in
// height, centred on the origin, y up; widgets below it are laid out in canvas pixels.
//
// Each frame (in the first root's Update) the roots turn every touch (Input) into widget events,
// each touch on its own, so that two fingers press two widgets at once: a press goes to the
// topmost visible touchable widget under the touch, a release over the same object without a
// drag is a click, and a drag beyond kDragThreshold moves the nearest scroll view at or above
// the pressed widget instead (passing over one that ignores drags while its content fits). DrawAll draws every active root's widgets.
// Headless runs build and lay out the same trees; only drawing is skipped in frames not kept.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiWidget.h"

namespace engine {

class GameObject;

class UiRoot final : public Cloneable<UiRoot> {
public:
    // Pointer travel (canvas pixels) after which a press becomes a drag and no click follows.
    static constexpr float kDragThreshold = 20;

    // The renderer that measures texts and sprites for layout (nullptr: estimates). The app sets it
    // once; Engine::Reset clears it.
    static void SetRenderer(Renderer* renderer);
    static Renderer* GetRenderer();
    // The canvas: the renderer's size, else Screen's resolution.
    static Vector2 CanvasSize();

    // The UI camera. Screen points are canvas pixels (origin top left, y down).
    static Vector3 ScreenToWorld(Vector2 screen);
    static Vector2 WorldToScreen(Vector3 world);
    // 0..1 across the screen, origin bottom left (y up).
    static Vector2 ScreenToViewport(Vector2 screen);
    // A viewport point (0..1, origin bottom left) to the UI camera's world (z 0).
    static Vector3 ViewportToWorld(Vector2 viewport);
    // A box in object's space to the screen rectangle around it.
    static Rect LocalToScreen(const GameObject* object, const UiBounds& bounds);

    // Through the renderer, or estimated without one.
    static Size MeasureText(std::string_view text, const TextStyle& style);
    static std::optional<Size> SpriteSize(std::string_view name);

    // The object of the topmost touchable widget (or scroll view area) under the point, or nullptr.
    static GameObject* Raycast(Vector2 screen);
    static bool IsOverUi(Vector2 screen);
    // Whether the current pointer (Input's primary touch) is over the UI.
    static bool IsPointerOverUi();
    // The object pressed by the earliest touch still pressing one, or nullptr.
    static GameObject* PressedObject();
    // Where the touch that pressed object is now (canvas pixels), while it holds it.
    static std::optional<Vector2> PressPosition(const GameObject* object);

    // Draws every active root's visible widgets in depth order, clipped by their panels.
    static void DrawAll(Renderer& renderer);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class Engine;
    void Place();
    static void Reset();
};

}  // namespace engine
