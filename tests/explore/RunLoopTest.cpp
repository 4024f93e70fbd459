// The run's loop with a real explorer on the first stage: the RP drain with its safe tiles and
// stimulants, the one-second tick, the low-HP warning with the first run's return pointers, the
// distances, compass and travelled-distance mission, the controls through the physics step, and
// which step moves the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiLabel.h"
#include "explore/ExplorerFixture.h"
#include "explore/PopulatedRunFixture.h"
#include "explore/JoyStick.h"
#include "explore/MapCreator.h"
#include "explore/StartTileObj.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "model/CharacterManager.h"
#include "model/LiveMissions.h"
#include "model/StageManager.h"

namespace {

using MissionType = MissionManager::MissionType;
using Tile = Character::TileState;
using Type = BuffManager::Type;

// Fixture for tests that set the run's or the explorer's fields directly and then either call one
// step, such as ShieldDrain() or MoveCharacter(), or let engine frames drive the whole loop. A
// direct call keeps timers and positions exactly as set; a frame adds its own time first. The
// helpers work on the live run and the shared stage table, so a value stays until something sets
// it again.
class RunLoopTest : public ExplorerFixture {
protected:
    // The current stage's row, to change its drain.
    StageManager::StageData& Row() {
        // Returns a reference into the manager's own list, so a caller's write changes what the
        // run reads. A missing row is reported as a failure but still hands back the first row,
        // which needs the list not to be empty.
        for (auto& row : StageManager::GetInst().m_lStageDataList)
            if (row.m_iId == run->GetNowStage()->m_iId) return row;
        ADD_FAILURE() << "no stage row";
        return StageManager::GetInst().m_lStageDataList.front();
    }
    // Several tests call this with (100, 0) to keep the drain out of their way: the interval is
    // longer than they run, and the damage is nothing.
    void Drain(float interval, float damage) {
        Row().m_fSufferDamageTime = interval;
        Row().m_fSufferDamage = damage;
    }
    engine::Vector2 At() const {
        const engine::Vector3 p = engine::Transform::Of(explorer->Owner())->Position();
        return {p.x, p.y};
    }
    // z is tied to y at a tenth of it, so a position read with At(), which drops z, can be shifted
    // and placed again without losing its depth.
    void Place(engine::Vector2 at) { engine::Transform::Of(explorer->Owner())->SetPosition({at.x, at.y, at.y * 0.1f}); }
    // Writes the stick's direction without any touch. It holds until the next Push, which is why
    // tests that go on or end afterwards push {} to release it.
    void Push(engine::Vector2 stick) { run->m_pJoyStick->Dir = stick; }
    // Frames of dt that run no physics step.
    static void Frames(int n, float dt = 0.001f) {
        // The step clock adds up over calls, so enough short frames do reach a physics step; the
        // camera test relies on that to line itself up.
        for (int i = 0; i < n; ++i) engine::FrameLoop::Tick(dt);
    }
};

// Each row starts from 20 HP with a drain of 4 every 2 seconds. A stimulant of 25 % leaves 4 x
// 0.75 = 3, so RP goes from 10 to 7; 30 and 80 % add up past 100 and stop at no drain instead of
// giving RP back. With 1 RP left, the other 3 come off HP: 20 to 17.
TEST_F(RunLoopTest, TheDrainTakesRpEachIntervalButNothingOnSafeTilesOrClearedStages) {
    struct Case {
        const char* name;
        Tile tile;
        bool cleared;
        std::vector<float> stimulants;
        float timer, rp;
        float wantRp, wantHp;
        bool startsOver;
    } cases[] = {
        {"past the interval", Tile::Normal, false, {}, 2.01f, 10, 6, 20, true},
        {"at the interval: not yet", Tile::Normal, false, {}, 2, 10, 10, 20, false},
        {"a slide tile drains as well", Tile::Slide, false, {}, 2.5f, 10, 6, 20, true},
        {"a safe tile: nothing, the timer starts over", Tile::Safe, false, {}, 2.5f, 10, 10, 20, true},
        {"a cleared stage drains 0", Tile::Normal, true, {}, 2.5f, 10, 10, 20, true},
        {"a stimulant of 25 %", Tile::Normal, false, {25}, 2.5f, 10, 7, 20, true},
        {"stimulants of 30 and 80 %: nothing", Tile::Normal, false, {30, 80}, 2.5f, 10, 10, 20, true},
        {"what RP cannot hold falls on HP", Tile::Normal, false, {}, 2.5f, 1, 0, 17, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Drain(2, 4);
        explorer->SetRp(c.rp);
        explorer->SetTileState(c.tile);
        for (const float value : c.stimulants) {
            BuffManager::buffData& row = MakeRow(Type::PollutionStimulant, value);
            row.m_isValueAccrue = true;  // one buff each
            explorer->AddBuff(row, 0);
        }
        run->GetNowStage()->m_isClear = c.cleared;
        run->m_fShieldTimer = c.timer;
        // Called directly, not through a frame, because a frame's time would push the row at
        // exactly 2 seconds over its interval.
        run->ShieldDrain();
        EXPECT_FLOAT_EQ(explorer->GetRp(), c.wantRp);
        EXPECT_FLOAT_EQ(explorer->GetHp(), c.wantHp);
        // The timer goes back to 0 and not to the surplus: 2.5 against an interval of 2 does not
        // leave 0.5. This holds even when nothing was taken, so time spent on a safe tile is not
        // saved up for the next normal one.
        EXPECT_FLOAT_EQ(run->m_fShieldTimer, c.startsOver ? 0 : c.timer);
        run->GetNowStage()->m_isClear = false;
    }
    // An interval of 0 drains on every frame the clock runs, and only then.
    Fresh();
    Drain(0, 0.5f);
    // Any frame time exceeds an interval of 0, so four frames take 4 x 0.5 = 2 of the 10 RP.
    Frames(4);
    EXPECT_FLOAT_EQ(explorer->GetRp(), 8);
    run->SetStart(false);
    Frames(4);
    EXPECT_FLOAT_EQ(explorer->GetRp(), 8);
}

TEST_F(RunLoopTest, TheSecondTickCountsTimeOnUnclearedStagesAndTheBestDistancesAlways) {
    PlayerManager::GetInst().m_pMissionList.clear();
    const LiveMissions missions{MissionType::BestTime, MissionType::AccExploreTime, MissionType::BestDistance};
    // The desire is tied to the explorer's character by its id, 990. Its goal of 1000 lies far
    // above the 2 ticks counted here, so it is not reached during the test.
    CharacterManager::GetInst().m_lHappinessDesire.push_back(
        {.m_iId = 990, .m_eDesireType = CharacterManager::DesireType::eExploreTime, .m_iDesireRef = 1000});
    explorer->m_pCharacterOwn->m_iDesireId = 990;
    explorer->m_pCharacterOwn->m_iDesireCnt = 0;
    Drain(100, 0);
    // Full HP keeps the low-HP warning out of these frames.
    explorer->SetHp(explorer->GetMaxHp());
    // The two bests make 4.5 and are reported as 4. Truncating each stage first would give 3, so
    // the values tell the two orders apart.
    run->m_dStageMap.at(1).m_fBestDistance = 2.6f;
    run->m_dStageMap.at(2).m_fBestDistance = 1.9f;
    run->m_fGameTimer = 3.7f;
    run->m_fSecondTimer = 0;

    engine::FrameLoop::Tick(2.5f);  // one tick, the surplus dropped
    // The run time takes the whole frame, 3.7 + 2.5 = 6.2, while the second timer ticks once and
    // drops the rest. That is why the best time reads 6 but the accumulated time grows by only 1.
    EXPECT_NEAR(run->m_fGameTimer, 6.2f, 1e-4);
    EXPECT_EQ(run->m_fSecondTimer, 0);
    EXPECT_EQ(missions[MissionType::BestTime], 6);
    EXPECT_EQ(missions[MissionType::AccExploreTime], 1);
    EXPECT_EQ(missions[MissionType::BestDistance], 4) << "2.6 + 1.9, truncated";
    EXPECT_EQ(explorer->m_pCharacterOwn->m_iDesireCnt, 1);
    // Seven frames make 0.875 s and the eighth exactly 1, since 0.125 adds up without rounding
    // error. Had the earlier surplus of 1.5 s been kept, a tick would have come within these
    // seven.
    Frames(7, 0.125f);
    EXPECT_EQ(missions[MissionType::AccExploreTime], 1) << "the next tick a whole second later";
    Frames(1, 0.125f);
    EXPECT_EQ(missions[MissionType::AccExploreTime], 2);

    // A cleared stage: the run time stands, only the distances are reported.
    run->GetNowStage()->m_isClear = true;
    run->m_dStageMap.at(2).m_fBestDistance = 3.5f;
    const float timer = run->m_fGameTimer;
    // One full second, so one tick falls on the cleared stage. It reports 2.6 + 3.5 = 6.1 as 6 and
    // leaves the time missions and the desire alone.
    Frames(8, 0.125f);
    EXPECT_FLOAT_EQ(run->m_fGameTimer, timer);
    EXPECT_EQ(missions[MissionType::AccExploreTime], 2);
    EXPECT_EQ(missions[MissionType::BestTime], 7);
    EXPECT_EQ(explorer->m_pCharacterOwn->m_iDesireCnt, 2);
    EXPECT_EQ(missions[MissionType::BestDistance], 6);
    // Nothing ticks while the clock is off.
    run->SetStart(false);
    // With the stage uncleared again, the stopped clock is the one thing left that can hold the
    // tick back; the 1.5 s that follow would otherwise contain one.
    run->GetNowStage()->m_isClear = false;
    Frames(12, 0.125f);
    EXPECT_EQ(missions[MissionType::AccExploreTime], 2);
    EXPECT_FLOAT_EQ(run->m_fGameTimer, timer);
}

TEST_F(RunLoopTest, OneBlinkPerDipBelowHalfHpAndOnAFirstRunThePointersHome) {
    engine::Settings::SetInt("FirstExplore", 0);
    run->m_isFirstExplore = true;
    // Stands for a guide pointer already on the screen, which must disappear when the pointers
    // home are shown.
    engine::GameObject* oldPointer = engine::GameObject::Create("Pointer");
    run->m_lGuideCursor.emplace_back(oldPointer);
    Drain(100, 0);
    const float max = explorer->GetMaxHp();
    int blinks = 0;
    bool was = false;
    // Counts the frames on which the warning goes from off to on. The last state is kept outside
    // the lambda, so a warning that lasts across two calls counts once.
    const auto frames = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            engine::FrameLoop::Tick(0.05f);
            blinks += run->m_isHpWarning && !was ? 1 : 0;
            was = run->m_isHpWarning;
        }
    };
    explorer->SetHp(max / 2);
    frames(0.2f);
    EXPECT_EQ(blinks, 0) << "half is not below half";
    EXPECT_FALSE(run->m_pFirstNavigator->ActiveSelf());

    explorer->SetHp(max / 2 - 1);
    frames(9);
    EXPECT_EQ(blinks, 1) << "staying below half starts no second blink";
    EXPECT_TRUE(run->m_pFirstNavigator->ActiveSelf());
    EXPECT_FALSE(oldPointer->ActiveSelf());
    for (const auto& [n, stage] : run->m_dStageMap) {
        SCOPED_TRACE(n);
        engine::GameObject* entry = stage.Generator()->m_pStartTile.Get();
        // Fatal on purpose: the lines below take the first child as the figure and the last as the
        // pointer, which needs both to be there.
        ASSERT_EQ(entry->Children().size(), 2u) << "its figure and one return pointer";
        engine::GameObject* pointer = entry->Children().back();
        EXPECT_EQ(pointer->Name(), "SpriteCursor(Clone)");
        const engine::Vector3 figure = engine::Transform::Of(entry->Children().front())->LocalPosition();
        const engine::Vector3 at = engine::Transform::Of(pointer)->LocalPosition();
        EXPECT_NEAR(at.x, figure.x, 1e-4);
        EXPECT_NEAR(at.z, figure.z - 0.7f, 1e-4);
        // The bobbing can be at any point when the frames end, so the height is checked as a range
        // above the figure while x and z are checked exactly.
        EXPECT_GE(at.y, figure.y - 1e-4);
        EXPECT_LE(at.y, figure.y + 0.5f + 1e-4) << "bobbing up to 0.5 above";
    }

    // Going back above half ends the warning and hides the navigator, which arms the next blink.
    explorer->SetHp(max);
    frames(0.1f);
    EXPECT_FALSE(run->m_pFirstNavigator->ActiveSelf());
    explorer->SetHp(max / 4);
    frames(0.5f);
    EXPECT_EQ(blinks, 2) << "a new dip, a new blink";
    EXPECT_EQ(run->m_dStageMap.at(1).Generator()->m_pStartTile->Children().size(), 2u) << "the pointers are made once";
}

TEST_F(RunLoopTest, WalkingCountsEachUnitAwayTheBestDistanceAndPointsTheCompassHome) {
    PlayerManager::GetInst().m_pMissionList.clear();
    const LiveMissions missions{MissionType::AccDistance};
    PlayScene_Controller::Stage& stage = *run->GetNowStage();
    const engine::Vector2 start = At();
    // Both points start at the same place, so the first row's distance to the entry is also its
    // distance since the last counted unit.
    run->m_vStartPos = run->m_kLastMovedPos = start;
    explorer->SetMoveSpeed(4);
    struct Step {
        const char* name;
        engine::Vector2 offset, stick;
        bool stunned, cleared, passed;
        int counted;
        float best;
        std::string label;
        float angle;
    } steps[] = {
        {"0.6 east: under a unit", {0.6f, 0}, {1, 0}, false, false, false, 0, 0.6f, "0.6 M", 180},
        {"1.2 east: a unit", {1.2f, 0}, {1, 0}, false, false, false, 1, 1.2f, "1.2 M", 180},
        {"0.9 north of that: not yet", {1.2f, 0.9f}, {0, 1}, false, false, false, 1, 1.5f, "1.5 M", 216.8699f},
        {"back toward the entry: counted, the best kept", {0, 0.5f}, {-1, 0}, false, false, false, 2, 1.5f, "0.5 M", 270},
        {"the stick at rest: nothing", {3, 0}, {0, 0}, false, false, false, 2, 1.5f, "0.5 M", 270},
        {"stunned: nothing", {3, 0}, {1, 0}, true, false, false, 2, 1.5f, "0.5 M", 270},
        {"a cleared stage: no unit, still the best", {2, 0}, {1, 0}, false, true, false, 2, 2, "2.0 M", 180},
        {"a passed stage: its best stays", {0, -3}, {1, 0}, false, false, true, 3, 2, "3.0 M", 90},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        stage.m_isClear = s.cleared;
        stage.m_isCheck = s.passed;
        explorer->SetUnitState(s.stunned ? UnitBase::UnitState::Stun : UnitBase::UnitState::Normal);
        Place(start + s.offset);
        Push(s.stick);
        // No frame runs here, so the explorer stays exactly where it was placed and the label and
        // angle can be compared with the row's offset.
        run->MoveCharacter();
        EXPECT_EQ(missions[MissionType::AccDistance], s.counted);
        EXPECT_NEAR(stage.m_fBestDistance, s.best, 1e-4);
        EXPECT_EQ(run->m_pNavigatorDistance->GetComponent<engine::UiLabel>()->Text(), s.label);
        EXPECT_NEAR(engine::Transform::Of(run->m_pNavigatorStick.Get())->LocalRotation(), s.angle, 1e-3);
    }
    // Dead or held: not steered at all.
    for (const bool dead : {true, false}) {
        Fresh();
        explorer->SetUnitState(dead ? UnitBase::UnitState::Dead : UnitBase::UnitState::Normal);
        // The lock is set only when the explorer is not dead, so each of the two conditions has to
        // stop the steering by itself.
        explorer->SetMoveLock(!dead);
        // A direction different from the stick's: if it survives the call, MoveCharacter() did not
        // steer.
        explorer->SetMoveDir({0, 1});
        Push({1, 0});
        run->MoveCharacter();
        EXPECT_EQ(explorer->GetMoveDir(), (engine::Vector2{0, 1})) << (dead ? "dead" : "move-locked");
    }
}

// The angle is that of the vector from explorer to entry, in degrees counterclockwise from east
// and kept from 0 up to 360. An explorer at (1, 1) looks along (-1, -1), which is -135 and becomes
// 225. Standing on the entry gives no direction, and the compass then reads 90.
TEST_F(RunLoopTest, TheCompassPointsFromTheExplorerToTheEntry) {
    struct Case {
        engine::Vector2 explorer;
        float angle;
    } cases[] = {
        {{-1, 0}, 0}, {{0, -1}, 90}, {{1, 0}, 180}, {{0, 1}, 270}, {{1, 1}, 225}, {{-1, 1}, 315}, {{0, 0}, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PlayScene_Controller::CompassAngle(c.explorer, {0, 0}), c.angle, 1e-3)
            << c.explorer.x << ", " << c.explorer.y;
    }
    EXPECT_EQ(PlayScene_Controller::DistanceText(12.34f), "12.3 M");
    EXPECT_EQ(PlayScene_Controller::DistanceText(0), "0.0 M");
}

TEST_F(RunLoopTest, ThePhysicsStepMovesTheExplorerByTheStickReversedUnderControllReverse) {
    explorer->SetMoveSpeed(100);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "plain");
        Fresh();
        explorer->SetMoveSpeed(100);
        if (reversed) Give(Type::ControllReverse, 0);
        const float x = At().x;
        Push({1, 0});
        // Each frame lasts one fixed step, so the physics that carries the explorer runs along
        // with it.
        for (int i = 0; i < 10; ++i) engine::FrameLoop::Tick(engine::Time::FixedDeltaTime());
        // The distance is checked before the direction, since an explorer that never moved would
        // also pass the plain case of the next check.
        EXPECT_GT(std::abs(At().x - x), 0.1f);
        EXPECT_EQ(At().x < x, reversed);
        Push({});
    }
    // While the run does not update, the stick moves nothing.
    Fresh();
    explorer->SetMoveSpeed(100);
    run->SetUpdate(false);
    const engine::Vector2 before = At();
    Push({1, 0});
    for (int i = 0; i < 5; ++i) engine::FrameLoop::Tick(engine::Time::FixedDeltaTime());
    EXPECT_NEAR(At().x, before.x, 1e-3);
    run->SetUpdate(true);
}

TEST_F(RunLoopTest, TheCameraFollowsInThePhysicsStepOrInTheFrameDuringTheWalkOut) {
    // The set-up's frames until the server answered leave the fixed-step clock anywhere: short
    // frames up to the next step, so that the three frames below run none.
    int steps = 0;
    const int counter = engine::FrameLoop::Add(engine::FrameLoop::Stage::FixedUpdate, [&] { ++steps; });
    for (int i = 0; i < 25 && steps == 0; ++i) Frames(1);
    // Removed before the assertion that may leave the test, because the callback writes to a local
    // variable and must not outlive it.
    engine::FrameLoop::Remove(counter);
    ASSERT_EQ(steps, 1);
    run->m_pFollowCamera->SetTarget(engine::Transform::Of(explorer->Owner()));
    engine::Transform* camera = engine::Transform::Of(run->m_pFollowCamera->Owner());
    // Shifts the explorer one unit east, runs one short frame and tells whether the camera's x
    // changed at all.
    const auto moved = [&] {
        const float x = camera->Position().x;
        Place(At() + engine::Vector2{1, 0});
        Frames(1);  // a frame too short for a physics step
        return camera->Position().x != x;
    };
    EXPECT_FALSE(moved()) << "in the physics step only";
    run->m_isFixedUpdate = false;
    EXPECT_TRUE(moved()) << "each frame while the explorer walks out";
    run->SetUpdate(false);
    EXPECT_FALSE(moved()) << "not while the run does not update";
    run->SetUpdate(true);
    run->m_isFixedUpdate = true;
    const float x = camera->Position().x;
    // The three shifts above have left the explorer east of the camera, so one full physics step
    // has to pull the camera to the right.
    engine::FrameLoop::Tick(engine::Time::FixedDeltaTime());
    EXPECT_GT(camera->Position().x, x);
}

}  // namespace

namespace {

// The driver's own run on a tower floor.
class TowerLoopTest : public PopulatedRunFixture {
protected:
    // The play type is chosen before the run is built. The fatal check on the run keeps a test
    // body from starting with a null pointer.
    void SetUp() override {
        PopulatedRunFixture::SetUp();
        MapManager::GetInst().selectPlayType = 3;
        run = RunSeeded(4);
        ASSERT_NE(run, nullptr);
    }
    PlayScene_Controller* run = nullptr;
};

// The due times are not sorted, so the whole list has to be looked through: at 12.5, both 12 and 5
// come due around the 30 that stays.
TEST_F(TowerLoopTest, ABuffBoxComesBackAtTheFirstTickAtOrAfterItsTime) {
    struct Case {
        const char* name;
        int playType;
        std::vector<float> due;
        float timer;
        std::size_t made;
        std::vector<float> left;
    } cases[] = {
        {"not yet", 3, {12}, 11.6f, 0, {12}},
        {"at its time", 3, {12}, 12, 1, {}},
        {"every time reached, in order", 3, {12, 30, 5}, 12.5f, 2, {30}},
        {"not on other floors", 1, {12}, 20, 0, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapManager::GetInst().selectPlayType = c.playType;
        run->list_BoxRegenTime = c.due;
        run->m_fGameTimer = c.timer;
        // The rows share one run and its boxes pile up, so each row compares with the counts taken
        // just before its call.
        const std::size_t boxes = run->list_BoxObj.size();
        const std::size_t onStage = run->GetNowStage()->m_pItemBoxObjs.size();
        run->CheckRegenBoxUpdate();
        EXPECT_EQ(run->list_BoxObj.size(), boxes + c.made);
        EXPECT_EQ(run->GetNowStage()->m_pItemBoxObjs.size(), onStage + c.made) << "on the current stage";
        EXPECT_EQ(run->list_BoxRegenTime, c.left);
    }
    // Through the tick: due at 12, the run time at 10.6 and a tick every second.
    MapManager::GetInst().selectPlayType = 3;
    run->list_BoxRegenTime = {12};
    // The times are looked at only on the tick. From 10.6 the ticks fall at 11.6 and 12.6, so a
    // box due at 12 comes back 0.6 s late.
    run->m_fGameTimer = 10.6f;
    run->m_fSecondTimer = 0;
    run->SetStart(true);
    const std::size_t boxes = run->list_BoxObj.size();
    for (int i = 0; i < 8; ++i) engine::FrameLoop::Tick(0.125f);
    EXPECT_EQ(run->list_BoxObj.size(), boxes) << "11.6 at the first tick";
    for (int i = 0; i < 8; ++i) engine::FrameLoop::Tick(0.125f);
    EXPECT_EQ(run->list_BoxObj.size(), boxes + 1) << "12.6 at the next";
}

TEST_F(TowerLoopTest, PointersShowFarBoxesAtTheScreensEdgeWhileMonstersLive) {
    // Without a living monster every pointer would be hidden, and the checks on the far box would
    // have nothing to show.
    ASSERT_FALSE(PlayScene_Controller::LivingMonsters(*run->GetNowStage()).empty());
    const engine::Vector3 eye = engine::Transform::Of(run->m_pMainCamera.Get())->Position();
    const auto box = [&](float dx) {
        engine::GameObject* o = engine::GameObject::Create("Box");
        engine::Transform::Of(o)->SetPosition({eye.x + dx, eye.y, 0});
        return o;
    };
    run->list_BoxObj = {box(1), box(-5)};
    run->list_BoxTracer.clear();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* pointer = engine::GameObject::Instantiate(run->boxTracer.Get(), run->boxTracerParent.Get());
        // The first pointer starts shown and the second hidden, the reverse of what the update
        // must leave, so both have to be switched.
        pointer->SetActive(i == 0);
        run->list_BoxTracer.emplace_back(pointer);
    }
    run->RemainBuffBoxArrowUpdate();
    EXPECT_FALSE(run->list_BoxTracer[0]->ActiveSelf()) << "a box within 2.8";
    EXPECT_TRUE(run->list_BoxTracer[1]->ActiveSelf());
    EXPECT_FALSE(run->list_BoxTracer[2]->ActiveSelf()) << "a pointer without its box";
    // The box 5 units to the left is pulled in to the limit of 2.8 and only then converted to HUD
    // coordinates, which are the pointer's local ones.
    const engine::Vector3 want = PlayScene_Controller::WorldToHud({eye.x - 2.8f, eye.y, 0});
    const engine::Vector3 at = engine::Transform::Of(run->list_BoxTracer[1].Get())->LocalPosition();
    EXPECT_NEAR(at.x, want.x, 1e-3);
    EXPECT_NEAR(at.y, want.y, 1e-3);
    EXPECT_LT(at.x, 0) << "on the left of the screen";
    // The last monster dead: every pointer goes.
    for (const auto& monster : run->GetNowStage()->m_pMonsters)
        monster->GetComponent<UnitBase>()->SetUnitState(UnitBase::UnitState::Dead);
    run->RemainBuffBoxArrowUpdate();
    for (const auto& pointer : run->list_BoxTracer) EXPECT_FALSE(pointer->ActiveSelf());
    // Elsewhere than the tower nothing is touched.
    MapManager::GetInst().selectPlayType = 1;
    // The monsters are all dead by now, so in the tower this pointer would be hidden. It stays
    // because the play type is checked before anything is changed.
    run->list_BoxTracer[0]->SetActive(true);
    run->RemainBuffBoxArrowUpdate();
    EXPECT_TRUE(run->list_BoxTracer[0]->ActiveSelf());
}

}  // namespace

// Stepping back onto the first stage's entry with the clock going walks the explorer out by
// itself: the stick no longer steers it, and the result screen follows its arrival.
TEST_F(RunLoopTest, TheWalkOutOfTheFirstEntryTakesTheStickAwayUntilTheResult) {
    const MapCreator* generator = run->GetNowStage()->Generator();
    engine::GameObject* entry = generator ? generator->m_pStartTile.Get() : nullptr;
    ASSERT_NE(entry, nullptr);
    StartTileObj* tile = entry->GetComponent<StartTileObj>();
    ASSERT_NE(tile, nullptr);
    float x = 0, y = 0;
    run->GetNowStage()->GetStartPos(x, y);
    const engine::Vector2 start{x, y};
    Push({0, 1});
    engine::FrameLoop::Tick(engine::Time::FixedDeltaTime());
    ASSERT_TRUE(run->IsStart());
    // The tile's trigger is called by hand with the explorer's collider, so the test does not
    // depend on steering the explorer onto the tile.
    tile->OnTriggerEnter2D(*explorer->GetComponent<engine::CapsuleCollider2D>());
    EXPECT_FALSE(run->IsStart());
    EXPECT_TRUE(explorer->IsMoveLock());
    EXPECT_FLOAT_EQ(explorer->m_fNowSpeed, explorer->GetMoveSpeed()) << "its speed kept for the walk";
    // The stick is still pushed up from before the trigger; if it steered, the vertical velocity
    // would not stay 0.
    for (int i = 0; i < 20; ++i) {
        engine::FrameLoop::Tick(engine::Time::FixedDeltaTime());
        EXPECT_FLOAT_EQ(explorer->GetRigidbody()->Velocity().y, 0) << "the stick steers nothing";
    }
    // Waits at most 600 x 0.05 = 30 seconds of game time. The panel may not exist yet, so it is
    // tested before its state is read.
    for (int i = 0; i < 600 && !(run->m_pResultPanel && run->m_pResultPanel->ActiveSelf()); ++i) engine::FrameLoop::Tick(0.05f);
    EXPECT_LT(engine::Vector2::Distance(At(), start), 0.05f) << "walked to the entry point";
    ASSERT_TRUE(run->m_pResultPanel);
    EXPECT_TRUE(run->m_pResultPanel->ActiveSelf());
    Push({});
}
