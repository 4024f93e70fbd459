/*
 * Checks how a Transform turns local position, scale, rotation and mirroring into world values and
 * back, through parents that may have no Transform of their own. Each test builds a small chain of
 * objects, gives it local values and compares the results with figures worked out by hand, to
 * within 1e-4 where vectors are compared. Rotations are in degrees and run anticlockwise, so 90
 * takes the x axis to the y axis.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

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
    // The local x of 3 is scaled by 2, turned by 90 degrees into a y of 6 and moved by (10, 0, 1);
    // z adds up as 1 - 3 = -2.
    ExpectNear(f->Position(), {10, 6, -2});
    ExpectNear(f->LossyScale(), {2, 2, 1});
    EXPECT_FLOAT_EQ(f->Rotation(), 90);

    f->SetPosition({0, 0, 0});
    ExpectNear(f->Position(), {0, 0, 0});
    // The way back undoes the steps in reverse order: taking off the room's place gives (-10, 0),
    // turning by -90 degrees (0, 10), halving (0, 5).
    ExpectNear(f->LocalPosition(), {0, 5, -1});
    ExpectNear(r->InverseTransformPoint(r->TransformPoint({7, -2, 4})), {7, -2, 4});
    EXPECT_EQ(Transform::Of(figure), f) << "one Transform per object";

    // The way back divides by the scale, so a zero on one axis needs handling of its own.
    r->SetLocalScale({0, 1, 1});
    const Vector3 back = Transform::ToLocal(figure, {1, 1, 1});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y)) << "a zero scale gives no infinities";
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    GameObject* map = GameObject::Create("Map");
    Transform* m = Transform::Of(map);
    m->SetLocalPosition({5, 3, 0});
    m->SetLocalScale({2, 2, 1});
    m->SetLocalRotation(90);
    GameObject* pickup = GameObject::Create("Pickup");
    Transform* p = Transform::Of(pickup);
    p->SetLocalPosition({1, 2, 0.2f});
    p->SetLocalScale({0.5f, 0.5f, 0.5f});

    pickup->SetParent(map, true);
    EXPECT_EQ(pickup->Parent(), map);
    ExpectNear(p->Position(), {1, 2, 0.2f});
    ExpectNear(p->LossyScale(), {0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(p->Rotation(), 0, 1e-4);
    pickup->SetParent(nullptr, true);
    ExpectNear(p->Position(), {1, 2, 0.2f});
    ExpectNear(p->LocalScale(), {0.5f, 0.5f, 0.5f});

    pickup->SetParent(map);  // the local values kept
    ExpectNear(p->LocalPosition(), {1, 2, 0.2f});
    // (1, 2) doubled is (2, 4), turned it is (-4, 2), and adding (5, 3) gives (1, 5).
    ExpectNear(p->Position(), {1, 5, 0.2f});
}

TEST_F(TransformTest, AMirrorTurnsTheSubtreeAboutTheVerticalAxis) {
    GameObject* back = GameObject::Create("BackGround");
    Transform* b = Transform::Of(back);
    b->SetLocalPosition({10, 0, 0});
    GameObject* tree = GameObject::Create("Tree", back);
    Transform::Of(tree)->SetLocalPosition({3, 1, 0});
    b->SetMirrored(true);
    // The mirror flips x about the parent's own place: 10 - 3 = 7.
    ExpectNear(Transform::Of(tree)->Position(), {7, 1, 0});
    ExpectNear(Transform::Of(tree)->LossyScale(), {-1, 1, 1});
    ExpectNear(b->InverseTransformPoint({7, 1, 0}), {3, 1, 0});
    ExpectNear(b->LocalScale(), {1, 1, 1});  // the scale itself is left alone
    b->SetMirrored(false);
    ExpectNear(Transform::Of(tree)->Position(), {13, 1, 0});
}

}  // namespace
