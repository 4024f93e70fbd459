// Pollution puddles: an emission's trail, the drawn looks, the growth, the fade back into the
// pool and the reuse, the alpha below which a puddle hurts no one.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "explore/FieldFixture.h"
#include "explore/ObjPoolManager.h"
#include "explore/PollutionObj.h"
#include "explore/SplatterSystem.h"

namespace {

// Emits puddles through the scene's single SplatterSystem and checks the objects that come out:
// position, sprite, tint, scale, alpha and attack power. A test starts from Plain(), changes the
// fields it is about, emits under the current stage's map or a parent of its own, then lets game
// time pass with Seconds(). Where a minimum and maximum are set equal, the random draw can give
// one value, so exact results can be expected. Puddles come from the shared liquid pool, so its
// count and the reused object are part of what is checked.
class SplatterSystemTest : public FieldFixture {
protected:
    static SplatterData Plain() {
        SplatterData data;
        data.SplatterSprites = {"puddle_a", "puddle_b"};
        data.SplatterColor = {0.5f, 1, 0.5f, 1};
        return data;
    }
    static SplatterSystem& System() {
        EXPECT_NE(SplatterSystem::Instance, nullptr);
        return *SplatterSystem::Instance;
    }
    static const ObjPool& Pool() { return ObjPoolManager::GetInst().PollutionLiquidPool(); }
    // Transform::Of is given a non-const pointer, hence the cast; the object is only read here.
    static engine::Vector3 At(const engine::GameObject* o) { return engine::Transform::Of(const_cast<engine::GameObject*>(o))->Position(); }
};

}  // namespace

TEST_F(SplatterSystemTest, AnEmissionTrailsTowardPlusXAndYAtDepthNine) {
    SplatterData data = Plain();
    data.NumberOfSplattersPerEmission = 3;
    data.RandomPosRange = 0.2f;
    engine::GameObject* parent = engine::GameObject::Create("Parent", run->GetNowStage()->m_pMap.Get());
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        // The parent is kept across the seeds and its children pile up, so each round looks only
        // at the three added after this count.
        const std::size_t before = parent->ChildCount();
        System().LeaveSplatter(data, {1, 1}, parent, 4);
        ASSERT_EQ(parent->ChildCount(), before + 3);
        engine::Vector3 last{1, 1, 0};
        for (std::size_t i = before; i < before + 3; ++i) {
            const engine::Vector3 p = At(parent->Child(i));
            // Each puddle is compared with the one before it, the first with the emission point,
            // so the trail may stand still on an axis but never turn back.
            EXPECT_GE(p.x, last.x);
            EXPECT_GE(p.y, last.y);
            EXPECT_FLOAT_EQ(p.z, SplatterSystem::kDepth);
            last = p;
        }
        // Three steps of at most RandomPosRange each: 1 + 3 * 0.2 = 1.6, with a little room for
        // float rounding.
        EXPECT_LE(last.x, 1.6f + 1e-5f);
        EXPECT_LE(last.y, 1.6f + 1e-5f);
    }
}

TEST_F(SplatterSystemTest, APuddleTakesItsDrawnLooksAndGrowsInToExactlyItsSize) {
    SplatterData data = Plain();
    data.MinScale = data.MaxScale = 2;
    data.MinAngle = data.MaxAngle = 30;
    data.MinIntensity = data.MaxIntensity = 0.5f;
    data.MinAlpha = data.MaxAlpha = 0.7f;
    data.FadesIn = true;
    data.FadeInDuration = 0.5f;
    data.FadeInStartingScale = 0.4f;
    engine::GameObject* puddle = System().EmitSingleSplatter(data, {2, 3, 0}, run->GetNowStage()->m_pMap.Get(), 6);
    ASSERT_NE(puddle, nullptr);
    const auto* sprite = puddle->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(sprite->Sprite() == "puddle_a" || sprite->Sprite() == "puddle_b") << sprite->Sprite();
    const engine::ColorF color = sprite->GetColor();
    // Intensity scales the tint: red 0.5 * 0.5 = 0.25 and green 1 * 0.5 = 0.5, while alpha comes
    // out at the drawn 0.7, not halved.
    EXPECT_FLOAT_EQ(color.r, 0.25f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.7f);
    EXPECT_FLOAT_EQ(engine::Transform::Of(puddle)->LocalRotation(), 30);
    EXPECT_EQ(puddle->GetComponent<PollutionObj>()->m_iAttackPower, 6);
    const float first = engine::Transform::Of(puddle)->LocalScale().x;
    // The growth starts at 0.4 of the drawn scale, 0.4 * 2 = 0.8, and must still be short of 2
    // right after the emission.
    EXPECT_GE(first, 0.8f);
    EXPECT_LT(first, 2);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(engine::Transform::Of(puddle)->LocalScale().x, 2);
}

TEST_F(SplatterSystemTest, AFadingPuddleGoesBackToThePoolAfterItsDelayAndDurationAndIsReused) {
    SplatterData data = Plain();
    data.FadesOut = true;
    data.SecondsUntilFadeOutStarts = 1;
    data.FadeOutDuration = 0.5f;
    engine::GameObject* map = run->GetNowStage()->m_pMap.Get();
    engine::GameObject* puddle = System().EmitSingleSplatter(data, {2, 3, 0}, map, 1);
    ASSERT_NE(puddle, nullptr);
    const auto* sprite = puddle->GetComponent<engine::SpriteRenderer>();
    // 0.25 s into a 0.5 s fade that began at 1 s, so alpha should be near one half; the bounds
    // leave room for the tick size.
    Seconds(1.25f);
    EXPECT_TRUE(puddle->ActiveSelf());
    EXPECT_GT(sprite->Alpha(), 0.3f);
    EXPECT_LT(sprite->Alpha(), 0.7f);
    // 1.6 s in all, past the fade's end at 1 + 0.5 s.
    Seconds(0.35f);
    EXPECT_FALSE(puddle->ActiveSelf());
    EXPECT_EQ(sprite->Alpha(), 0);
    EXPECT_EQ(Pool().HandedOutCount(), 0);
    EXPECT_EQ(System().EmitSingleSplatter(data, {2, 3, 0}, map, 1), puddle) << "the pool's copy again";
    // The fade left this same object at alpha 0, so emitting it again has to restore its opacity.
    EXPECT_FLOAT_EQ(puddle->GetComponent<engine::SpriteRenderer>()->Alpha(), 1);
}

TEST_F(SplatterSystemTest, OnlyAPuddleOpaqueEnoughHurtsTheExplorerWhoStepsIn) {
    for (const float alpha : {0.4f, 0.9f}) {
        SCOPED_TRACE(alpha);
        // A new field for each alpha, so the health lost in one round can't carry over to the
        // next.
        Fresh();
        SplatterData data = Plain();
        data.MinAlpha = data.MaxAlpha = alpha;
        const engine::Vector3 at = engine::Transform::Of(explorer->Owner())->Position();
        engine::GameObject* puddle = System().EmitSingleSplatter(data, at, run->GetNowStage()->m_pMap.Get(), 5);
        ASSERT_NE(puddle, nullptr);
        Seconds(0.1f);
        // Full health is 20 and the puddle's power is 5, so a hit leaves 15. The two alphas only
        // show that the limit lies somewhere from 0.4 to 0.9, not its exact value.
        EXPECT_FLOAT_EQ(explorer->GetHp(), alpha < 0.5f ? 20 : 15);
        ObjPoolManager::GetInst().PushPollutionLiquid(puddle);
    }
}

