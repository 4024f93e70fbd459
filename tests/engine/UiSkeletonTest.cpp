// A skeleton in a UI tree drawn by its UiSkeleton widget: in the widget's rectangle, and no longer
// through the world camera.
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiSkeleton.h"

namespace {

using engine::Color;

class UiSkeletonTest : public enginetest::UiFixture {
protected:
    Color At(float x, float y) const {
        return renderer->FramePixel(static_cast<int>(x), static_cast<int>(y)).value_or(Color{1, 2, 3, 4});
    }
    void Draw() {
        renderer->BeginFrame(true);
        renderer->Clear({0, 0, 0, 255});
        engine::Camera::DrawWorld(*renderer);
        engine::UiRoot::DrawAll(*renderer);
        renderer->EndFrame();
    }
};

TEST_F(UiSkeletonTest, TheSkeletonDrawsInTheWidgetRectangleNotThroughTheWorldCamera) {
    // A world camera centred on the box's world position (the UI root spans 2 units in height),
    // so a world draw of it would fill the screen's centre.
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(0.01f);
    engine::Transform::Of(eye)->SetLocalPosition({200.0f / 960, 0.5f / 960});
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "box";
    data->size = {1, 1};
    data->animations = {{"open", 1, {}}};
    engine::GameObject* box = Make("Box", {200, 0});
    auto* skeleton = box->AddComponent<engine::Skeleton>();
    skeleton->SetData(data);
    skeleton->SetAnimation(0, "open", false);
    Widget<engine::UiSkeleton>(box, {300, 300}, 2);
    engine::FrameLoop::Tick(1.0f / 60);
    Draw();

    const Color clear = At(5, 5);  // the camera's background
    const engine::Vector2 inside = Screen(200 - 100, -100);  // off the centred label
    const Color fill = At(inside.x, inside.y);
    EXPECT_NE(fill, clear);  // the placeholder's fill
    EXPECT_GT(int(fill.r) + fill.g + fill.b, 60);
    const engine::Vector2 outside = Screen(200 - 200, 0);
    EXPECT_EQ(At(outside.x, outside.y), clear);
    // The world pass leaves it out.
    EXPECT_EQ(At(540, 960), clear);

    // Switched off, the widget gives the skeleton back to the world camera.
    box->GetComponent<engine::UiSkeleton>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(inside.x, inside.y), clear);
    EXPECT_NE(At(540, 960), clear);
}

}  // namespace
