#pragma once
// This frame's touches and keys, built from the renderer's raw events. The app feeds each frame's
// events before the frame runs (Application does it); game code reads them during the frame.
//
// Each pointer (the mouse, each finger) is one touch with a phase per frame: Began in the frame
// it went down, Moved when it moved since the last frame, Stationary when held still, Ended in the
// frame it came up, Cancelled when the window lost it. Two changes in one frame (down and up
// between two frames) are spread over two frames, so a quick tap still shows Began, then Ended.
// Touches are listed in the order they began; their fingerId is the event's pointer number.
// Positions are canvas pixels (origin top left, y down). What is fed belongs to the next frame
// only: in a frame run without a feed, keys and text are empty and held touches are Stationary.
//
// The single-pointer calls (GetTouch(), Pointer*) read the primary touch: the first listed.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Vector3.h"

namespace engine {

class Input {
public:
    enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
    struct Touch {
        int fingerId = 0;
        Vector2 position;
        Vector2 deltaPosition;  // since the last frame
        TouchPhase phase = TouchPhase::Began;
    };

    // Starts a new frame of input from the frame's raw events.
    static void Feed(const std::vector<InputEvent>& events);

    // This frame's touches, in the order they began.
    static std::vector<Touch> Touches();
    static int TouchCount();
    // The primary touch of this frame, if there is one.
    static std::optional<Touch> GetTouch();
    // Mouse-style views of the same touch: went down this frame, is held (not in the frame it
    // came up), came up (or was cancelled) this frame.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    // Where the primary touch is, else where a pointer was last seen.
    static Vector2 PointerPosition();

    // The back key (Escape on the desktop) was pressed this frame.
    static bool BackPressed();
    // Text typed this frame (UTF-8), backspaces and whether Enter was pressed.
    static const std::string& TextTyped();
    static int Backspaces();
    static bool SubmitPressed();
    // The app came back from the background this frame.
    static bool Resumed();
    // The steering keys held now, as a direction of length 0 or 1 (x right, y up); opposite keys
    // cancel out. A key stays held from its KeyDown to its KeyUp, fed or not in between.
    static Vector2 HeldDirection();

private:
    friend class Engine;
    static void Reset();
};

}  // namespace engine
