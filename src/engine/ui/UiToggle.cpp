/*
 * Keeps a toggle's value, its check mark and the other toggles of its group in step. Enabled
 * toggles are listed in Live by weak reference, and SetValue and GetActiveToggle search that list.
 * Taps go through SetValue, which turns the others off before it changes its own value, shows the
 * mark and runs the handlers.
 */
#include "engine/ui/UiToggle.h"

#include <algorithm>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiWidget.h"

namespace engine {
namespace {

std::vector<WeakRef<UiToggle>>& Live() {
    static auto* live = new std::vector<WeakRef<UiToggle>>;
    return *live;
}

}  // namespace

void UiToggle::SetValue(bool value, bool notify) {
    if (value && m_group != 0) {
        // A copy, because handlers run by the inner SetValue may enable or disable toggles, which
        // changes Live during the walk.
        const auto live = Live();
        for (const auto& ref : live) {
            UiToggle* other = ref.Get();
            if (other && other != this && other->m_group == m_group && other->m_value) other->SetValue(false, notify);
        }
    }
    if (value == m_value) return;
    m_value = value;
    ShowCheckmark();
    if (!notify) return;
    // Copied so that a handler may add or replace handlers while they run.
    const auto handlers = m_onChange;
    for (const auto& fn : handlers) ExceptionReport::Guard("toggle change", [&] { fn(value); });
}

void UiToggle::SetCheckmarkPath(std::string path) {
    m_checkmarkPath = std::move(path);
    ShowCheckmark();
}

GameObject* UiToggle::Checkmark() const {
    return Owner() && !m_checkmarkPath.empty() ? Owner()->FindChild(m_checkmarkPath) : nullptr;
}

void UiToggle::ShowCheckmark() const {
    if (GameObject* mark = Checkmark()) mark->SetActive(m_value);
}

void UiToggle::SetOnChange(std::function<void(bool)> fn) {
    m_onChange.clear();
    AddOnChange(std::move(fn));
}

void UiToggle::AddOnChange(std::function<void(bool)> fn) {
    if (fn) m_onChange.push_back(std::move(fn));
}

UiToggle* UiToggle::GetActiveToggle(int group) {
    for (const auto& ref : Live()) {
        UiToggle* t = ref.Get();
        if (t && t->m_group == group && t->m_value) return t;
    }
    return nullptr;
}

void UiToggle::OnPointerClick() {
    if (m_value && m_group != 0 && !m_canBeNone) return;
    SetValue(!m_value);
}

void UiToggle::Awake() {
    if (auto* w = Owner()->GetComponent<UiWidget>()) w->SetTouchable(true);
    ShowCheckmark();
}

void UiToggle::OnEnable() {
    // Removes this toggle first so that it is listed once, and drops dead references on the way.
    std::erase_if(Live(), [this](const auto& r) { return !r || r.Is(this); });
    Live().emplace_back(this);
}

void UiToggle::OnDisable() {
    std::erase_if(Live(), [this](const auto& r) { return !r || r.Is(this); });
}

}  // namespace engine
