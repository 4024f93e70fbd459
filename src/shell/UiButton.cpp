#include "shell/UiButton.h"

#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "shell/SoundManager.h"

void UiButton::OnClick() { SoundManager::Instance()->PlayShot("dh_button"); }

void UiButton::OnPointerClick() {
    const auto* button = Owner()->GetComponent<engine::UiButton>();
    if (button && button->IsActiveAndEnabled()) OnClick();
}
