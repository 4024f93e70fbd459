// The citizens' figures in the lobby: where each kind starts, the gate queue, strolls and idles
// with fixed draws, the way out of work and gate slots, a mutant that stays, and a destination
// given while riding the elevator.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/render/Camera.h"
#include "model/PvPManager.h"
#include "lobby/LobbyFigureFixture.h"

namespace {

class LobbyFigureTest : public LobbyFigureFixture {};

// Figures on a floor stand at z = y - 3, so on this line z is -4.9. Slots lie 0.3 higher, at y
// -1.6 and z -4.6.
constexpr float kWalkY = -1.9f;      // walking line of the 2.28-high floors
constexpr float kGateWalkY = -3.4f;  // and of the gate floor (floor 1)
// The head of the gate queue, the stop for the gate slot and the middle of the raid attackers'
// stopping range share this x.
constexpr float kGateStopX = 0.5f;
// Height of the gate slot as the room data gives it. A defender's figure is expected 0.4 below it,
// at -4.05.
constexpr float kGateStopY = -3.65f;

// The first draws of the random source after a seed, without using them up.
template <class Fn>
auto Peek(uint32_t seed, Fn draws) {
    engine::Random::Seed(seed);
    auto result = draws();
    // Seeding again rewinds the source, so the code under test draws the very values just
    // returned. That holds only if the callback asks for the same ranges in the same order and
    // nothing else draws in between.
    engine::Random::Seed(seed);
    return result;
}

}  // namespace

TEST_F(LobbyFigureTest, EachCitizenStartsInItsSlotOnItsFloorInTheGateQueueOrStrolling) {
    // EnterLobby also stores the controller in m_lobby, which Figure, Room, Elevator and KeepOnly
    // read, so it has to come before them.
    ASSERT_NE(EnterLobby(), nullptr);
    struct Slotted {
        int srl, floor;
        float x;
        const char* animation;
        bool mirrored;
    };
    // The fixture puts slot 1 at x -0.8 and slot 2 at 1.2. Figures in slot 1 are expected mirrored
    // and the one in slot 2 not.
    for (const Slotted& s : {Slotted{101, 2, -0.8f, "work", true}, Slotted{102, 2, 1.2f, "work", false},
                             Slotted{103, 4, -0.8f, "cure", true}, Slotted{104, 3, -0.8f, "recovery", true}}) {
        SCOPED_TRACE(s.srl);
        const Unit* unit = Figure(s.srl);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->Owner()->Parent(), Room(s.floor)->Owner());
        EXPECT_EQ(unit->m_iNowFloor, s.floor);
        // Compared exactly, since a slotted figure is placed on its slot and not walked there: z
        // is -1.6 - 3 = -4.6.
        EXPECT_EQ(Local(unit), (engine::Vector3{s.x, -1.6f, -4.6f}));
        EXPECT_EQ(unit->GetUnitState(), State::SlotEntry);
        EXPECT_EQ(unit->GetNextPos().m_eMoveState, Dest::NormalSlotEntry);
        EXPECT_EQ(Animation(unit), s.animation);
        EXPECT_EQ(unit->m_pSkeletonAnim->FlipX(), s.mirrored);
        // The slot animation's speed may vary from figure to figure, so only its range is checked.
        EXPECT_GE(unit->m_pSkeletonAnim->TimeScale(), 0.9f);
        EXPECT_LE(unit->m_pSkeletonAnim->TimeScale(), 1.1f);
    }
    // The mutant wears the mutant skeleton.
    EXPECT_EQ(Figure(104)->m_pSkeletonAnim.Get(), Figure(104)->m_pMutationSkeletonAnim.Get());
    EXPECT_FALSE(Figure(104)->m_pPeopleSkeletonAnim->Owner()->ActiveSelf());
    EXPECT_EQ(Figure(101)->m_pSkeletonAnim.Get(), Figure(101)->m_pPeopleSkeletonAnim.Get());

    // Back from a run: in the queue at the gate's stop, 0.634 apart, idle and facing the gate.
    const std::array<float, 2> queue = {kGateStopX, kGateStopX - 0.634f};
    // 106 heads the queue at x 0.5 and 109 stands behind it at 0.5 - 0.634 = -0.134.
    for (int i = 0; i < 2; ++i) {
        const Unit* unit = Figure(i == 0 ? 106 : 109);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->Owner()->Parent(), Room(1)->Owner());
        EXPECT_NEAR(Local(unit).x, queue[i], 1e-5);
        EXPECT_FLOAT_EQ(Local(unit).y, kGateWalkY);
        EXPECT_EQ(unit->GetNextPos().m_eMoveState, Dest::ExploreReturn);
        EXPECT_EQ(Animation(unit), "idle");
        EXPECT_TRUE(unit->m_pSkeletonAnim->FlipX());
    }
    EXPECT_EQ(m_lobby->m_iExploreWaitCharacterCnt, 2);

    // The free citizen strolls on a floor other than floor 1, on its walking line.
    const Unit* free = Figure(108);
    ASSERT_NE(free, nullptr);
    // The starting floor is not fixed, so the checks below take it from the figure itself.
    EXPECT_NE(free->m_iNowFloor, 1);
    EXPECT_EQ(free->Owner()->Parent(), Room(free->m_iNowFloor)->Owner());
    EXPECT_FLOAT_EQ(Local(free).y, kWalkY);
    EXPECT_FLOAT_EQ(Local(free).z, kWalkY - 3);
    EXPECT_EQ(free->GetNextPos().m_eMoveState, Dest::FreeMove);
    EXPECT_EQ(Animation(free), "walk");
}

TEST_F(LobbyFigureTest, CitizensJustBackRunInFromOutsideToTheirPlacesAndStepForward) {
    // Set before the lobby is entered, because the figures read it as they are placed: type 2
    // makes them run in from outside instead of standing in the queue. After entry the type is
    // expected to be back at 1.
    for (const auto& citizen : PlayerManager::GetInst().m_lExploreWaitList) citizen->m_iExploreWaitType = 2;
    // The fixture sets this to 1, which keeps the camera show off. With 0 the show plays on entry
    // and writes the 1 back.
    engine::Settings::SetInt("FirstExploreReturn", 0);
    ASSERT_NE(EnterLobby(), nullptr);
    KeepOnly({106, 109});
    Unit* first = Figure(106);
    Unit* second = Figure(109);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(m_lobby->m_iExploreWaitCharacterCnt, 2);
    EXPECT_EQ(m_lobby->m_iExploreWaitStartCnt, 0) << "reset by the driver after the figures";
    EXPECT_EQ(first->GetCharacterOwn()->m_iExploreWaitType, 1);
    EXPECT_EQ(Animation(first), "run");
    // The second starts 0.634 further out than the first, the same gap as in the queue, so both
    // have 4.5 units to run and arrive together. The tolerance covers one frame of running, 1.5 *
    // 0.0625 = 0.094.
    EXPECT_NEAR(Local(first).x, -4.0f, 0.1f);
    EXPECT_NEAR(Local(second).x, -4.634f, 0.1f);
    EXPECT_NEAR(first->GetNextPos().m_vPos.x, kGateStopX, 1e-5);
    EXPECT_NEAR(second->GetNextPos().m_vPos.x, kGateStopX - 0.634f, 1e-5);

    // The first return's camera show, once: menus hidden and scrolling locked until it ends.
    EXPECT_EQ(engine::Settings::GetInt("FirstExploreReturn"), 1);
    EXPECT_TRUE(m_lobby->m_isRoomScrollLock);
    EXPECT_FALSE(m_lobby->m_pBasicPanel->Owner()->ActiveSelf());

    // 4.5 units at three times the base speed of 0.5: 3 s.
    const int frames = FramesUntilDone([&] { return Animation(first) == "idle" && Animation(second) == "idle"; });
    // 3 s are 48 frames. The three frames of slack cover the steps on which a start or an arrival
    // is noticed.
    EXPECT_NEAR(frames * kFrame, 3.0f, 3 * kFrame);
    EXPECT_NEAR(Local(first).x, kGateStopX, 1e-4);
    EXPECT_NEAR(Local(second).x, kGateStopX - 0.634f, 1e-4);
    EXPECT_EQ(first->GetUnitState(), State::Normal);
    // Half a second more for the show to hand back the menus and the scrolling after the run has
    // ended.
    Frames(8);
    EXPECT_FALSE(m_lobby->m_isRoomScrollLock);
    EXPECT_TRUE(m_lobby->m_pBasicPanel->Owner()->ActiveSelf());

    // The place ahead is free: the second runs forward into it.
    second->SetNextPos(Pos(Dest::ExploreReturn, 1, kGateStopX, kGateWalkY));
    // Checked without a frame in between: SetNextPos itself starts the animation.
    EXPECT_EQ(Animation(second), "run");
    const int forward = FramesUntilDone([&] { return Animation(second) == "idle"; });
    // 0.634 units at 1.5 per second take about 0.42 s, or 7 frames.
    EXPECT_NEAR(forward * kFrame, 0.634f / 1.5f, 3 * kFrame);
    EXPECT_NEAR(Local(second).x, kGateStopX, 1e-4);
}

TEST_F(LobbyFigureTest, AStrollEndsInAnIdleOfFiveToTenSecondsOrTheNextStrollAsTheDrawsSay) {
    ASSERT_NE(EnterLobby(), nullptr);
    // The predicted draws below hold only while no other figure takes values from the same source.
    KeepOnly({108});
    Unit* unit = Figure(108);
    ASSERT_NE(unit, nullptr);
    // Kept for the destinations below: a place on another floor would bring in the elevator and
    // spoil the timings.
    const int floor = unit->m_iNowFloor;

    // Seeds whose first draw of 0 to 2 is 1 (idle) and 0 (stroll on).
    uint32_t idleSeed = 0, strollSeed = 0;
    // Zero means not found yet, so the search starts at seed 1 and goes on until both are set.
    for (uint32_t s = 1; !idleSeed || !strollSeed; ++s) {
        const int r = Peek(s, [] { return engine::Random::Range(0, 3); });
        if (r == 1 && !idleSeed) idleSeed = s;
        if (r == 0 && !strollSeed) strollSeed = s;
    }

    // Walking at the base speed: 1.5 units in 3 s.
    unit->SetNextPos(Pos(Dest::FreeMove, floor, -1.5f, kWalkY));
    // Brings the figure to a known x first, so that the timed walk covers exactly 1.5 units from
    // wherever it started.
    FramesUntilDone([&] { return std::fabs(Local(unit).x + 1.5f) < 1e-4; });
    unit->SetNextPos(Pos(Dest::FreeMove, floor, 0.0f, kWalkY));
    struct Drawn {
        int r, idle;
        float wait;
    };
    // Peek leaves the source seeded with idleSeed. The walk draws nothing on its way, so the draws
    // made on arrival are these three, in this order: what to do, which idle, how long.
    const Drawn drawn = Peek(idleSeed, [] {
        const int r = engine::Random::Range(0, 3);
        const int idle = engine::Random::Range(0, 5);
        // Float bounds give a float draw of the waiting time in seconds, unlike the whole-number
        // draws before it.
        return Drawn{r, idle, engine::Random::Range(5.0f, 10.0f)};
    });
    const int walked = FramesUntilDone([&] { return Animation(unit) != "walk"; });
    EXPECT_NEAR(walked * kFrame, 3.0f, 3 * kFrame);
    EXPECT_FLOAT_EQ(Local(unit).x, 0.0f);
    const std::array<const char*, 5> idles = {"idel_cat", "idel_cleaning", "idle_bug", "idle_groove", "idle_stretching"};
    // The second draw, 0 to 4, is the index into this list, so the order of the names matters as
    // much as their spelling.
    EXPECT_EQ(Animation(unit), idles[static_cast<std::size_t>(drawn.idle)]);
    EXPECT_EQ(unit->GetUnitState(), State::Normal);
    // The count starts on the frame in which the idle was first seen, and the next walk ends it.
    const int idled = FramesUntilDone([&] { return Animation(unit) == "walk"; });
    EXPECT_NEAR(idled * kFrame, drawn.wait, 3 * kFrame);

    // The other draw strolls on at once: a new x on the same floor (99 strolls in 100).
    unit->SetNextPos(Pos(Dest::FreeMove, floor, 1.0f, kWalkY));
    struct Next {
        int r;
        float x;
        int floorDraw;
    };
    // strollSeed only gives the first draw. The search goes on from there because the third draw
    // matters as well.
    uint32_t seed = strollSeed;
    Next next{};
    for (;; ++seed) {
        // Order of the draws when a stroll follows a stroll: what to do, the new x, then 1 to 100
        // for a change of floor.
        next = Peek(seed, [] {
            const int r = engine::Random::Range(0, 3);
            const float x = engine::Random::Range(-2.8f, 2.8f);
            return Next{r, x, engine::Random::Range(1, 101)};
        });
        // A first draw of 2 strolls on just as 0 does, so only 1 is ruled out. A floor draw of 1
        // is the one case in a hundred that leaves the floor.
        if (next.r != 1 && next.floorDraw != 1) break;
    }
    engine::Random::Seed(seed);
    // The target x leaves 1.0 on the frame in which the figure arrives and picks its next stroll.
    FramesUntilDone([&] { return unit->GetNextPos().m_vPos.x != 1.0f; });
    EXPECT_EQ(Animation(unit), "walk");
    EXPECT_FLOAT_EQ(unit->GetNextPos().m_vPos.x, next.x);
    EXPECT_EQ(unit->GetNextPos().m_iFloor, floor);
    EXPECT_EQ(unit->GetNextPos().m_eMoveState, Dest::FreeMove);
}

TEST_F(LobbyFigureTest, AWorkerStepsDownToTheWalkingLineFirstAndRunsBackToItsSlot) {
    ASSERT_NE(EnterLobby(), nullptr);
    KeepOnly({101});
    Unit* unit = Figure(101);
    ASSERT_NE(unit, nullptr);
    unit->SetNextPos(Pos(Dest::FreeMove, 2, 1.0f, kWalkY));
    // Leaving a slot has a state of its own, which lasts until the figure is down on the walking
    // line.
    EXPECT_EQ(unit->GetUnitState(), State::SlotMove);
    // The slot animation's varied speed must not carry over into the walk.
    EXPECT_EQ(unit->m_pSkeletonAnim->TimeScale(), 1.0f);
    EXPECT_EQ(Animation(unit), "walk");
    // Down 0.3 at the base y speed of 1 before any step sideways.
    const int down = FramesUntilDone([&] { return std::fabs(Local(unit).y - kWalkY) < 1e-5; });
    // 0.3 s lies between frames 4 and 5 (0.25 and 0.3125 s), hence the tolerance.
    EXPECT_NEAR(down * kFrame, 0.3f, 2 * kFrame);
    // An unchanged x shows that the way down and the way across are not mixed into a diagonal.
    EXPECT_NEAR(Local(unit).x, -0.8f, 1e-5);
    EXPECT_NEAR(Local(unit).z, kWalkY - 3, 1e-5);
    // Then 1.8 units sideways at 0.5.
    const int across = FramesUntilDone([&] { return std::fabs(Local(unit).x - 1.0f) < 1e-5; });
    EXPECT_NEAR(across * kFrame, 3.6f, 2 * kFrame);
    EXPECT_EQ(unit->GetUnitState(), State::Normal);

    // Back to its slot at three times the speeds, running: 1.8 / 1.5 + 0.3 / 3 s.
    const auto* floor = Room(2)->m_pFloorData.get();
    unit->SetNextPos(Pos(Dest::NormalSlotEntry, 2, -0.8f, -1.6f));
    Frames(1);
    EXPECT_EQ(Animation(unit), "run");
    const int back = FramesUntilDone([&] { return unit->GetUnitState() == State::SlotEntry; });
    // The added 1 is the frame run before the count, needed to see the running animation.
    EXPECT_NEAR((back + 1) * kFrame, 1.2f + 0.1f, 3 * kFrame);
    EXPECT_EQ(Local(unit), (engine::Vector3{-0.8f, -1.6f, -4.6f}));
    EXPECT_EQ(Animation(unit), "work");
    // The stroll did not cost the worker its job: the floor's slot 1 is still taken after the
    // return.
    EXPECT_TRUE(floor->m_dWorkSlotList.count(1));
}

TEST_F(LobbyFigureTest, AMutantKeepsItsPlaceAndStateWhenGivenADestination) {
    ASSERT_NE(EnterLobby(), nullptr);
    KeepOnly({104});
    Unit* unit = Figure(104);
    const engine::Vector3 before = Local(unit);
    unit->SetNextPos(Pos(Dest::FreeMove, 3, 2.0f, kWalkY));
    // 2.5 s, far more than the 0.3 s in which another figure would have stepped down from its
    // slot.
    Frames(40);
    EXPECT_EQ(Local(unit), before);
    EXPECT_EQ(unit->GetUnitState(), State::SlotEntry);
    EXPECT_EQ(Animation(unit), "recovery");
    // The destination is stored even though the figure does not act on it, so GetNextPos alone
    // does not tell whether a figure is moving.
    EXPECT_FLOAT_EQ(unit->GetNextPos().m_vPos.x, 2.0f);
}

TEST_F(LobbyFigureTest, AGateDefenderIsTakenFromItsSlotWithoutWalkingAndReturnsByTheCabIntoTheDoor) {
    // 105 defends the gate (floor 1) in its slot 1.
    RoomManager& rooms = RoomManager::GetInst();
    // The fixture gives the gate a slot 1 at each level but no position, since its room data has
    // no slots there. This supplies one, at the gate's stop.
    rooms.m_dRoomSlotData[1] = {RoomManager::RoomSlotData{1, 1, 1, {0.5f, -3.65f}}};
    auto gate = rooms.GetRoomFloorDataByFloor(1);
    auto factory = rooms.GetRoomFloorDataByFloor(5);
    // Moves 105 from floor 5 to the gate before entry, when figures are placed by the floors' slot
    // lists. Clearing the old list keeps it from being listed on two floors.
    gate->m_dWorkSlotList[1] = factory->m_dWorkSlotList.at(1);
    factory->m_dWorkSlotList.clear();
    ASSERT_NE(EnterLobby(), nullptr);
    KeepOnly({105});
    Unit* unit = Figure(105);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(Local(unit), (engine::Vector3{kGateStopX, kGateStopY - 0.4f, -1.5f}));
    EXPECT_EQ(unit->GetUnitState(), State::SlotEntry);
    EXPECT_EQ(unit->GetNextPos().m_eMoveState, Dest::GateSlotEntry);
    // With the cab already on floor 1 there is no travel time, and one frame is enough for it to
    // take the defender in.
    Elevator().SetNowElevatorFloor(1);

    // Leaving for a place on the gate floor itself: it waits in the slot and the cab takes it in
    // there, with the door shut.
    unit->SetNextPos(Pos(Dest::FreeMove, 1, -1.0f, kGateWalkY));
    Frames(1);
    EXPECT_EQ(unit->GetUnitState(), State::ElevatorEntry);
    EXPECT_EQ(Elevator().m_pElevatorInCitizen.Get(), unit);
    EXPECT_FALSE(Elevator().m_isElevatorOpenDoor);
    EXPECT_EQ(Local(unit), (engine::Vector3{kGateStopX, kGateStopY - 0.4f, -1.5f}));
    // The cab dwells 0.5 + 4 s, then sets it down on the same floor, opening the door, and it
    // steps out once the door is open (0.5 s).
    const int dwell = FramesUntilDone([&] { return !Elevator().m_pElevatorInCitizen; });
    EXPECT_NEAR(dwell * kFrame, 4.5f, 2 * kFrame);
    EXPECT_TRUE(Elevator().m_isElevatorOpenDoor);
    const int opening = FramesUntilDone([&] { return unit->GetUnitState() != State::ElevatorEntry; });
    EXPECT_NEAR(opening * kFrame, 0.5f, 2 * kFrame);
    EXPECT_EQ(unit->GetUnitState(), State::ElevatorMove);
    FramesUntilDone([&] { return unit->GetUnitState() == State::Normal; });
    FramesUntilDone([&] { return std::fabs(Local(unit).x + 1.0f) < 1e-5; });
    EXPECT_FLOAT_EQ(Local(unit).y, kGateWalkY);
    // 6.25 s, so that the way back starts with the cab idle and its door shut.
    Frames(100);  // the door cycle ends

    // Bound for the gate slot from the gate floor: to the stop, in by the cab, out into the door.
    unit->SetNextPos(Pos(Dest::GateSlotEntry, 1, kGateStopX, kGateStopY));
    FramesUntilDone([&] { return unit->GetUnitState() == State::ElevatorMove; });
    EXPECT_NEAR(Local(unit).x, kGateStopX, 1e-5);
    const int ride = FramesUntilDone([&] { return unit->GetUnitState() == State::SlotEntry; });
    EXPECT_LT(ride * kFrame, 6.0f);
    // Back in the slot at the same x and y, but at z -0.5, where placement on entry gave -1.5.
    EXPECT_EQ(Local(unit), (engine::Vector3{kGateStopX, kGateStopY - 0.4f, -0.5f}));
    EXPECT_EQ(Elevator().m_pElevatorInCitizen.Get(), nullptr);
}

TEST_F(LobbyFigureTest, ADestinationGivenWhileRidingWaitsAndTheNewestReplacesTheOlder) {
    ASSERT_NE(EnterLobby(), nullptr);
    KeepOnly({108});
    Unit* unit = Figure(108);
    const int from = unit->m_iNowFloor;
    // The start floor is random, so the target is chosen to differ from it. Otherwise the figure
    // would just walk and never enter the cab.
    const int to = from == 2 ? 3 : 2;
    Elevator().SetNowElevatorFloor(from);
    unit->SetNextPos(Pos(Dest::FreeMove, to, 1.0f, kWalkY));
    FramesUntilDone([&] { return unit->GetUnitState() == State::ElevatorEntry; });
    ASSERT_EQ(unit->GetUnitState(), State::ElevatorEntry);
    // Once the figure is in the cab, new destinations go to the single remaining place. Floor 5 is
    // overwritten by floor 4 and never visited, while the ride under way keeps its target.
    unit->SetNextPos(Pos(Dest::FreeMove, 5, -1.0f, kWalkY));
    unit->SetNextPos(Pos(Dest::FreeMove, 4, 2.0f, kWalkY));
    ASSERT_NE(unit->GetRemainPos(), nullptr);
    EXPECT_EQ(unit->GetRemainPos()->m_iFloor, 4);
    EXPECT_EQ(unit->GetNextPos().m_iFloor, to);

    // Carried to the floor it had when it got in, then off to the newest destination.
    FramesUntilDone([&] { return unit->GetUnitState() == State::ElevatorMove; });
    EXPECT_EQ(unit->m_iNowFloor, to);
    EXPECT_EQ(unit->Owner()->Parent(), Room(to)->Owner());
    // The remaining place empties when the figure takes it over as its next destination.
    FramesUntilDone([&] { return unit->GetRemainPos() == nullptr; });
    EXPECT_EQ(unit->GetNextPos().m_iFloor, 4);
    EXPECT_FLOAT_EQ(unit->GetNextPos().m_vPos.x, 2.0f);
}

TEST_F(LobbyFigureTest, AScreenshotOfTheLobbyShowsTheFiguresOnTheirFloors) {
    ASSERT_NE(EnterLobby(), nullptr);
    Frames(16);
    struct Where {
        int srl, floor;
    };
    // 108 is left out because its floor is drawn at random. It is checked against its own floor
    // below.
    for (const Where& w : {Where{101, 2}, Where{102, 2}, Where{103, 4}, Where{104, 3}, Where{105, 5}, Where{106, 1}, Where{109, 1}}) {
        SCOPED_TRACE(w.srl);
        const Unit* unit = Figure(w.srl);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->m_iNowFloor, w.floor);
        EXPECT_EQ(unit->Owner()->Parent(), Room(w.floor)->Owner());
        EXPECT_EQ(unit->Owner()->Name(), "CharacterUnit(Clone)");
    }
    const Unit* free = Figure(108);
    EXPECT_EQ(free->Owner()->Parent(), Room(free->m_iNowFloor)->Owner());

    // The world is drawn first and the menus over it, and the picture is saved once the frame has
    // ended.
    m_renderer->BeginFrame(true);
    engine::Camera::DrawWorld(*m_renderer);
    engine::UiRoot::DrawAll(*m_renderer);
    m_renderer->EndFrame();
    EXPECT_TRUE(m_renderer->SaveFramePng(std::string(DH_BUILD_DIR) + "/lobby_figures.png"));
}

TEST_F(LobbyFigureTest, RaidAttackersRunToTheGateAndAttackAlikeInTwoReplaysOfOneSeed) {
    struct End {
        float x;
        std::string animation, sound;
        // The defaulted comparison takes x exactly, so two replays count as alike only if they
        // match to the last bit.
        bool operator==(const End&) const = default;
    };
    const auto raid = [&] {
        // The battle flags and places in line are set before entry, where the attackers' figures
        // are made: 101 comes first with index 0, 108 second with index 1.
        for (const auto& citizen : PlayerManager::GetInst().m_lCharacterList) {
            citizen->m_isBattleEnb = citizen->m_iId == 101 || citizen->m_iId == 108;
            citizen->m_iBattleIndex = citizen->m_iId == 108 ? 1 : 0;
        }
        // The raid draws from PvPManager's own source, not engine::Random. It is seeded anew for
        // each replay, before anything can draw from it.
        PvPManager::GetInst().SetSeed(5);
        EXPECT_NE(Enter(SceneTransManager::ViewPoint::eAttackerView), nullptr);
        // Enter is called directly here with the attacker's view, so m_lobby has to be set by
        // hand. Otherwise Figure would search the controller of the earlier scene.
        m_lobby = SceneController::Find<LobbyScene_Controller>();
        std::vector<End> ends;
        for (int srl : {101, 108}) {
            Unit* unit = Figure(srl);
            EXPECT_EQ(unit->Owner()->Parent(), Room(1)->Owner());
            EXPECT_EQ(unit->m_iBattleStep, 1);
            EXPECT_EQ(Animation(unit), "run");
            EXPECT_TRUE(unit->m_pSkeletonAnim->FlipX());
            EXPECT_TRUE(unit->Owner()->FindChild("HPBar")->ActiveSelf());
            // Attackers start 0.6 apart by their index: 101 at -4.0 and 108 at -4.6.
            EXPECT_NEAR(Local(unit).x, -4.0f - 0.6f * static_cast<float>(unit->GetCharacterOwn()->m_iBattleIndex), 0.2f);
        }
        FramesUntilDone([&] { return Figure(101)->m_iBattleStep == 2 && Figure(108)->m_iBattleStep == 2; });
        for (int srl : {101, 108}) {
            const Unit* unit = Figure(srl);
            // They attack from 0.6 above the gate's walking line, at y -2.8.
            EXPECT_FLOAT_EQ(Local(unit).y, kGateWalkY + 0.6f);
            ends.push_back(End{Local(unit).x, Animation(unit), unit->m_strAttackSoundName});
        }
        return ends;
    };
    // Takes the first draw after seed 5 in advance. The replays seed with 5 again, so this does
    // not shift their draws. It puts the first attacker between x 0.1 and 0.9.
    const float offset = [] {
        PvPManager::GetInst().SetSeed(5);
        return PvPManager::GetInst().RandomRange(-0.4f, 0.4f);
    }();
    const std::vector<End> first = raid();
    const std::vector<End> second = raid();
    EXPECT_EQ(first, second);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[0].x, kGateStopX + offset, 1e-5) << "the first draw is the first attacker's";
    for (const End& end : first) {
        // Which of the three attacks is drawn does not matter, but each animation must come with
        // its own sound.
        const bool known = (end.animation == "attack_bat" && end.sound == "a1") ||
                           (end.animation == "attack_pipewrench" && end.sound == "a2") ||
                           (end.animation == "attack_powersaw" && end.sound == "a3");
        EXPECT_TRUE(known) << end.animation << " " << end.sound;
    }
}
