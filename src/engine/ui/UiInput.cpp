#include "engine/ui/UiInput.h"

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiWidget.h"

namespace engine {
namespace {

WeakRef<UiInput>& FocusRef() {
    static auto* focused = new WeakRef<UiInput>;
    return *focused;
}

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most limit code points of text (0: all), never cutting a character in two.
std::string Cut(std::string text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Continuation(text[i])) continue;
        if (count == limit) {
            text.resize(i);
            break;
        }
        ++count;
    }
    return text;
}

void DropLast(std::string& text) {
    while (!text.empty() && Continuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void UiInput::SetValue(std::string value, bool notify) {
    value = Cut(std::move(value), m_limit);
    if (value == m_value) {
        Show();
        return;
    }
    m_value = std::move(value);
    Changed(notify);
}

void UiInput::Changed(bool notify) {
    Show();
    if (notify && m_onChange) ExceptionReport::Guard("input change", [&] { m_onChange(m_value); });
}

void UiInput::SetPlaceholder(std::string text) {
    m_placeholder = std::move(text);
    Show();
}

void UiInput::SetPlaceholderColor(ColorF color) {
    m_placeholderColor = color;
    Show();
}

void UiInput::SetCharacterLimit(int limit) {
    m_limit = limit > 0 ? limit : 0;
    SetValue(m_value);
}

void UiInput::SetMasked(bool masked) {
    m_masked = masked;
    Show();
}

void UiInput::SetLabelPath(std::string path) {
    m_labelPath = std::move(path);
    m_textColorKnown = false;
    Show();
}

UiLabel* UiInput::Label() const {
    if (!Owner()) return nullptr;
    if (auto* own = Owner()->GetComponent<UiLabel>()) return own;
    const GameObject* child = m_labelPath.empty() ? nullptr : Owner()->FindChild(m_labelPath);
    return child ? child->GetComponent<UiLabel>() : nullptr;
}

bool UiInput::IsFocused() const { return FocusRef().Is(this) && FocusRef(); }

UiInput* UiInput::Focused() { return FocusRef().Get(); }

void UiInput::Focus() {
    if (!IsActiveAndEnabled() || IsFocused()) return;
    if (UiInput* other = Focused()) other->Blur();
    FocusRef() = this;
    Show();
}

void UiInput::Blur() {
    if (!IsFocused()) return;
    FocusRef() = nullptr;
    Show();
}

void UiInput::BlurUnless(const GameObject* pressed) {
    UiInput* focused = Focused();
    if (!focused) return;
    for (const GameObject* o = pressed; o; o = o->Parent()) {
        if (o == focused->Owner()) return;
    }
    focused->Blur();
}

void UiInput::Submit() {
    if (m_onSubmit) ExceptionReport::Guard("input submit", [&] { m_onSubmit(m_value); });
}

void UiInput::Show() {
    UiLabel* label = Label();
    if (!label) return;
    if (!m_textColorKnown) {
        m_textColor = label->GetColor();
        m_textColorKnown = true;
    }
    label->SetMarkup(false);
    const bool empty = m_value.empty();
    std::string shown = m_value;
    if (m_masked) {
        shown.clear();
        for (char c : m_value)
            if (!Continuation(c)) shown += '*';
    }
    label->SetText(empty && !IsFocused() ? m_placeholder : shown + (IsFocused() ? "|" : ""));
    label->SetColor(empty && !IsFocused() ? m_placeholderColor : m_textColor);
}

void UiInput::Awake() {
    if (auto* w = Owner()->GetComponent<UiWidget>()) w->SetTouchable(true);
    m_value = Cut(m_value, m_limit);
    Show();
}

void UiInput::OnDisable() { Blur(); }

void UiInput::Update() {
    if (!IsFocused()) return;
    std::string value = m_value;
    for (int i = 0; i < Input::Backspaces(); ++i) DropLast(value);
    value = Cut(value + Input::TextTyped(), m_limit);
    if (value != m_value) {
        m_value = std::move(value);
        Changed(true);
    }
    if (Input::SubmitPressed()) {
        Blur();
        Submit();
    }
}

}  // namespace engine
