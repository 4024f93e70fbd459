/*
 * Switches the Skeleton on the same object into UI mode while this widget is enabled, and passes
 * the widget's rectangle on to it for drawing.
 */
#include "engine/ui/UiSkeleton.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

void UiSkeleton::OnEnable() {
    if (Skeleton* skeleton = Owner()->GetComponent<Skeleton>()) skeleton->SetInUi(true);
}

void UiSkeleton::OnDisable() {
    if (Skeleton* skeleton = Owner()->GetComponent<Skeleton>()) skeleton->SetInUi(false);
}

void UiSkeleton::Draw(Renderer& renderer, const Rect& screen, float alpha) {
    const Skeleton* skeleton = Owner()->GetComponent<Skeleton>();
    // A disabled Skeleton stays hidden even while this widget is drawn.
    if (!skeleton || !skeleton->Enabled()) return;
    skeleton->DrawBox(renderer, screen, !skeleton->FlipX(), alpha);
}

}  // namespace engine
