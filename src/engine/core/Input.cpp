#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "engine/core/Time.h"

namespace engine {
namespace {

// One pointer (the mouse or a finger) from its first event until it is up and reported.
struct PointerState {
    int id = 0;
    bool down = false;      // held at the end of the frame
    bool hasTouch = false;  // a touch exists this frame
    Input::Touch touch;
    Vector2 position;
    std::deque<InputEvent> carried;  // its events for the next frame
};

struct InputState {
    std::vector<PointerState> pointers;  // in the order they began
    Vector2 lastSeen;
    bool back = false;
    bool submit = false;
    bool resumed = false;
    int backspaces = 0;
    std::string text;
    std::uint64_t frame = 0;  // Time::FrameCount when fed
    std::array<bool, 5> keys{};  // held steering keys, by InputEvent::Key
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

// Runs one pointer's queued events for this frame; what must wait for the next frame stays queued.
void Step(PointerState& p, std::deque<InputEvent>& queue) {
    using TouchPhase = Input::TouchPhase;
    const Vector2 before = p.position;
    const bool wasDown = p.down;
    std::optional<TouchPhase> phase;
    while (!queue.empty()) {
        const InputEvent e = queue.front();
        const Vector2 at{e.x, e.y};
        if (e.type == InputEvent::Type::PointerDown) {
            if (p.down) {  // a second press without a release: keep the touch, take the place
                p.position = at;
            } else if (phase) {
                break;  // released this frame already: the new press starts next frame
            } else {
                p.down = true;
                p.position = at;
                phase = TouchPhase::Began;
            }
        } else if (e.type == InputEvent::Type::PointerMove) {
            if (p.down) p.position = at;
        } else if (p.down) {  // up or cancel
            if (phase == TouchPhase::Began) break;  // pressed this frame: release next frame
            p.down = false;
            p.position = at;
            phase = e.type == InputEvent::Type::PointerUp ? TouchPhase::Ended : TouchPhase::Cancelled;
        }
        queue.pop_front();
    }
    p.carried = std::move(queue);

    if (!phase && p.down) phase = p.position == before ? TouchPhase::Stationary : TouchPhase::Moved;
    p.hasTouch = phase.has_value();
    if (p.hasTouch) {
        p.touch.fingerId = p.id;
        p.touch.phase = *phase;
        p.touch.position = p.position;
        p.touch.deltaPosition = *phase == TouchPhase::Began || !wasDown ? Vector2{} : p.position - before;
    }
}

// The touch a pointer shows in this frame, if any.
std::optional<Input::Touch> TouchOf(const PointerState& p) {
    if (!p.hasTouch) return std::nullopt;
    if (!Current()) {
        // A frame without a feed: a held pointer stays where it was, anything else is over.
        if (!p.down) return std::nullopt;
        Input::Touch held = p.touch;
        held.phase = Input::TouchPhase::Stationary;
        held.deltaPosition = {};
        return held;
    }
    return p.touch;
}

}  // namespace

void Input::Feed(const std::vector<InputEvent>& events) {
    InputState& s = S();
    s.frame = Time::FrameCount();
    s.back = s.submit = s.resumed = false;
    s.backspaces = 0;
    s.text.clear();

    std::vector<std::deque<InputEvent>> queues;
    for (PointerState& p : s.pointers) queues.push_back(std::move(p.carried));
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::Back: s.back = true; break;
            case InputEvent::Type::TextInput: s.text += e.text; break;
            case InputEvent::Type::KeyBackspace: ++s.backspaces; break;
            case InputEvent::Type::KeyEnter: s.submit = true; break;
            case InputEvent::Type::Resumed: s.resumed = true; break;
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::KeyUp:
                s.keys[static_cast<std::size_t>(e.key)] = e.type == InputEvent::Type::KeyDown;
                break;
            default: {
                if (!IsPointer(e.type)) break;
                const auto it = std::find_if(s.pointers.begin(), s.pointers.end(),
                                             [&](const PointerState& p) { return p.id == e.pointer; });
                if (it != s.pointers.end()) {
                    queues[static_cast<std::size_t>(it - s.pointers.begin())].push_back(e);
                } else if (e.type == InputEvent::Type::PointerDown) {  // anything else of an unknown pointer counts for nothing
                    PointerState fresh;
                    fresh.id = e.pointer;
                    s.pointers.push_back(std::move(fresh));
                    queues.emplace_back(1, e);
                }
                break;
            }
        }
    }
    for (std::size_t i = 0; i < s.pointers.size(); ++i) {
        Step(s.pointers[i], queues[i]);
        if (s.pointers[i].hasTouch) s.lastSeen = s.pointers[i].position;
    }
    std::erase_if(s.pointers, [](const PointerState& p) { return !p.down && !p.hasTouch && p.carried.empty(); });
}

std::vector<Input::Touch> Input::Touches() {
    std::vector<Touch> out;
    for (const PointerState& p : S().pointers) {
        if (auto t = TouchOf(p)) out.push_back(*t);
    }
    return out;
}

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

std::optional<Input::Touch> Input::GetTouch() {
    for (const PointerState& p : S().pointers) {
        if (auto t = TouchOf(p)) return t;
    }
    return std::nullopt;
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

Vector2 Input::PointerPosition() {
    const auto t = GetTouch();
    return t ? t->position : S().lastSeen;
}
bool Input::BackPressed() { return S().back && Current(); }
const std::string& Input::TextTyped() {
    static const std::string none;
    return Current() ? S().text : none;
}
int Input::Backspaces() { return Current() ? S().backspaces : 0; }
bool Input::SubmitPressed() { return S().submit && Current(); }
bool Input::Resumed() { return S().resumed && Current(); }

Vector2 Input::HeldDirection() {
    const auto held = [](InputEvent::Key k) { return S().keys[static_cast<std::size_t>(k)] ? 1.0f : 0.0f; };
    const Vector2 d{held(InputEvent::Key::Right) - held(InputEvent::Key::Left),
                    held(InputEvent::Key::Up) - held(InputEvent::Key::Down)};
    const float length = std::hypot(d.x, d.y);
    return length > 0 ? Vector2{d.x / length, d.y / length} : Vector2{};
}

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
