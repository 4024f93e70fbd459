/*
 * Turns a touch or the held steering keys into the direction vector Dir. Update picks the source
 * each frame: while m_isPress is set it follows the pressing touch, measured in world units from
 * Center, and otherwise it reads the keys. Whatever moves the pad must read Center again
 * afterwards, as SetCenter and Release do.
 */
#include "explore/JoyStick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiRoot.h"

void JoyStick::Awake() {
    const auto& children = Owner()->Children();
    Stick = children.empty() ? nullptr : engine::Transform::Of(children.front());
    PanelPad = kPanelPad;
    moveDistance = kMoveDistance;
    Center = KnobWorld();
    m_isPress = false;
    m_isMoveStart = false;
}

engine::Vector2 JoyStick::KnobWorld() const {
    const engine::Vector3 at = Stick ? Stick->Position() : engine::Transform::Of(Owner())->Position();
    return {at.x, at.y};
}

void JoyStick::SetCenter(engine::Vector2 centre) {
    engine::Transform* pad = engine::Transform::Of(Owner());
    const engine::Vector2 knob = KnobWorld();
    const engine::Vector3 at = pad->Position();
    // The knob moves with its parent pad, so the pad shifts by the gap between centre and knob.
    pad->SetPosition({at.x + centre.x - knob.x, at.y + centre.y - knob.y, at.z});
    Center = KnobWorld();
}

void JoyStick::Press() {
    if (engine::Settings::GetInt(kFixSetting, 1) != 0) {
        if (const auto touch = engine::UiRoot::PressPosition(Owner())) {
            const engine::Vector3 w = engine::UiRoot::ScreenToWorld(*touch);
            SetCenter({w.x, w.y});
        }
    }
    m_isPress = true;
    m_isMoveStart = false;
}

void JoyStick::Release() {
    m_isPress = false;
    if (Stick) Stick->SetLocalPosition({0, 0, 0});
    Dir = {};
    Axis = {};
    engine::Transform::Of(Owner())->SetLocalPosition(kRestPosition);
    // Read last, because the knob and the pad have both just moved.
    Center = KnobWorld();
}

void JoyStick::Update() {
    if (!m_isPress) {
        SteerByKeys();
        return;
    }
    // The touch that pressed the pad; once it has ended the stick lets go.
    const auto touch = engine::UiRoot::PressPosition(Owner());
    if (!touch) {
        Release();
        return;
    }
    const engine::Vector3 w = engine::UiRoot::ScreenToWorld(*touch);
    Axis = {w.x - Center.x, w.y - Center.y};
    fDistance = std::hypot(Axis.x, Axis.y);
    velocity = std::clamp(fDistance / PanelPad, kMinVelocity, 1.0f);
    if (fDistance > 0) {
        Axis = {Axis.x / fDistance * velocity, Axis.y / fDistance * velocity};
    } else {
        Axis = {};
    }
    const float travel = fDistance > PanelPad ? PanelPad : fDistance;
    if (Stick) {
        const engine::Vector3 at = Stick->Position();
        // Axis already has the strength as its length: a drag of 0.035 on the 0.07 pad gives 0.5,
        // so the knob shifts 0.5 * 0.035 = 0.0175.
        Stick->SetPosition({Center.x + Axis.x * travel, Center.y + Axis.y * travel, at.z});
    }
    // Stays set for the rest of the press: after passing 0.01, a drag back to 0.005 still steers,
    // at strength 0.1.
    if (fDistance > moveDistance) m_isMoveStart = true;
    Dir = m_isMoveStart ? Axis : engine::Vector2{};
}

void JoyStick::SteerByKeys() {
    const engine::Vector2 keys = engine::Input::HeldDirection();
    // Release clears Axis, so keys still held take over on the next update.
    if (keys == Axis) return;
    // A held key is a drag past the pad's edge: full strength, the knob at the edge.
    Axis = keys;
    Dir = keys;
    m_isMoveStart = keys != engine::Vector2{};
    if (Stick) {
        const engine::Vector3 at = Stick->Position();
        Stick->SetPosition({Center.x + keys.x * PanelPad, Center.y + keys.y * PanelPad, at.z});
    }
}
