#pragma once
// One raw input event of a frame, as the window back end reports it. Positions are in the logical
// canvas (1080 x 1920 by default, origin top left); a pointer is the mouse or a finger, told
// apart by pointer (0 for the mouse, a number per finger held for the others).
#include <string>

namespace engine {

struct InputEvent {
    enum class Type {
        Quit,           // the window was closed
        PointerDown,    // primary button or finger pressed
        PointerMove,
        PointerUp,
        Back,           // the back key (Escape on the desktop)
        PointerCancel,  // the window lost a held pointer (focus moved away)
        TextInput,      // text typed, in text (UTF-8)
        KeyBackspace,
        KeyEnter,
        Resumed,        // the app came back from the background (the window restored)
        KeyDown,        // a steering key went down (key), held until its KeyUp
        KeyUp,
    };
    // The steering keys: the arrows and W, A, S, D on the desktop.
    enum class Key { None, Up, Down, Left, Right };
    Type type = Type::Quit;
    float x = 0.0f;
    float y = 0.0f;
    std::string text = {};
    int pointer = 0;
    Key key = Key::None;
};

}  // namespace engine
