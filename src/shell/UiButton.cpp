/*
 * Plays the click sound when the engine button on the same object is there, active and enabled.
 */
#include "shell/UiButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "shell/SoundManager.h"

void UiButton::OnClick() { SoundManager::Instance()->PlayShot("dh_button"); }

void UiButton::OnPointerClick() {
    const auto* button = Owner()->GetComponent<engine::UiButton>();
    if (button && button->IsActiveAndEnabled()) OnClick();
}
