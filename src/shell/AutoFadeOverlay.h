#pragma once
// The fader's overlay: the whole screen in black at the widget's alpha, drawn by its UI root over
// everything else (its panel has the greatest depth). It takes no touches.
#include "engine/ui/UiWidget.h"

class AutoFadeOverlay final : public engine::Cloneable<AutoFadeOverlay, engine::UiWidget> {
public:
    void Draw(engine::Renderer& renderer, const engine::Rect& screen, float alpha) override;
};
