#pragma once
// The on-screen stick of a run: a pad (this object, a touchable widget) with the knob as its first
// child. A press, with the stored "FixJoyStick" not 0, moves the pad under the finger; dragging
// gives a direction whose length grows with the drag from 0.1 to 1 once it has left the dead zone.
// It follows the touch that pressed it, so other fingers press other widgets meanwhile; that
// touch ending releases it. While no touch holds it, the steering keys (the arrows, W, A, S, D)
// drive it as a drag past the pad's edge would: strength 1 in the keys' direction.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiPointerTarget.h"

class JoyStick : public engine::Cloneable<JoyStick>, public engine::UiPointerTarget {
public:
    static constexpr std::string_view kFixSetting = "FixJoyStick";
    static constexpr float kPanelPad = 0.07f;
    static constexpr float kMoveDistance = 0.01f;
    static constexpr float kMinVelocity = 0.1f;
    static constexpr engine::Vector3 kRestPosition{0, -50, 0};

    void Press();
    void Release();
    // Moves the pad so that the knob's world position is centre.
    void SetCenter(engine::Vector2 centre);
    void Move(engine::Vector2 position) { (void)position; Dir = Axis; }
    engine::Vector2 GetJoyStickVector() const { return Dir; }
    bool IsPress() const { return m_isPress; }

    void OnPointerPress(bool pressed) override {
        if (pressed) {
            Press();
        } else {
            Release();
        }
    }

    engine::Transform* Stick = nullptr;
    engine::Vector2 Axis;
    engine::Vector2 Dir;
    float PanelPad = kPanelPad;
    engine::Vector2 Center;
    float moveDistance = kMoveDistance;
    bool m_isPress = false;
    bool m_isMoveStart = false;
    float fDistance = 0;
    float velocity = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector2 KnobWorld() const;
    void SteerByKeys();
};
