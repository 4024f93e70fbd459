#pragma once
// The click sound of a button: put beside an engine::UiButton, it plays the one-shot "dh_button"
// on every click that the button takes (none while the button is disabled).
#include "engine/core/Component.h"
#include "engine/ui/UiPointerTarget.h"

class UiButton final : public engine::Cloneable<UiButton>, public engine::UiPointerTarget {
public:
    void OnClick();
    void OnPointerClick() override;
};
