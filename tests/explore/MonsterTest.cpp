// Monsters in a bare arena beside the explorer: detection (range, walls, the run clock), each
// after-detection move with its speed, aim and stop rule, the action timer, bounces on each tag,
// the knockback's decay and the slow, contact damage and the jump.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "explore/EndTileObj.h"
#include "explore/MapCreator.h"
#include "explore/PopulatedRunFixture.h"

namespace {

using Move = Monster::DetectionAfterMove;
using State = Monster::MonsterState;

// Replaces the firing of missiles by a recorder, so that tests can check who fired, at what and in
// which direction without any missile flying.
class MonsterTest : public PopulatedRunFixture {
protected:
    // The base set-up runs first and the recorder is put in after it, so the recorder is the task
    // in force when a test starts. The co_return makes the lambda a coroutine, as the Task return
    // type needs; it records the volley and ends.
    void SetUp() override {
        PopulatedRunFixture::SetUp();
        Monster::SetVolleyTask([this](Monster::Volley volley) -> engine::Task {
            shots.push_back(volley);
            co_return;
        });
    }
    // Volleys in the order they were fired. Each test gets its own fixture object, so the list
    // starts empty.
    std::vector<Monster::Volley> shots;
};

}  // namespace

// Each case changes one condition against the first. The monster stands 2 units from the explorer
// and detection reaches half of range: 6 gives 3 and detects, 3 gives 1.5 and does not.
TEST_F(MonsterTest, DetectionNeedsTheRangeAClearSightAndTheRunningClock) {
    struct Case {
        const char* what;
        float range;
        bool wall, trigger, started;
        bool detects;
    };
    const Case cases[] = {
        {"in range, clear", 6, false, false, true, true},
        {"beyond half the range", 3, false, false, true, false},
        {"range 0 never detects", 0, false, false, true, false},
        {"a wall between", 6, true, false, true, false},
        {"a trigger of another tag between", 6, false, true, true, true},
        {"the clock stopped", 6, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Half of stop is 10, far beyond the 2 units between them, so the stop rule cannot end a
        // detection and blur the result.
        AddMonster(900, {.range = c.range, .stop = 20});
        PlayScene_Controller* run = Arena();
        ASSERT_NE(run, nullptr);
        // A thin upright block halfway along the line of sight: it crosses the line without
        // touching either body's centre.
        if (c.wall) Block("Untagged", {1, 0}, {0.2f, 3});
        if (c.trigger) Block("Item", {1, 0}, {0.2f, 3}, true);
        Monster* monster = Spawn(run, 900, {2, 0});
        run->SetStart(c.started);
        Steps(3);
        EXPECT_EQ(monster->GetMonsterState() == State::Detect, c.detects);
        EXPECT_EQ(monster->m_pTargetDetect->ActiveSelf(), c.detects) << "the \"!\" shows while detecting";
        // AddMonster puts a row in each of the two lists. Both are taken off again, so the next
        // case can add the same id with other values; this relies on the rows still being the last
        // ones.
        MonsterManager::GetInst().m_lMonsterDataList.pop_back();
        MonsterManager::GetInst().m_lMonsterMoveDataList.pop_back();
    }
}

// The explorer first stands straight above the monster while the monster faces right, so aiming
// shows as a turn from x to y. Then it is put far to the right, which tells the moves that stop
// from those that go on.
TEST_F(MonsterTest, EachMoveAfterDetectionHasItsSpeedAimAndStopRule) {
    struct Case {
        Move after;
        float speed;  // x the move speed, once detected
        bool aims;    // turns toward the explorer
        bool stops;   // back to StandBy once the explorer is beyond the stop range
    };
    const Case cases[] = {
        {Move::KeepStandByMove, 1, false, true}, {Move::Trace, 1, true, true}, {Move::Rush, 2, true, false},
        {Move::Stop, 0, false, true},            {Move::Dig, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.after));
        // Half of range is 4, so the explorer 3 units away is detected. Half of stop is 6, so at 9
        // units it is out of reach.
        AddMonster(901, {.range = 8, .stop = 12, .after = c.after});
        PlayScene_Controller* run = Arena();
        ASSERT_NE(run, nullptr);
        MoveExplorer(run, {0, 3});
        Monster* monster = Spawn(run, 901, {0, 0});
        monster->SetMoveDir({1, 0});
        run->SetStart(true);
        Steps(2);  // detected at the first step's end; a trace aims at the next
        ASSERT_EQ(monster->GetMonsterState(), State::Detect);
        // The move speed of the row is 100, so a rush gives 200, and a stop or a dig gives 0.
        EXPECT_FLOAT_EQ(monster->GetNowSpeed(), c.speed * 100);
        const engine::Vector2 dir = monster->GetMoveDir();
        if (c.aims) {
            EXPECT_NEAR(dir.y, 1, 0.02f);
        } else {
            EXPECT_FLOAT_EQ(dir.x, 1);
        }
        // The explorer walks off to the right, beyond half the stop range.
        MoveExplorer(run, {9, 0});
        Steps(2);
        // Rush and Dig stay in Detect although the explorer is out of reach: distance does not end
        // them.
        EXPECT_EQ(monster->GetMonsterState(), c.stops ? State::StandBy : State::Detect);
        if (c.after == Move::Rush) {
            EXPECT_NEAR(monster->GetMoveDir().y, 1, 0.02f) << "a rush keeps the direction fixed at detection";
        }
        if (c.after == Move::Trace) {
            EXPECT_FLOAT_EQ(monster->GetNowSpeed(), 0) << "back to its stand-by move (Stop)";
        }
        MonsterManager::GetInst().m_lMonsterDataList.pop_back();
        MonsterManager::GetInst().m_lMonsterMoveDataList.pop_back();
    }
}

// Steps last 0.02 s. The timer fills while the clock stands still but nothing is fired, so a full
// timer gives its shot as soon as the clock starts.
TEST_F(MonsterTest, TheActionTimerFillsBeforeTheStartAndFiresOncePerDelay) {
    AddMonster(902, {.standByAction = Monster::Action::TargetFire, .delay = 1.5f});
    // With a delay of 0.1 s this monster would add many volleys to the counts below if the action
    // None fired at all.
    AddMonster(903, {.standByAction = Monster::Action::None, .delay = 0.1f});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    MoveExplorer(run, {3, 0});
    Monster* shooter = Spawn(run, 902, {0, 0});
    Spawn(run, 903, {0, 3});
    run->SetStart(false);
    Steps(100);  // 2 s with the clock stopped
    EXPECT_TRUE(shots.empty());
    EXPECT_FLOAT_EQ(shooter->m_fAttackTimer, 1.5f) << "capped at the delay";
    run->SetStart(true);
    Steps(1);
    ASSERT_EQ(shots.size(), 1u) << "fires at the first step after the start";
    EXPECT_EQ(shots[0].source, shooter->Owner());
    EXPECT_EQ(shots[0].destination, run->m_pChar->Owner());
    EXPECT_NEAR(shots[0].dir.x, 1, 1e-4);
    EXPECT_FALSE(shots[0].isPlayer);
    // 74 steps are 1.48 s, just short of the delay; the 2 steps after them bring it to 1.52 s.
    Steps(74);
    EXPECT_EQ(shots.size(), 1u) << "not before 1.5 s";
    Steps(2);
    EXPECT_EQ(shots.size(), 2u);
    // Now 228 steps, or 4.56 s, after the first shot. Further shots are due at 1.5, 3.0 and 4.5 s,
    // which makes 4 in all. Each interval may take one step more than 75 through rounding, and 3 *
    // 76 is still 228.
    Steps(152);
    EXPECT_EQ(shots.size(), 4u) << "once per 1.5 s; action None never fires";
}

TEST_F(MonsterTest, StraightMoversTurnBackOnMonstersWallsAndBoxesOnly) {
    struct Case {
        const char* tag;
        bool bounces;
    };
    const Case cases[] = {{"Untagged", true}, {"Box", true}, {"Monster", true}, {"Item", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        AddMonster(904, {.standBy = Monster::StandByMove::StraightMove});
        PlayScene_Controller* run = Arena();
        ASSERT_NE(run, nullptr);
        // Out of the monster's path, so the block is what it meets.
        MoveExplorer(run, {0, 8});
        Block(c.tag, {1, 0}, {0.2f, 2});
        Monster* monster = Spawn(run, 904, {0, 0});
        monster->SetMoveDir({1, 0});
        // At speed 100 the monster covers 2 units per second, so 0.6 s is enough to meet the
        // block's near face at x 0.9, and too short to come back far and turn a second time.
        Steps(30);
        // The Item block is solid too, yet the direction stays: the tag decides on the turn, not
        // the contact.
        EXPECT_FLOAT_EQ(monster->GetMoveDir().x, c.bounces ? -1 : 1);
        EXPECT_EQ(monster->GetNowDirection(), c.bounces ? UnitBase::Direction::Left : UnitBase::Direction::Right);
        MonsterManager::GetInst().m_lMonsterDataList.pop_back();
        MonsterManager::GetInst().m_lMonsterMoveDataList.pop_back();
    }
}

// The first half runs a rush into a wall through the physics; the second calls ReflectionMove
// directly, to check the direction that each of its modes gives.
TEST_F(MonsterTest, ARushEndsOnAWallAndReflectionKeepsOrReversesTheDirection) {
    AddMonster(905, {.range = 8, .stop = 12, .after = Move::Rush});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    MoveExplorer(run, {3, 0});
    Monster* monster = Spawn(run, 905, {0, 0});
    run->SetStart(true);
    Steps(1);
    ASSERT_EQ(monster->GetMonsterState(), State::Detect);
    // Moved only after the detection. At (3, 5) the explorer is about 5.8 units from the start,
    // beyond half of range, so the monster does not detect it again at once when the rush ends.
    MoveExplorer(run, {3, 5});
    // Placed after the detection as well, since a wall between the two would have prevented it.
    Block("Untagged", {1.2f, 0}, {0.2f, 2});
    Steps(30);
    EXPECT_EQ(monster->GetMonsterState(), State::StandBy) << "the wall ends the rush";

    // Both parts are the square root of one half, which makes the direction a unit vector at 45
    // degrees.
    const float r = std::sqrt(0.5f);
    monster->SetMoveDir({r, -r});
    // Mode 0 mirrors the direction at the surface: (r, -r) on a floor with normal (0, 1) becomes
    // (r, r). Each later call starts from the direction the one before it left.
    monster->ReflectionMove({0, 1}, 0);
    EXPECT_NEAR(monster->GetMoveDir().x, r, 1e-5);
    EXPECT_NEAR(monster->GetMoveDir().y, r, 1e-5);
    monster->ReflectionMove({0, 1}, 1);
    EXPECT_NEAR(monster->GetMoveDir().y, -r, 1e-5);
    // Mode 2 leaves no part along the surface, so x is 0 for the normal (0, 1).
    monster->ReflectionMove({0, 1}, 2);
    EXPECT_FLOAT_EQ(monster->GetMoveDir().x, 0);
}

// Move is called by hand, so each call is one step of the decay and the velocity can be read
// straight after it. The knockback pushes along y and the walk goes along x, so y shows the
// knockback alone.
TEST_F(MonsterTest, KnockbackDecaysByATenthEachStepAndSlowsAddUp) {
    AddMonster(906, {.standBy = Monster::StandByMove::StraightMove});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    MoveExplorer(run, {0, 8});
    Monster* monster = Spawn(run, 906, {0, 0});
    monster->SetMoveDir({1, 0});
    run->SetUpdate(false);  // the test moves it
    struct Case {
        float power;
        int steps;
    };
    // Each step takes a tenth off, and the knockback ends once the power has dropped below a floor
    // near 20. From 25 it goes 22.5, 20.25, 18.2: 3 steps. From 100 it is 20.6 after 15 steps and
    // 18.5 after 16. From 21 the first step gives 18.9, and a power of 0 still takes one step.
    for (const Case& c : {Case{100, 16}, Case{0, 1}, Case{21, 1}, Case{25, 3}}) {
        SCOPED_TRACE(c.power);
        monster->StartKnockback({0, 1}, c.power);
        int steps = 0;
        // The limit of 100 turns a knockback that does not end into a failed count instead of a
        // hanging test.
        while (monster->GetIsKnockBack() && steps < 100) {
            monster->Move(monster->GetMoveDir());
            if (steps == 0) {
                // The first step moves with the full power, 100 * 0.02 = 2, and the tenth comes
                // off afterwards.
                EXPECT_FLOAT_EQ(monster->GetRigidbody()->Velocity().y, c.power * engine::Time::FixedDeltaTime());
            }
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        monster->Move(monster->GetMoveDir());
        EXPECT_FLOAT_EQ(monster->GetRigidbody()->Velocity().y, 0) << "back to its own move";
    }
    // A slow takes its share of the speed; 100 % or more stops it, yet a knockback still moves it.
    BuffManager::buffData slow;
    slow.m_iId = 990;
    slow.m_eType = BuffManager::Type::SpeedDown;
    slow.m_iConditionValue = -1;
    slow.m_iConsumeType = 2;
    slow.m_fValue = 40;
    monster->SetMoveDir({1, 0});
    monster->AddBuff(slow, 0);
    monster->Move(monster->GetMoveDir());
    // 40 percent off a speed of 100 leaves 60, which is a velocity of 1.2.
    EXPECT_FLOAT_EQ(monster->GetRigidbody()->Velocity().x, 60 * engine::Time::FixedDeltaTime());
    monster->AddBuff(slow, 150);  // values do not accrue: the running slow takes the row again
    EXPECT_EQ(monster->m_lBuffList.size(), 1u);
    // Written into the running buff itself, because adding the row again did not change its value.
    // 150 percent would give a speed of -50 if the result were not held at 0.
    monster->m_lBuffList.front()->m_fValue = 150;
    monster->Move(monster->GetMoveDir());
    EXPECT_FLOAT_EQ(monster->GetRigidbody()->Velocity().x, 0);
    monster->StartKnockback({1, 0}, 50);
    monster->Move(monster->GetMoveDir());
    // The knockback does not go through the slowed speed: 50 * 0.02 = 1, although the slow is
    // still over 100 percent.
    EXPECT_FLOAT_EQ(monster->GetRigidbody()->Velocity().x, 50 * engine::Time::FixedDeltaTime());
}

// Follows one contact to its end: the explorer is hurt, the monster dies by itself, and the run
// counts no kill for it.
TEST_F(MonsterTest, TouchingTheExplorerHurtsItAndASuicideMonsterDiesUnrewarded) {
    AddMonster(907, {.standBy = Monster::StandByMove::StraightMove, .collision = Monster::CollisionAction::Suicide, .damage = 7});
    AddMonster(909, {});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    Character* explorer = run->GetExplorer();
    ASSERT_NE(explorer, nullptr);
    explorer->SetMaxHp(100);
    explorer->SetHp(100);
    MoveExplorer(run, {1, 0});
    Spawn(run, 909, {0, 4});  // stays alive on the stage, so no clear
    Monster* monster = Spawn(run, 907, {0, 0});
    monster->SetMoveDir({1, 0});
    run->SetStart(true);
    // Compared after the contact, so the check does not depend on what the run starts with.
    const int exp = run->m_iGetExp;
    // 0.4 s at 2 units per second is 0.8 units. The centres are 1 unit apart, so the two bodies
    // touch before the time is over.
    Steps(20);
    // 100 - 7 = 93 also shows that the contact hurt just once; a second hit would leave 86.
    EXPECT_FLOAT_EQ(explorer->GetHp(), 93);
    EXPECT_EQ(monster->GetUnitState(), UnitBase::UnitState::Dead);
    EXPECT_TRUE(monster->m_isSuicide);
    EXPECT_EQ(run->m_iGetExp, exp);
    // A monster that kills itself is not entered as killed by the explorer either.
    EXPECT_TRUE(run->m_lKillMonsterList.empty());
    EXPECT_FALSE(run->GetNowStage()->m_isClear);
}

// Walks through the phases of a jump in order: take-off, flight, landing, the delay and stand-by.
// Each Steps call is a little longer than the phase it has to get past.
TEST_F(MonsterTest, AJumpTakesOffFliesToTheExplorersOldPlaceLandsAndStandsBy) {
    AddMonster(908, {.range = 8, .stop = 12, .after = Move::Jump, .delay = 0.4f});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    MoveExplorer(run, {0, 2.5f});
    Monster* monster = Spawn(run, 908, {0, 0});
    run->SetStart(true);
    Steps(1);
    ASSERT_TRUE(monster->m_isJumping);
    EXPECT_EQ(monster->GetUnitState(), UnitBase::UnitState::Etc);
    EXPECT_FLOAT_EQ(monster->GetNowSpeed(), 0) << "still during the take-off";
    // Moved during the take-off, so the landing place tells whether the target was fixed at the
    // start or follows the explorer.
    MoveExplorer(run, {6, 6});
    Steps(30);  // past the 0.5 s "jump"
    EXPECT_FALSE(monster->GetComponent<engine::CapsuleCollider2D>()->Enabled()) << "flying without its body";
    // Waits for the landing for at most 200 steps, or 4 s; a jump that is still going on then
    // fails the check below.
    int steps = 0;
    while (monster->m_isJumping && steps++ < 200) Steps(1);
    EXPECT_FALSE(monster->m_isJumping);
    EXPECT_NEAR(Pos(monster).y, 2.5f, 0.1f) << "lands where the explorer stood";
    EXPECT_FLOAT_EQ(monster->GetNowSpeed(), 0);
    // 35 steps are 0.7 s, so the landing animation is over while the 0.4 s delay is still running.
    Steps(35);  // the 0.6 s "attack"
    EXPECT_EQ(monster->GetUnitState(), UnitBase::UnitState::Normal);
    EXPECT_TRUE(monster->GetComponent<engine::CapsuleCollider2D>()->Enabled());
    EXPECT_EQ(monster->GetMonsterState(), State::Detect);
    Steps(25);  // + the 0.4 s delay
    // From the landing place the explorer at (6, 6) is about 6.9 units away, beyond half of range,
    // so no new detection starts here.
    EXPECT_EQ(monster->GetMonsterState(), State::StandBy);
}

TEST_F(MonsterTest, PuddlesFollowTheSplatterIntervalAlsoStandingStill) {
    // What the maker was called with. The splatter is kept as a pointer and read after the call
    // has returned, so it must be an object that outlives the emission.
    struct Emission {
        const SplatterData* splatter;
        engine::GameObject* map;
        std::int32_t damage;
    };
    std::vector<Emission> emitted;
    Monster::SetSplatterMaker([&](const SplatterData& s, engine::Vector2, engine::GameObject* map, std::int32_t damage) {
        emitted.push_back({&s, map, damage});
    });
    AddMonster(930, {.splatter = 2});
    AddMonster(931, {.splatter = 0});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    Spawn(run, 930, {0, 3});
    Spawn(run, 931, {0, -3});
    // 99 steps are 1.98 s, just before the first emission is due; 2 more reach 2.02 s.
    Steps(99);
    EXPECT_TRUE(emitted.empty());
    Steps(2);
    ASSERT_EQ(emitted.size(), 1u) << "one emission every 2 s of physics time; none at distance 0";
    EXPECT_EQ(emitted[0].splatter->SplatterSprites, std::vector<std::string>({"puddle_green_1", "puddle_green_2"}));
    EXPECT_EQ(emitted[0].splatter->NumberOfSplattersPerEmission, 3);
    EXPECT_EQ(emitted[0].map, run->GetNowStage()->m_pMap.Get());
    EXPECT_EQ(emitted[0].damage, 3);
    // 203 steps in all, or 4.06 s, shortly after the second emission is due at 4 s.
    Steps(102);
    EXPECT_EQ(emitted.size(), 2u);
}

TEST_F(MonsterTest, TheEntryTurnsAMonsterBackAndCalmingTheStageEndsEveryChase) {
    AddMonster(932, {.range = 8, .stop = 20, .after = Move::Trace});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    MoveExplorer(run, {2, 0});
    Monster* monster = Spawn(run, 932, {0, 0});
    run->SetStart(true);
    Steps(2);
    ASSERT_EQ(monster->GetMonsterState(), State::Detect);
    const engine::Vector2 dir = monster->GetMoveDir();
    run->TurnMonsterBack(*monster->GetComponent<engine::CapsuleCollider2D>());
    // The explorer lies to the right, so the direction had a clear x part to reverse.
    EXPECT_FLOAT_EQ(monster->GetMoveDir().x, -dir.x);
    // The clock is stopped before the stage is calmed. With it running, the explorer 2 units away
    // would be detected again in the steps below.
    run->SetStart(false);
    run->CalmNowStage();
    EXPECT_EQ(monster->GetMonsterState(), State::StandBy);
    Steps(5);
    EXPECT_EQ(monster->GetMonsterState(), State::StandBy) << "no detection while the clock is stopped";
}

// The open exit door turns monsters back: a knocked-back one has its knockback reversed (it keeps
// its own move), a walking one its move.
TEST_F(MonsterTest, TheOpenDoorReversesAKnockbackOrTheWalk) {
    AddMonster(934, {.standBy = Monster::StandByMove::StraightMove});
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    const MapCreator* generator = run->GetNowStage()->Generator();
    engine::GameObject* door = generator ? generator->m_pEndTile.Get() : nullptr;
    ASSERT_NE(door, nullptr);
    EndTileObj* exit = door->GetComponent<EndTileObj>();
    ASSERT_NE(exit, nullptr);
    MoveExplorer(run, {0, 8});
    Monster* monster = Spawn(run, 934, {0, 0});
    // Without the run's own updates the direction and the knockback change just through the calls
    // made here.
    run->SetUpdate(false);  // the test moves it
    engine::Collider2D& body = *monster->GetComponent<engine::CapsuleCollider2D>();
    // The walk goes along y and the knockback along x, so it shows which of the two the door has
    // reversed.
    monster->SetMoveDir({0, 1});
    monster->StartKnockback({1, 0}, 100);
    // The door's handler is called directly, so the monster does not have to reach the door.
    exit->OnTriggerEnter2D(body);
    EXPECT_TRUE(monster->GetIsKnockBack());
    EXPECT_FLOAT_EQ(monster->GetKnockBackDir().x, -1);
    EXPECT_FLOAT_EQ(monster->GetMoveDir().y, 1) << "its own move is kept";
    monster->Move(monster->GetMoveDir());
    EXPECT_LT(monster->GetRigidbody()->Velocity().x, 0) << "pushed back out";
    while (monster->GetIsKnockBack()) monster->Move(monster->GetMoveDir());
    // The same call, now with the knockback worn off, takes the other branch and turns the walk.
    exit->OnTriggerEnter2D(body);
    EXPECT_FLOAT_EQ(monster->GetMoveDir().y, -1) << "a walking monster turns";
    EXPECT_FLOAT_EQ(monster->GetKnockBackDir().x, -1) << "and no knockback is touched";
}

// The pattern's missiles must come as 2, 3, 2, 3, each after a wait between its own minTime and
// maxTime. The time of each shot is noted to within one step.
TEST_F(MonsterTest, AnInOrderPatternFiresItsMissilesInTurnAfterTheirDrawnTimes) {
    // A delay of 100 s keeps the ordinary action silent for the whole test, so every recorded
    // volley comes from the pattern.
    AddMonster(933, {.range = 8, .stop = 20, .after = Move::Stop, .delay = 100});
    // The row is completed before the arena is made and the monster spawned. The reference stays
    // valid as long as no further row is added to the list.
    MonsterManager::MonsterData& row = MonsterManager::GetInst().m_lMonsterDataList.back();
    row.m_iPatternType = static_cast<int>(Monster::PatternType::InOrder);
    row.m_aPatternId = {2, 3};
    const auto* two = MissileManager::GetInst().GetMissileData(2);
    const auto* three = MissileManager::GetInst().GetMissileData(3);
    ASSERT_TRUE(two && three);
    PlayScene_Controller* run = Arena();
    ASSERT_NE(run, nullptr);
    MoveExplorer(run, {3, 0});
    Monster* monster = Spawn(run, 933, {0, 0});
    // The offset moves the start of the aim 0.6 up, so aiming from the monster's position would
    // give another direction and fail.
    monster->m_pTargetCollider->SetOffset({0, 0.6f});  // aimed from its own hit area
    run->SetStart(true);
    std::vector<float> at;
    // At most 600 steps, or 12 s, so a pattern that stops firing ends in a failed count.
    for (int i = 0; i < 600 && shots.size() < 4; ++i) {
        const std::size_t before = shots.size();
        Steps(1);
        // One time is noted per step that fired; i counts from 0, so the first step ends at 0.02
        // s.
        if (shots.size() > before) at.push_back(static_cast<float>(i + 1) * engine::Time::FixedDeltaTime());
    }
    ASSERT_EQ(shots.size(), 4u);
    const MissileManager::MissileData* order[] = {two, three, two, three};
    // The TargetFire aim: from the monster's hit area to the explorer's.
    const engine::Vector2 aim = run->GetExplorer()->coll_Target->Offset();
    const engine::Vector2 own = monster->m_pTargetCollider->Offset();
    const engine::Vector2 from = Pos(monster), to = Pos(run->GetExplorer());
    const float dx = to.x + aim.x - from.x - own.x, dy = to.y + aim.y - from.y - own.y;
    const float length = std::hypot(dx, dy);
    // The first wait is measured from the start of the clock, the later ones from the shot before.
    float last = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shots[i].missile, order[i]);
        EXPECT_NEAR(shots[i].dir.x, dx / length, 1e-4f);
        EXPECT_NEAR(shots[i].dir.y, dy / length, 1e-4f);
        // Shots fall on whole steps of 0.02 s, so a drawn time can be missed by up to a step; 0.03
        // allows for that.
        EXPECT_GE(at[i] - last, order[i]->minTime - 0.03f);
        EXPECT_LE(at[i] - last, order[i]->maxTime + 0.03f);
        last = at[i];
    }
    // The timer has run since the start and no shot has set it back, so it equals the time of the
    // last shot.
    EXPECT_NEAR(monster->m_fAttackTimer, at.back(), 0.05f) << "the pattern leaves the action timer alone";
}

// A malformed asset gives no data and an error text, a good one gives data and no text, so the two
// results must agree in each case. Wrong roots, wrong types and a count that is far too large are
// refused; an empty object is accepted, so every field may be left out.
TEST_F(MonsterTest, ASplatterAssetReadsItsFieldsAndABadOneGivesNone) {
    struct Case {
        const char* text;
        bool made;
    };
    const Case cases[] = {
        {R"({"NumberOfSplattersPerEmission": 2, "MinAlpha": 0.4, "SplatterColor": [1, 0.5, 0, 1], "FadesOut": true})", true},
        {"{}", true},
        {"[1, 2]", false},
        {R"({"MinScale": "big"})", false},
        {R"({"NumberOfSplattersPerEmission": 1e9})", false},
        {R"({"SplatterColor": "green"})", false},
        {R"({"SplatterSprites": [1]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto data = SplatterData::Parse(c.text, &error);
        EXPECT_EQ(data != nullptr, c.made) << error;
        EXPECT_EQ(error.empty(), c.made);
    }
    // The error text is optional: a null pointer may be passed for it.
    const auto data = SplatterData::Parse(cases[0].text, nullptr);
    EXPECT_EQ(data->NumberOfSplattersPerEmission, 2);
    EXPECT_FLOAT_EQ(data->MinAlpha, 0.4f);
    EXPECT_FLOAT_EQ(data->SplatterColor.g, 0.5f);
    EXPECT_TRUE(data->FadesOut);
    EXPECT_FALSE(SplatterData::Load("no_such_splatter"));
    EXPECT_TRUE(SplatterData::Load("splatter_green"));
}

// Entering StandBy sets the speed and, for moving kinds, draws a new direction. Each kind is
// entered 40 times on the same monster, and the directions drawn are collected to see which ones
// occur.
TEST_F(MonsterTest, EachStandByMoveSetsItsSpeedAndKindOfDirection) {
    using SB = Monster::StandByMove;
    struct Case {
        SB move;
        bool moving;
        float component;  // |x| of every direction drawn (-1: any unit vector)
    };
    const Case cases[] = {{SB::Stop, false, -1}, {SB::FreeMove, true, -1}, {SB::StraightMove, true, 0}, {SB::DiagonalMove, true, 0.7071068f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.move));
        AddMonster(934, {.standBy = c.move});
        PlayScene_Controller* run = Arena();
        ASSERT_NE(run, nullptr);
        Monster* monster = Spawn(run, 934, {0, 0});
        // Directions rounded to tenths, so that rounding noise does not count as a new one: a
        // diagonal becomes (7, 7), an axis (10, 0).
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 40; ++i) {
            // A unit vector that is neither along an axis nor diagonal, so a direction that was
            // not drawn anew fails the checks below.
            monster->SetMoveDir({0.6f, 0.8f});
            monster->SetMonsterState(State::StandBy);
            EXPECT_FLOAT_EQ(monster->GetNowSpeed(), c.moving ? 100 : 0);
            const engine::Vector2 d = monster->GetMoveDir();
            if (!c.moving) {
                EXPECT_FLOAT_EQ(d.x, 0.6f) << "Stop keeps the direction";
                continue;
            }
            EXPECT_NEAR(std::hypot(d.x, d.y), 1, 1e-5);
            if (c.component == 0) {
                // The product is 0 when one of the two parts is 0; with length 1 the other is then
                // 1 or -1.
                EXPECT_NEAR(std::abs(d.x) * std::abs(d.y), 0, 1e-6) << "along an axis";
            }
            if (c.component > 0) {
                EXPECT_NEAR(std::abs(d.x), c.component, 1e-5);
            }
            seen.insert({static_cast<int>(std::round(d.x * 10)), static_cast<int>(std::round(d.y * 10))});
        }
        if (c.component >= 0) {
            // If the four directions are equally likely, the chance that one is missing after 40
            // draws is about 4 * 0.75^40, or 0.00004.
            EXPECT_EQ(seen.size(), 4u) << "all four directions come";
        }
        if (c.move == SB::FreeMove) {
            // More than the 4 or 8 directions a fixed set would give, so the free move draws from
            // the whole circle.
            EXPECT_GT(seen.size(), 10u);
        }
        MonsterManager::GetInst().m_lMonsterDataList.pop_back();
        MonsterManager::GetInst().m_lMonsterMoveDataList.pop_back();
    }
}
