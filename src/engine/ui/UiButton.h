#pragma once
// A clickable object. Its target widget (the widget on its object, or a child named by
// SetTargetPath) becomes touchable; pressing tints the target with the pressed colour (the press
// reaction) and scales the object by PressScale (the press scaling), each switchable; letting go
// over it runs the click handlers. A disabled button takes no touches and shows DisabledColor.
// The visual changes run in unscaled time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UiPointerTarget.h"

namespace engine {

class UiWidget;

class UiButton final : public Cloneable<UiButton>, public UiPointerTarget {
public:
    // Replaces the click handlers with fn (null clears them).
    void SetOnClick(std::function<void()> fn);
    void AddOnClick(std::function<void()> fn);
    // Runs the click handlers, as a tap would (when enabled).
    void Click();

    // A child path for the target widget; empty for the widget on this object.
    void SetTargetPath(std::string path) { m_targetPath = std::move(path); }
    UiWidget* TargetWidget() const;

    // The sprite the target (a UiSprite) shows when not pressed, and when pressed (empty: the same).
    const std::string& NormalSprite() const { return m_normalSprite; }
    void SetNormalSprite(std::string name);
    void SetPressedSprite(std::string name) { m_pressedSprite = std::move(name); }

    // The target's colour at rest (the target's own colour unless set); setting it shows it at
    // once unless pressed.
    ColorF DefaultColor() const { return m_defaultColor; }
    void SetDefaultColor(ColorF color);
    ColorF PressedColor() const { return m_pressedColor; }
    void SetPressedColor(ColorF color) { m_pressedColor = color; }
    ColorF DisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(ColorF color) { m_disabledColor = color; }

    bool PressReaction() const { return m_pressReaction; }
    void SetPressReaction(bool on) { m_pressReaction = on; }
    bool PressScaling() const { return m_pressScaling; }
    // Switching it off while pressed puts the scale back.
    void SetPressScaling(bool on);
    float PressScale() const { return m_pressScale; }
    void SetPressScale(float scale) { m_pressScale = scale; }

    bool IsPressed() const { return m_press.pressed; }

    void OnPointerPress(bool pressed) override;
    void OnPointerClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowColor(ColorF color, bool animate);
    void ShowScale(bool pressed);

    std::vector<std::function<void()>> m_onClick;
    std::string m_targetPath;
    std::string m_normalSprite;
    std::string m_pressedSprite;
    ColorF m_defaultColor = ColorF::White();
    ColorF m_pressedColor{0.72f, 0.72f, 0.72f, 1};
    ColorF m_disabledColor{0.5f, 0.5f, 0.5f, 1};
    bool m_pressReaction = true;
    bool m_pressScaling = true;
    float m_pressScale = 0.95f;
    bool m_defaultColorSet = false;
    // The state of a press; a copy of the button starts unpressed, with no tweens of its own yet.
    struct Press {
        bool pressed = false;
        bool hasRestScale = false;
        Vector3 restScale{1, 1, 1};
        Tween color;
        Tween scale;
        Press() = default;
        Press(const Press&) {}
        Press& operator=(const Press&) { return *this; }
    };
    Press m_press;
};

}  // namespace engine
