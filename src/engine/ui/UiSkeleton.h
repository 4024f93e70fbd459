#pragma once
// A skeleton shown in a UI tree: the widget takes the Skeleton on its own object out of the world
// camera's drawing and draws its placeholder in the widget's rectangle, in UI order.
#include "engine/ui/UiWidget.h"

namespace engine {

class UiSkeleton final : public Cloneable<UiSkeleton, UiWidget> {
public:
    void Draw(Renderer& renderer, const Rect& screen, float alpha) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
