#include "engine/Input.h"

#include <deque>

#include "engine/Time.h"

namespace engine {
namespace {

struct InputState {
    bool down = false;           // held at the end of the frame
    bool hasTouch = false;       // a touch exists this frame
    Input::Touch touch;
    Vector2 position;
    std::deque<InputEvent> carried;  // pointer events for the next frame
    bool back = false;
    bool submit = false;
    int backspaces = 0;
    std::string text;
    std::uint64_t frame = 0;  // Time::FrameCount when fed
};

InputState& S() {
    static InputState* state = new InputState;
    return *state;
}

// What was fed belongs to the frame that follows the feed; frames without a feed see none of it.
bool Current() { return Time::FrameCount() - S().frame <= 1; }

bool IsPointer(InputEvent::Type t) {
    return t == InputEvent::Type::PointerDown || t == InputEvent::Type::PointerMove ||
           t == InputEvent::Type::PointerUp || t == InputEvent::Type::PointerCancel;
}

}  // namespace

void Input::Feed(const std::vector<InputEvent>& events) {
    InputState& s = S();
    s.frame = Time::FrameCount();
    s.back = s.submit = false;
    s.backspaces = 0;
    s.text.clear();

    std::deque<InputEvent> pointer;
    pointer.swap(s.carried);
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::Back: s.back = true; break;
            case InputEvent::Type::TextInput: s.text += e.text; break;
            case InputEvent::Type::KeyBackspace: ++s.backspaces; break;
            case InputEvent::Type::KeyEnter: s.submit = true; break;
            default:
                if (IsPointer(e.type)) pointer.push_back(e);
                break;
        }
    }

    const Vector2 before = s.position;
    const bool wasDown = s.down;
    std::optional<TouchPhase> phase;
    while (!pointer.empty()) {
        const InputEvent e = pointer.front();
        const Vector2 at{e.x, e.y};
        if (e.type == InputEvent::Type::PointerDown) {
            if (s.down) {  // a second press without a release: keep the touch, take the place
                s.position = at;
            } else if (phase) {
                break;  // released this frame already: the new press starts next frame
            } else {
                s.down = true;
                s.position = at;
                phase = TouchPhase::Began;
            }
        } else if (e.type == InputEvent::Type::PointerMove) {
            if (s.down) s.position = at;
        } else if (s.down) {  // up or cancel
            if (phase == TouchPhase::Began) break;  // pressed this frame: release next frame
            s.down = false;
            s.position = at;
            phase = e.type == InputEvent::Type::PointerUp ? TouchPhase::Ended : TouchPhase::Cancelled;
        }
        pointer.pop_front();
    }
    s.carried = std::move(pointer);

    if (!phase && s.down) {
        phase = s.position == before ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    s.hasTouch = phase.has_value();
    if (s.hasTouch) {
        s.touch.fingerId = 0;
        s.touch.phase = *phase;
        s.touch.position = s.position;
        s.touch.deltaPosition = *phase == TouchPhase::Began || !wasDown ? Vector2{} : s.position - before;
    }
}

int Input::TouchCount() { return GetTouch() ? 1 : 0; }

std::optional<Input::Touch> Input::GetTouch() {
    if (!S().hasTouch) return std::nullopt;
    if (!Current()) {
        // A frame without a feed: a held pointer stays where it was, anything else is over.
        if (!S().down) return std::nullopt;
        Touch held = S().touch;
        held.phase = TouchPhase::Stationary;
        held.deltaPosition = {};
        return held;
    }
    return S().touch;
}

bool Input::PointerDown() {
    const auto t = GetTouch();
    return t && t->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    const auto t = GetTouch();
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Cancelled;
}

bool Input::PointerUp() {
    const auto t = GetTouch();
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled);
}

Vector2 Input::PointerPosition() { return S().position; }
bool Input::BackPressed() { return S().back && Current(); }
const std::string& Input::TextTyped() {
    static const std::string none;
    return Current() ? S().text : none;
}
int Input::Backspaces() { return Current() ? S().backspaces : 0; }
bool Input::SubmitPressed() { return S().submit && Current(); }

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
