#include "engine/ui/UiButton.h"

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"

namespace engine {
namespace {

constexpr float kReactTime = 0.1f;

}  // namespace

void UiButton::SetOnClick(std::function<void()> fn) {
    m_onClick.clear();
    AddOnClick(std::move(fn));
}

void UiButton::AddOnClick(std::function<void()> fn) {
    if (fn) m_onClick.push_back(std::move(fn));
}

void UiButton::Click() {
    if (!IsActiveAndEnabled()) return;
    const auto handlers = m_onClick;  // a handler may change them
    const std::string where = Owner() ? Owner()->Path() : "";
    for (const auto& fn : handlers) ExceptionReport::Guard("click on \"" + where + "\"", fn);
}

UiWidget* UiButton::TargetWidget() const {
    if (!Owner()) return nullptr;
    if (m_targetPath.empty()) return Owner()->GetComponent<UiWidget>();
    const GameObject* child = Owner()->FindChild(m_targetPath);
    return child ? child->GetComponent<UiWidget>() : nullptr;
}

void UiButton::SetNormalSprite(std::string name) {
    m_normalSprite = std::move(name);
    if (m_press.pressed && !m_pressedSprite.empty()) return;
    if (auto* sprite = ComponentCast<UiSprite>(TargetWidget())) sprite->SetSpriteName(m_normalSprite);
}

void UiButton::SetDefaultColor(ColorF color) {
    m_defaultColor = color;
    m_defaultColorSet = true;
    if (!m_press.pressed && Enabled()) ShowColor(color, false);
}

void UiButton::SetPressScaling(bool on) {
    if (!on && m_press.pressed) ShowScale(false);
    m_pressScaling = on;
}

void UiButton::ShowColor(ColorF color, bool animate) {
    UiWidget* w = TargetWidget();
    if (!w) return;
    m_press.color.Kill();
    if (animate) {
        m_press.color = Tweens::ColorTo(w, color, kReactTime).SetUpdate(TweenUpdate::Frame, true).SetEase(Ease::Linear);
    } else {
        w->SetColor(color);
    }
}

void UiButton::ShowScale(bool pressed) {
    Transform* t = Transform::Of(Owner());
    if (!t) return;
    m_press.scale.Kill();
    if (pressed) {
        m_press.restScale = t->LocalScale();
        m_press.hasRestScale = true;
        m_press.scale = Tweens::ScaleTo(t, m_press.restScale * m_pressScale, kReactTime).SetUpdate(TweenUpdate::Frame, true);
    } else if (m_press.hasRestScale) {
        m_press.hasRestScale = false;
        m_press.scale = Tweens::ScaleTo(t, m_press.restScale, kReactTime).SetUpdate(TweenUpdate::Frame, true);
    }
}

void UiButton::OnPointerPress(bool pressed) {
    if (pressed == m_press.pressed) return;
    m_press.pressed = pressed;
    if (m_pressReaction) ShowColor(pressed ? m_defaultColor * m_pressedColor : m_defaultColor, true);
    if (!m_pressedSprite.empty()) {
        if (auto* sprite = ComponentCast<UiSprite>(TargetWidget())) {
            sprite->SetSpriteName(pressed ? m_pressedSprite : m_normalSprite);
        }
    }
    if (m_pressScaling || !pressed) ShowScale(pressed && m_pressScaling);
}

void UiButton::OnPointerClick() { Click(); }

void UiButton::Awake() {
    if (UiWidget* w = TargetWidget()) {
        w->SetTouchable(true);
        if (!m_defaultColorSet) m_defaultColor = w->GetColor();
        m_defaultColorSet = true;
        if (auto* sprite = ComponentCast<UiSprite>(w); sprite && m_normalSprite.empty()) {
            m_normalSprite = sprite->SpriteName();
        }
    }
}

void UiButton::OnEnable() {
    if (m_defaultColorSet) ShowColor(m_defaultColor, false);
}

void UiButton::OnDisable() {
    if (m_press.pressed) {
        m_press.pressed = false;
        ShowScale(false);
        m_press.scale.Complete();
    }
    if (UiWidget* w = TargetWidget()) {
        m_press.color.Kill();
        w->SetColor(m_disabledColor);
    }
}

}  // namespace engine
