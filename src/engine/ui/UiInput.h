#pragma once
// A text input field. A tap focuses it (one field at a time; a press anywhere else takes the focus
// away); while focused, typed text is added up to CharacterLimit characters (0: no limit),
// Backspace removes the last character and Enter submits and leaves the field. Its label (the
// label on its object, or a child named by SetLabelPath, "Label" by default) shows the value, or
// the placeholder in PlaceholderColor while the value is empty; the label shows text as typed,
// without markup, or one '*' per character in a masked field (a password).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ColorF.h"
#include "engine/core/Component.h"
#include "engine/ui/UiPointerTarget.h"

namespace engine {

class GameObject;
class UiLabel;

class UiInput final : public Cloneable<UiInput>, public UiPointerTarget {
public:
    const std::string& Value() const { return m_value; }
    // Sets the value (cut to the limit); with notify the change handlers run when it changed.
    void SetValue(std::string value, bool notify = false);
    const std::string& Placeholder() const { return m_placeholder; }
    void SetPlaceholder(std::string text);
    ColorF PlaceholderColor() const { return m_placeholderColor; }
    void SetPlaceholderColor(ColorF color);
    int CharacterLimit() const { return m_limit; }
    void SetCharacterLimit(int limit);
    void SetLabelPath(std::string path);
    bool Masked() const { return m_masked; }
    void SetMasked(bool masked);
    UiLabel* Label() const;

    bool IsFocused() const;
    void Focus();
    void Blur();
    // The focused field, or nullptr.
    static UiInput* Focused();
    // Takes the focus away unless the pressed object is (or is inside) the focused field.
    static void BlurUnless(const GameObject* pressed);

    void SetOnSubmit(std::function<void(const std::string&)> fn) { m_onSubmit = std::move(fn); }
    void SetOnChange(std::function<void(const std::string&)> fn) { m_onChange = std::move(fn); }
    // Runs the submit handler with the value, as Enter does.
    void Submit();

    void OnPointerClick() override { Focus(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show();
    void Changed(bool notify);

    std::string m_value;
    std::string m_placeholder;
    ColorF m_placeholderColor{0.6f, 0.6f, 0.6f, 1};
    ColorF m_textColor = ColorF::White();
    bool m_textColorKnown = false;
    int m_limit = 0;
    bool m_masked = false;
    std::string m_labelPath = "Label";
    std::function<void(const std::string&)> m_onSubmit;
    std::function<void(const std::string&)> m_onChange;
};

}  // namespace engine
