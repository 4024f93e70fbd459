#pragma once
// Implemented by components that react to the pointer (buttons, toggles, input fields, or a game
// component of its own). UiRoot sends each event to the components of the nearest object at or
// above the touched widget that has any, if they are enabled and active.
namespace engine {

class UiPointerTarget {
public:
    virtual ~UiPointerTarget() = default;
    // Pressed on this object; later released (true, then false). A drag that moves its scroll
    // view releases the press at once.
    virtual void OnPointerPress(bool pressed) { (void)pressed; }
    // Released over the same object without a drag.
    virtual void OnPointerClick() {}
};

}  // namespace engine
