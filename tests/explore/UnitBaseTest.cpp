// The unit base of the run's fighters: the angle and facing from the move direction, the stun
// that keeps the facing, the HP clamp, the buff list stepped once per call with ended buffs and
// their debuff icons removed, and the depth by height.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/DebuffIcon.h"
#include "explore/UnitBase.h"
#include "support/GameReset.h"

namespace {

class TestUnit : public engine::Cloneable<TestUnit, UnitBase> {
public:
    std::vector<std::string> heard;

protected:
    void OnSkeletonComplete(int, const std::string& animation) override { heard.push_back("end " + animation); }
    void OnSkeletonEvent(int, const std::string&, const std::string& event) override { heard.push_back(event); }
};

// Ends once it has been stepped `life` times; counts its steps.
class CountedBuff : public Buff {
public:
    CountedBuff(const BuffManager::buffData* row, int life) : Buff(row), m_life(life) {}
    void UpdateBuff(float) override { m_isEnd = ++steps >= m_life; }
    int steps = 0;

private:
    int m_life;
};

class UnitBaseTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGame();
        engine::GameObject* object = engine::GameObject::Create("Unit");
        engine::GameObject::Create("SkeletonAnim", object)->AddComponent<engine::Skeleton>();
        m_grid = engine::GameObject::Create("DebuffGird", object);
        unit = object->AddComponent<TestUnit>();
        engine::FrameLoop::Tick(0.01f);  // started
    }
    void TearDown() override { ResetGame(); }

    engine::GameObject* Icon(const BuffManager::buffData* row) {
        engine::GameObject* icon = engine::GameObject::Create("Icon", m_grid);
        icon->AddComponent<DebuffIcon>()->m_pBuffData = row;
        return icon;
    }

    TestUnit* unit = nullptr;
    engine::GameObject* m_grid = nullptr;
};

}  // namespace

TEST_F(UnitBaseTest, TheAngleAndFacingFollowTheMoveDirection) {
    struct Case {
        engine::Vector2 dir;
        float angle;
        UnitBase::Direction facing;
    };
    using D = UnitBase::Direction;
    const Case cases[] = {
        {{-0.3f, 0.4f}, 126.8699f, D::Left},  // the angle of the unit direction (-0.6, 0.8)
        {{0.3f, -0.4f}, 306.8699f, D::Right},
        {{0, 1}, 90, D::Left},
        {{0, -1}, 270, D::Right},
        {{1, 0}, 0, D::Right},
        {{-1, 0}, 180, D::Left},
        {{3, 4}, 53.1301f, D::Right},     // longer than 1: still an angle
        {{-2.5f, -0.1f}, 182.2906f, D::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dir.x) + ", " + std::to_string(c.dir.y));
        unit->SetMoveDir(c.dir);
        unit->UnitUpdate();
        EXPECT_FALSE(std::isnan(unit->GetNowAngle()));
        EXPECT_NEAR(unit->GetNowAngle(), c.angle, 1e-3);
        EXPECT_EQ(unit->GetNowDirection(), c.facing);
        EXPECT_EQ(unit->GetNowSkeleton()->FlipX(), c.facing == D::Right);
    }
    // A zero direction changes nothing; a stunned unit keeps its facing.
    unit->SetMoveDir({0, 0});
    unit->UnitUpdate();
    EXPECT_EQ(unit->GetNowDirection(), D::Left);
    unit->SetUnitState(UnitBase::UnitState::Stun);
    unit->SetMoveDir({1, 0});
    unit->UnitUpdate();
    EXPECT_EQ(unit->GetNowDirection(), D::Left);
    unit->SetUnitState(UnitBase::UnitState::Normal);
    unit->UnitUpdate();
    EXPECT_EQ(unit->GetNowDirection(), D::Right);
}

TEST_F(UnitBaseTest, HpIsClampedSpeedIsWholeAndDepthFollowsHeight) {
    unit->SetMaxHp(200);
    unit->SetHp(250);
    EXPECT_EQ(unit->GetHp(), 200);
    unit->SetHp(-5);
    EXPECT_EQ(unit->GetHp(), 0);
    unit->SetHp(120.5f);
    EXPECT_EQ(unit->GetHp(), 120.5f);
    unit->SetMoveSpeed(3);
    EXPECT_EQ(unit->GetMoveSpeed(), 3.0f);
    engine::Transform::Of(unit->Owner())->SetPosition({4, 12, 0});
    unit->SetZPos();
    EXPECT_NEAR(engine::Transform::Of(unit->Owner())->Position().z, 1.2f, 1e-5);
    unit->m_fPlusZPos = 0.5f;
    unit->SetZPos();
    EXPECT_NEAR(unit->m_vUnitPos.z, 1.7f, 1e-5);
}

TEST_F(UnitBaseTest, TheBuffListStepsEachBuffOnceAndDropsTheEndedWithTheirFirstIcon) {
    BuffManager::buffData poison;
    poison.m_iId = 5;
    poison.m_isDebuff = true;
    BuffManager::buffData speed;
    speed.m_iId = 4;
    engine::GameObject* firstIcon = Icon(&poison);
    engine::GameObject* secondIcon = Icon(&poison);
    engine::GameObject* row = engine::GameObject::Create("BuffRow");

    auto endsNow = std::make_shared<CountedBuff>(&poison, 1);
    auto endsToo = std::make_shared<CountedBuff>(&speed, 1);
    endsToo->m_pBuffUiObj = row;
    auto lasts = std::make_shared<CountedBuff>(&speed, 3);
    unit->m_lBuffList = {endsNow, endsToo, lasts};

    unit->UpdateBuff();
    unit->UpdateBuff();  // the same frame: nothing is stepped twice
    EXPECT_EQ(endsNow->steps, 1);
    EXPECT_EQ(endsToo->steps, 1);
    EXPECT_EQ(lasts->steps, 1);  // stepped in the same call
    ASSERT_EQ(unit->m_lBuffList.size(), 1u);
    EXPECT_EQ(unit->m_lBuffList[0], lasts);
    EXPECT_EQ(m_grid->ChildCount(), 1u);
    EXPECT_EQ(m_grid->Child(0), secondIcon);
    (void)firstIcon;
    EXPECT_FALSE(endsToo->m_pBuffUiObj);
    const engine::WeakRef<engine::GameObject> hudRow = row;
    EXPECT_TRUE(hudRow);  // until the end of the frame
    engine::FrameLoop::Tick(0.01f);
    EXPECT_FALSE(hudRow);

    unit->UpdateBuff();
    engine::FrameLoop::Tick(0.01f);
    unit->UpdateBuff();
    EXPECT_EQ(lasts->steps, 3);
    EXPECT_TRUE(unit->m_lBuffList.empty());
}

// A step that changes the unit's list and updates it again, as a poison tick does through the
// hurt it causes: the walk goes on over what it started with, nothing is stepped twice, the new
// buff joins after the walk and is stepped from the next frame, and an ended unit stops the walk.
class ReentrantBuff : public Buff {
public:
    ReentrantBuff(const BuffManager::buffData* row, UnitBase& unit, std::function<void()> onStep)
        : Buff(row), m_unit(&unit), m_onStep(std::move(onStep)) {}
    void UpdateBuff(float) override {
        frames.push_back(engine::Time::FrameCount());
        if (m_onStep) std::exchange(m_onStep, nullptr)();
        if (UnitBase* unit = m_unit.Get()) unit->UpdateBuff();
    }
    std::vector<std::uint64_t> frames;

private:
    engine::WeakRef<UnitBase> m_unit;
    std::function<void()> m_onStep;
};

TEST_F(UnitBaseTest, AStepThatChangesTheListIsSafeAndStepsEachBuffOncePerFrame) {
    BuffManager::buffData row;
    auto late = std::make_shared<ReentrantBuff>(&row, *unit, nullptr);
    auto tail = std::make_shared<ReentrantBuff>(&row, *unit, nullptr);
    auto head = std::make_shared<ReentrantBuff>(&row, *unit, [&] {
        unit->m_lBuffList.push_back(late);
        // Pushes the vector past its capacity, which a walk over the list itself would not survive.
        for (int i = 0; i < 64; ++i) unit->m_lBuffList.push_back(std::make_shared<CountedBuff>(&row, 1));
    });
    unit->m_lBuffList = {head, tail};
    engine::FrameLoop::Tick(0.01f);
    unit->UpdateBuff();
    const std::uint64_t first = engine::Time::FrameCount();
    EXPECT_EQ(head->frames, std::vector<std::uint64_t>{first});
    EXPECT_EQ(tail->frames, std::vector<std::uint64_t>{first});
    EXPECT_TRUE(late->frames.empty()) << "added during the walk";
    ASSERT_EQ(unit->m_lBuffList.size(), 67u);
    EXPECT_EQ(unit->m_lBuffList[2], late);
    engine::FrameLoop::Tick(0.01f);
    unit->UpdateBuff();
    EXPECT_EQ(late->frames, std::vector<std::uint64_t>{first + 1});
    EXPECT_EQ(unit->m_lBuffList.size(), 3u) << "the counted ones ended on their first step";

    // A step that ends the unit itself.
    engine::GameObject* owner = unit->Owner();
    auto fatal = std::make_shared<ReentrantBuff>(&row, *unit, [owner] { engine::GameObject::DestroyImmediate(owner); });
    unit->m_lBuffList = {fatal, std::make_shared<CountedBuff>(&row, 1)};
    engine::FrameLoop::Tick(0.01f);
    unit->UpdateBuff();
    unit = nullptr;
    EXPECT_EQ(fatal->frames.size(), 1u);
}

TEST_F(UnitBaseTest, TheFigurePlaysTintsAndFadesAndItsNoticesReachTheUnit) {
    std::string error;
    const auto data = engine::SkeletonData::Parse(
        R"({"size": [1, 1], "animations": [{"name": "attack", "duration": 0.2, "events": [{"name": "hit", "time": 0.1}]}]})",
        "test", &error);
    ASSERT_NE(data, nullptr) << error;
    engine::Skeleton* figure = unit->GetNowSkeleton();
    figure->SetData(data);
    unit->SetSkeletonAlpha(0.5f);
    unit->SetSkeletonColor(1, 0.2f, 0.1f);
    EXPECT_EQ(figure->GetColor().r, 1.0f);
    EXPECT_EQ(figure->GetColor().g, 0.2f);
    EXPECT_EQ(figure->Alpha(), 0.5f);  // the tint keeps the alpha
    unit->SetSkeletonAnimation("attack");
    unit->SetSkeletonAnimationLoop(false);
    EXPECT_EQ(figure->Animation(0), "attack");
    EXPECT_FALSE(figure->Loop(0));
    // Another handler of the figure set later does not take the unit's notices away.
    std::vector<std::string> other;
    figure->OnComplete([&other](int, const std::string& animation) { other.push_back("end " + animation); });
    for (int i = 0; i < 20; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_EQ(unit->heard, (std::vector<std::string>{"hit", "end attack"}));
    EXPECT_EQ(other, (std::vector<std::string>{"end attack"}));
    // Once the unit is gone its listeners go with it.
    ASSERT_TRUE(unit->Owner()->RemoveComponent(unit));
    unit = nullptr;
    figure->SetAnimation(0, "attack", false);
    for (int i = 0; i < 20; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_EQ(other, (std::vector<std::string>{"end attack", "end attack"}));
}
