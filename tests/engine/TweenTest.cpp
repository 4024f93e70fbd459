/*
 * Drives tweens by ticking the frame loop in known steps and checks their values, lifetime and
 * callbacks. A tween made through Tweens is advanced by the loop, not by its handle; the handle
 * serves to configure, pause or kill it and to ask whether it is still active. A sequence takes in
 * other tweens and from then on runs them itself. The expected values rest on counted frames, so
 * the time scale, the fixed step and the order of updates all show in them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Ease.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"

using engine::Ease;
using engine::Easing;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Time;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::TweenUpdate;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60;

class TweenTest : public enginetest::EngineFixture {
protected:
    // Frames until the tween ends (at most limit).
    static int FramesUntilDone(const Tween& t, int limit = 1000) {
        // The limit ends the loop for a tween that does not finish, such as an endless or held
        // one; the count returned is then the limit itself.
        int n = 0;
        while (t.IsActive() && n < limit) {
            engine::FrameLoop::Tick(kFrame);
            ++n;
        }
        return n;
    }
    float value = 0;
    Tween FloatTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, EveryEaseStartsAtZeroEndsAtOneAndIsKnownByName) {
    // Walks the enum by number, so it covers the whole of it only while the values run without
    // gaps from 0 and InOutBounce is the last.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 0), 0) << i;
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-6) << i;
        EXPECT_NEAR(Easing::Evaluate(e, 0.999f), 1, 0.05f) << i;
    }
    EXPECT_NEAR(Easing::Evaluate(Ease::Linear, 0.25f), 0.25f, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0) << "Back overshoots below the start";
    EXPECT_EQ(Easing::FromName("OutQuad"), Ease::OutQuad);
    EXPECT_EQ(Easing::FromName("outquad"), std::nullopt);
}

TEST_F(TweenTest, DurationFollowsTheTimeScaleUnlessUnscaled) {
    struct Case {
        float scale;
        bool unscaled;
        int frames;  // to finish a 1 s tween at 60 frames a second
    };
    for (const Case c : {Case{1, false, 60}, Case{2, false, 30}, Case{2, true, 60}, Case{0, true, 60}}) {
        // Each case starts from a reset game, so that nothing carries over from the one before. At
        // scale 2 a frame counts for 1/30 s, so the 1 s tween takes 30 frames.
        ResetGame();
        Time::SetTimeScale(c.scale);
        value = 0;
        const Tween t = FloatTo(10, 1).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Frame, c.unscaled);
        EXPECT_EQ(FramesUntilDone(t), c.frames) << "scale " << c.scale << " unscaled " << c.unscaled;
        EXPECT_FLOAT_EQ(value, 10);
    }
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensAndFixedOnesUntilItRises) {
    Time::SetTimeScale(0);
    float fixedValue = 0;
    const Tween frame = FloatTo(10, 0.5f).SetEase(Ease::Linear);
    const Tween fixed = Tweens::FromTo<float>(0, 1, 0.1f, [&](float v) { fixedValue = v; }).SetUpdate(TweenUpdate::Fixed);
    Frames(120);
    EXPECT_TRUE(frame.IsActive());
    EXPECT_TRUE(fixed.IsActive());
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FLOAT_EQ(fixedValue, 0);
    Time::SetTimeScale(1);
    Frames(6);  // 0.1 s: five fixed steps of 0.02
    EXPECT_FALSE(fixed.IsActive());
    EXPECT_FLOAT_EQ(fixedValue, 1);
    // 0.1 s of a 0.5 s linear tween to 10 gives 2; the 120 frames at scale 0 added nothing.
    EXPECT_NEAR(value, 10 * 0.1f / 0.5f, 0.01f);
}

TEST_F(TweenTest, ARunningTweenMovedToTheFixedStepAdvancesThereOnly) {
    float moved = 0;
    Tween t = Tweens::FromTo<float>(0, 1, 1, [&](float v) { moved = v; }).SetEase(Ease::Linear);
    engine::FrameLoop::Tick(0.01f);
    EXPECT_NEAR(moved, 0.01f, 1e-5);
    t.SetUpdate(TweenUpdate::Fixed);
    // The fixed clock already holds 0.01 from the tick before, so this one fills a step and takes
    // the tween from 0.01 to 0.03.
    engine::FrameLoop::Tick(0.01f);  // one fixed step of 0.02
    EXPECT_NEAR(moved, 0.03f, 1e-5);
    engine::FrameLoop::Tick(0.01f);  // none
    EXPECT_NEAR(moved, 0.03f, 1e-5);
    // The next tick fills another fixed step, so reading 0.04 and not 0.05 shows that the tween
    // has left the fixed update.
    t.SetUpdate(TweenUpdate::Late);
    engine::FrameLoop::Tick(0.01f);
    EXPECT_NEAR(moved, 0.04f, 1e-5) << "the frame's step, in LateUpdate";
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsAndIntsRound) {
    const Tween t = FloatTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    value = 4;  // changed after making, before the start
    Frames(30);
    EXPECT_FLOAT_EQ(value, 4) << "waits out its delay";
    Frames(30);
    // Half way from 4 to 10 is 7; a start read when the tween was made would be 0 and give 5.
    EXPECT_NEAR(value, 7, 0.01f);
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());

    std::vector<int> seen;
    Tweens::FromTo<int>(0, 3, 0.1f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(10);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 3);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndlessOnesRunUntilKilled) {
    std::vector<float> restart, yoyo;
    Tweens::FromTo<float>(0, 1, 0.5f, [&](float v) { restart.push_back(v); }).SetEase(Ease::Linear).SetLoops(2);
    Tweens::FromTo<float>(0, 1, 0.5f, [&](float v) { yoyo.push_back(v); }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // At this point both kinds read 0.5, one rising and the other falling; the end values, 1 and
    // 0, tell them apart.
    Frames(45);  // 0.75 s: half way through the second loop
    EXPECT_NEAR(restart.back(), 0.5f, 0.02f);
    EXPECT_NEAR(yoyo.back(), 0.5f, 0.02f);
    Frames(20);
    EXPECT_FLOAT_EQ(restart.back(), 1);
    EXPECT_FLOAT_EQ(yoyo.back(), 0) << "an even number of yoyo loops ends at the start";

    const Tween forever = FloatTo(1, 0.1f).SetLoops(-1, LoopType::Yoyo);
    Frames(600);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_LT(forever.Duration(), 0);
    forever.Kill();
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, CompletionRunsChildrenBeforeTheSequenceAndOnCompleteBeforeOnKill) {
    std::vector<std::string> order;
    float a = 0, b = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::FromTo<float>(0, 1, 0.2f, [&](float v) { a = v; }).OnComplete([&] { order.push_back("a"); }))
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(Tweens::FromTo<float>(0, 1, 0.2f, [&](float v) { b = v; }).OnComplete([&] { order.push_back("b"); }))
        .AppendInterval(0.1f);
    s.OnComplete([&] { order.push_back("sequence"); }).OnKill([&] { order.push_back("kill"); });
    // 0.2 + 0.2 + 0.1: the callback takes no time, and the interval puts the sequence's end 0.1 s
    // after that of the second tween.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Frames(6);  // 0.1 s
    EXPECT_GT(a, 0);
    EXPECT_FLOAT_EQ(b, 0) << "the second tween waits for the first";
    Frames(24);  // 0.5 s
    EXPECT_EQ(order, (std::vector<std::string>{"a", "callback", "b", "sequence", "kill"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, JoinRunsBesideTheLastAndInsertPlacesAtATime) {
    float a = 0, b = 0, c = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::FromTo<float>(0, 1, 0.5f, [&](float v) { a = v; }).SetEase(Ease::Linear))
        .Join(Tweens::FromTo<float>(0, 1, 0.5f, [&](float v) { b = v; }).SetEase(Ease::Linear))
        .Insert(1.0f, Tweens::FromTo<float>(0, 1, 0.5f, [&](float v) { c = v; }).SetEase(Ease::Linear));
    Frames(15);
    EXPECT_NEAR(a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(a, b);
    EXPECT_FLOAT_EQ(c, 0);
    Frames(60);
    // 75 frames are 1.25 s, which is 0.25 s into the tween inserted at 1.0, hence half way.
    EXPECT_NEAR(c, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
}

TEST_F(TweenTest, EmptySequenceAndZeroLengthTweenCompleteOnTheNextUpdate) {
    int done = 0;
    Sequence s = Tweens::Sequence();
    s.OnComplete([&] { ++done; });
    float v = 0;
    Tweens::FromTo<float>(0, 5, 0, [&](float x) { v = x; }).OnComplete([&] { ++done; });
    EXPECT_EQ(done, 0) << "nothing completes when made";
    // With scaled time standing still, both can complete only because neither needs any time to
    // pass.
    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateStartWithTheNextOne) {
    std::vector<int> firstStepFrame;
    float v = 0;
    Tweens::FromTo<float>(0, 1, 0.05f, [&](float) {}).OnComplete([&] {
        // Captured by value below, because this local is gone by the time the inner setter runs.
        // The setter records its first call only, and a difference of 1 means that the new tween
        // waited for the next frame.
        const auto made = Time::FrameCount();
        Tweens::FromTo<float>(0, 1, 1, [&, made](float x) {
            if (firstStepFrame.empty()) firstStepFrame.push_back(static_cast<int>(Time::FrameCount() - made));
            v = x;
        });
    });
    Frames(10);
    ASSERT_EQ(firstStepFrame.size(), 1u);
    EXPECT_EQ(firstStepFrame[0], 1);
}

TEST_F(TweenTest, KillByHandleByTargetAndByIdWithOrWithoutCompleting) {
    GameObject* o = GameObject::Create("Panel");
    Transform* t = Transform::Of(o);
    int completes = 0;
    const Tween move = Tweens::MoveLocal(t, {100, 0, 0}, 1).OnComplete([&] { ++completes; });
    const Tween scale = Tweens::ScaleTo(t, 2.0f, 1).OnComplete([&] { ++completes; });
    const Tween other = FloatTo(1, 1);
    Frames(10);
    EXPECT_TRUE(Tweens::IsTweening(t));
    // Neither tween was given a target by hand: MoveLocal and ScaleTo take the transform they
    // change. FloatTo works through lambdas on the fixture's value, so Kill(t) leaves that tween
    // running.
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(completes, 0);
    const float x = t->LocalPosition().x;
    Frames(10);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, x) << "a killed tween stays where it was";

    const Tween again = Tweens::MoveLocalY(t, -50, 1).OnComplete([&] { ++completes; });
    again.Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, -50) << "kill with complete jumps to the end";
    again.Kill();  // a second kill does nothing
    EXPECT_EQ(completes, 1);

    Tween none;
    none.SetEase(Ease::InBack).Kill();
    EXPECT_FALSE(none.IsActive());

    // By id: every tween and sequence of that id, and no other.
    const Tween row = FloatTo(1, 1).SetId("MSStateView");
    Sequence rows = Tweens::Sequence();
    // Append returns the sequence, so the id goes to it and not to the tween inside. With row that
    // makes 2, and the longer id of label shows that whole ids are compared, not beginnings.
    rows.Append(FloatTo(1, 1)).SetId("MSStateView");
    const Tween label = FloatTo(1, 1).SetId("MSStateViewLabel");
    Frames(2);
    EXPECT_EQ(Tweens::KillById("MSStateView"), 2);
    EXPECT_FALSE(row.IsActive());
    EXPECT_FALSE(rows.IsActive());
    EXPECT_TRUE(label.IsActive());
    EXPECT_EQ(Tweens::KillById(""), 0);
}

TEST_F(TweenTest, NestedTweensCannotBeKilledAlone) {
    float v = 0;
    const Tween inner = Tweens::FromTo<float>(0, 1, 1, [&](float x) { v = x; });
    Sequence s = Tweens::Sequence();
    s.Append(inner);
    // The sequence runs inner now, so this call only logs a warning.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_EQ(Count(engine::LogType::Warning), 1);
    s.Kill();
    EXPECT_FALSE(s.IsActive());
    s.Append(FloatTo(1, 1));  // a killed sequence takes nothing
    // The one left is the tween that the sequence refused, which goes on alone; inner ended with
    // its sequence.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensWithoutCallbacks) {
    GameObject* o = GameObject::Create("Figure");
    bool called = false;
    const Tween t = Tweens::MoveLocalX(Transform::Of(o), 5, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    // Ten frames in all are well short of the 1 s length, so it is the destruction and not
    // completion that ends the tween.
    Frames(5);
    GameObject::Destroy(o);
    Frames(5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingSetterEndsOnlyItsTween) {
    const Tween bad = Tweens::FromTo<float>(0, 1, 1, [](float) { throw std::runtime_error("broken label"); });
    const Tween good = FloatTo(1, 1);
    Frames(3);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    // Three frames but one exception: the tween ended at its first throw, so the setter was not
    // called again.
    EXPECT_EQ(Count(engine::LogType::Exception), 1);
}

TEST_F(TweenTest, PauseHoldsATweenAndPlayGoesOn) {
    Tween t = FloatTo(1, 1).SetEase(Ease::Linear);
    Frames(30);
    t.Pause();
    Frames(60);
    EXPECT_NEAR(value, 0.5f, 0.02f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(30);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, YoyoSequenceLoopsForeverWithItsCallbackEachWay) {
    GameObject* o = GameObject::Create("Floor");
    Transform* t = Transform::Of(o);
    int calls = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::ScaleTo(t, 0.97f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
    s.SetLoops(-1, LoopType::Yoyo).SetTarget(t);
    // One loop lasts 30 frames, so the scale is checked at each turn: 0.97, back to 1, then 0.97
    // again.
    Frames(30);
    EXPECT_NEAR(t->LocalScale().x, 0.97f, 1e-4);
    Frames(30);
    EXPECT_NEAR(t->LocalScale().x, 1.0f, 1e-4);
    Frames(30);
    EXPECT_NEAR(t->LocalScale().x, 0.97f, 1e-4);
    // The callback sits at 0.5 s, the far end of the sequence, which the three loops so far have
    // reached twice, at the end of the first and of the third.
    EXPECT_EQ(calls, 2);
    // ScaleTo has the same target, but as a part of the sequence it is not counted.
    EXPECT_EQ(Tweens::Kill(t), 1) << "the sequence has the target";
    t->SetLocalScale(1);
}

}  // namespace
