#include "engine/Transform.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class TransformTest : public enginetest::EngineFixture {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, WorldValuesComeThroughTheAncestorsThatHaveATransform) {
    GameObject* room = GameObject::Create("Room");
    Transform* r = Transform::Of(room);
    r->SetLocalPosition({10, 0, 1});
    r->SetLocalScale({2, 2, 1});
    r->SetLocalRotation(90);
    GameObject* plain = GameObject::Create("Group", room);  // no Transform: counts as none
    GameObject* figure = GameObject::Create("Figure", plain);
    Transform* f = Transform::Of(figure);
    f->SetLocalPosition({3, 0, -3});
    ExpectNear(f->Position(), {10, 6, -2});
    ExpectNear(f->LossyScale(), {2, 2, 1});
    EXPECT_FLOAT_EQ(f->Rotation(), 90);

    f->SetPosition({0, 0, 0});
    ExpectNear(f->Position(), {0, 0, 0});
    ExpectNear(f->LocalPosition(), {0, 5, -1});
    ExpectNear(r->InverseTransformPoint(r->TransformPoint({7, -2, 4})), {7, -2, 4});
    EXPECT_EQ(Transform::Of(figure), f) << "one Transform per object";

    r->SetLocalScale({0, 1, 1});
    const Vector3 back = Transform::ToLocal(figure, {1, 1, 1});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y)) << "a zero scale gives no infinities";
}

}  // namespace
