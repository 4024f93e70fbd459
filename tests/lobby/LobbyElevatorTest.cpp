// The shelter's elevator with figures of the sample login standing at their stops: its steps
// floor by floor (a long frame included) with the door skins, the order of its wait list, the
// door's dwell, a caller made to wait for another's door cycle, and a rider taken out on the way.
#include <gtest/gtest.h>

#include <vector>

#include "lobby/LobbyFigureFixture.h"

namespace {

constexpr float kWalkY = -1.9f;

class LobbyElevatorTest : public LobbyFigureFixture {
protected:
    void SetUp() override {
        LobbyFigureFixture::SetUp();
        ASSERT_NE(EnterLobby(), nullptr);
    }
    // The figure stands at its floor's stop waiting for the cab, bound for a floor.
    Unit* AtStop(int srl, int floor, Dest type, int to, State state = State::ElevatorNormalWait) {
        Unit* unit = Figure(srl);
        EXPECT_NE(unit, nullptr);
        unit->m_pMoveSequence.Kill();
        unit->m_iNowFloor = floor;
        unit->Owner()->SetParent(Room(floor)->Owner());
        const engine::Vector2 stop = Unit::StopOf(Room(floor));
        const float walk = Room(floor)->GetWalkYPos();
        engine::Transform::Of(unit->Owner())->SetLocalPosition({stop.x, walk, walk - 3});
        unit->m_pNextPos = Pos(type, to, 1.0f, Room(to)->GetWalkYPos());
        unit->SetUnitState(state);
        return unit;
    }
    Unit* Call(int srl, int floor, Dest type, int to, State state = State::ElevatorNormalWait) {
        Unit* unit = AtStop(srl, floor, type, to, state);
        Elevator().ElevatorWaitBtnPush(unit);
        return unit;
    }
    std::string Door(int floor) const { return Room(floor)->m_pElevatorDoorAnim->Animation(0); }
    std::string Skin(int floor) const { return Room(floor)->m_pElevatorDoorAnim->Skin(); }
    std::vector<int> Waiting() const {
        std::vector<int> srls;
        for (const auto& ref : Elevator().m_lElevatorWaitCitizenList) srls.push_back(ref->GetCharacterOwn()->m_iId);
        return srls;
    }
    void ExpectSkins(int cab) const {
        for (int floor = 1; floor <= 5; ++floor) EXPECT_EQ(Skin(floor), floor == cab ? "green" : "red") << floor;
    }
};

}  // namespace

TEST_F(LobbyElevatorTest, TheCabStepsAFloorWhenMoreThanHalfASecondHasGatheredAndDropsTheRestOfALongFrame) {
    KeepOnly({105});
    Elevator().SetNowElevatorFloor(2);
    ExpectSkins(2);
    Unit* caller = Call(105, 5, Dest::FreeMove, 2);
    EXPECT_TRUE(Elevator().m_isElevatorMoving);
    EXPECT_EQ(Elevator().m_iNextElevatorFloor, 5);

    // 8 frames of 1/16 s make exactly 0.5 s: not yet; the 9th steps.
    Frames(8);
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 2);
    Frames(1);
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 3);
    ExpectSkins(3);

    // A long frame after 7 frames: one step, and the timer starts
    // from 0 again, so 8 more frames are still not enough.
    Frames(7);
    engine::FrameLoop::Tick(1.0f);
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 4);
    ExpectSkins(4);
    Frames(8);
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 4);
    Frames(1);
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 5);
    ExpectSkins(5);

    // Arrival one step after reaching the floor: the caller is taken in with the door opening.
    Frames(8);
    EXPECT_EQ(Elevator().m_pElevatorInCitizen.Get(), nullptr);
    Frames(1);
    EXPECT_FALSE(Elevator().m_isElevatorMoving);
    EXPECT_EQ(Elevator().m_pElevatorInCitizen.Get(), caller);
    EXPECT_TRUE(Elevator().m_isElevatorOpenDoor);
    EXPECT_EQ(Door(5), "open");
    EXPECT_EQ(caller->GetUnitState(), State::ElevatorMove);
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(LobbyElevatorTest, CallersWaitInOrderOfTheirDestinationsAndTheCabTakesTheFirstOnArrival) {
    Elevator().SetNowElevatorFloor(2);
    Call(101, 5, Dest::FreeMove, 2);
    ASSERT_TRUE(Elevator().m_isElevatorMoving);
    Call(102, 3, Dest::FreeMove, 2);
    Call(103, 4, Dest::BanishMove, 1);
    Call(105, 3, Dest::ExploreReturn, 1);
    Call(106, 4, Dest::NormalSlotEntry, 2);
    Call(108, 3, Dest::GateSlotEntry, 1);
    Call(109, 4, Dest::FreeMove, 2);
    EXPECT_EQ(Waiting(), (std::vector<int>{108, 106, 105, 103, 101, 102, 109}));
    EXPECT_EQ(Elevator().m_iNextElevatorFloor, 5) << "the trip under way keeps its floor";

    // On arrival at floor 5 the first in order boards, though it waits on floor 3, and the cab
    // then carries it to its destination.
    FramesUntilDone([&] { return !Elevator().m_isElevatorMoving; });
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 5);
    EXPECT_EQ(Elevator().m_pElevatorInCitizen.Get(), Figure(108));
    EXPECT_EQ(Waiting(), (std::vector<int>{106, 105, 103, 101, 102, 109}));
    FramesUntilDone([&] { return Elevator().m_isElevatorMoving; });
    EXPECT_EQ(Elevator().m_iNextElevatorFloor, 1);
}

TEST_F(LobbyElevatorTest, TheDoorStaysOpenFourSecondsAfterOpeningAndClosesBeforeTheCabLeaves) {
    struct Case {
        const char* name;
        State state;
        bool opens;
        float departs;  // open 0.5 + 4 (+ close 0.5 when it opened)
    };
    for (const Case& c : {Case{"at its stop", State::ElevatorNormalWait, true, 5.0f},
                          Case{"a gate defender", State::ElevatorGateWait, false, 4.5f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(EnterLobby(), nullptr);
        KeepOnly({101});
        const int floor = c.state == State::ElevatorGateWait ? 1 : 2;
        Elevator().SetNowElevatorFloor(floor);
        Unit* rider = Call(101, floor, Dest::FreeMove, 4, c.state);
        EXPECT_EQ(Elevator().m_pElevatorInCitizen.Get(), rider) << "boarded at once";
        EXPECT_EQ(Elevator().m_isElevatorOpenDoor, c.opens);
        EXPECT_EQ(Door(floor) == "open", c.opens);
        const int closing = FramesUntilDone([&] { return Door(floor) == "close" || Elevator().m_isElevatorMoving; });
        if (c.opens) {
            EXPECT_NEAR(closing * kFrame, 4.5f, 2 * kFrame);
            EXPECT_FALSE(Elevator().m_isElevatorMoving);
            EXPECT_TRUE(Elevator().m_isElevatorOpenDoor) << "until it has closed";
        }
        const int left = FramesUntilDone([&] { return Elevator().m_isElevatorMoving; });
        EXPECT_NEAR((closing + left) * kFrame, c.departs, 2 * kFrame);
        EXPECT_FALSE(Elevator().m_isElevatorOpenDoor);
        EXPECT_EQ(Elevator().m_iNextElevatorFloor, 4);
    }
}

TEST_F(LobbyElevatorTest, ASecondCallerWaitsForTheFirstDeliveryAndItsDoorCycle) {
    KeepOnly({101, 102});
    Elevator().SetNowElevatorFloor(2);
    Unit* first = Call(101, 2, Dest::FreeMove, 4);
    Frames(16);
    Unit* second = Call(102, 5, Dest::FreeMove, 2);
    EXPECT_EQ(Waiting(), std::vector<int>{102});
    // First delivered on floor 4 (the cab arrives and opens there) ...
    FramesUntilDone([&] { return first->m_iNowFloor == 4; });
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 4);
    EXPECT_EQ(Elevator().m_pElevatorInCitizen.Get(), nullptr);
    EXPECT_EQ(Door(4), "open");
    // ... and only after its 5 s door cycle does the cab set off for the second.
    const int cycle = FramesUntilDone([&] { return Elevator().m_isElevatorMoving; });
    EXPECT_NEAR(cycle * kFrame, 5.0f, 2 * kFrame);
    EXPECT_EQ(Elevator().m_iNextElevatorFloor, 5);
    FramesUntilDone([&] { return Elevator().m_pElevatorInCitizen.Get() == second; });
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 5);
}

TEST_F(LobbyElevatorTest, ARiderTakenOutOnTheWayStopsTheCabWhereItIsAndTheNextTripStartsThere) {
    KeepOnly({101, 102});
    Elevator().SetNowElevatorFloor(2);
    Unit* rider = Call(101, 2, Dest::FreeMove, 5);
    FramesUntilDone([&] { return Elevator().m_iNowElevatorFloor == 3; });
    ASSERT_TRUE(Elevator().m_isElevatorMoving);
    Unit* waiting = AtStop(102, 1, Dest::FreeMove, 2);
    Elevator().m_lElevatorWaitCitizenList.emplace_back(waiting);

    Elevator().TakeOut(rider);
    EXPECT_EQ(Elevator().m_pElevatorInCitizen.Get(), nullptr);
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 3);
    EXPECT_EQ(Elevator().m_fElevatorTimer, 0.0f);
    EXPECT_TRUE(Elevator().m_isElevatorMoving);
    EXPECT_EQ(Elevator().m_iNextElevatorFloor, 1);
    Frames(9);
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 2) << "down from where it stopped";

    // A waiting citizen taken out is only dropped from the list.
    Elevator().TakeOut(waiting);
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(LobbyElevatorTest, BadTripsEndSafely) {
    KeepOnly({101, 102, 103, 105});
    Elevator().SetNowElevatorFloor(2);
    Unit* lost = Call(101, 2, Dest::FreeMove, 2);
    ASSERT_EQ(Elevator().m_pElevatorInCitizen.Get(), lost);
    // Bound for a floor the shelter does not show: set down where the cab stands, not carried
    // down past the last floor for ever.
    lost->m_pNextPos.m_iFloor = 9;
    // Callers meanwhile: one whose figure goes away, one taken out while the door is open.
    Unit* gone = Call(102, 5, Dest::NormalSlotEntry, 2);
    Unit* leaving = Call(103, 4, Dest::FreeMove, 2);
    Call(105, 5, Dest::FreeMove, 2);
    EXPECT_EQ(Waiting(), (std::vector<int>{102, 103, 105}));
    engine::GameObject::DestroyImmediate(gone->Owner());

    FramesUntilDone([&] { return !Elevator().m_pElevatorInCitizen; });
    EXPECT_FALSE(Elevator().m_isElevatorMoving);
    EXPECT_EQ(Elevator().m_iNowElevatorFloor, 2);
    EXPECT_EQ(lost->m_iNowFloor, 2);
    EXPECT_TRUE(Elevator().m_isElevatorOpenDoor);

    // Taken out while the door is open: the cab does not set off with its door open.
    Elevator().TakeOut(leaving);
    EXPECT_FALSE(Elevator().m_isElevatorMoving);
    EXPECT_EQ(Waiting(), std::vector<int>{105}) << "the figure gone is dropped too";
    FramesUntilDone([&] { return !Elevator().IsClosing(); });
    EXPECT_FALSE(Elevator().m_isElevatorOpenDoor);
    EXPECT_TRUE(Elevator().m_isElevatorMoving) << "off once the door has closed";
    EXPECT_EQ(Elevator().m_iNextElevatorFloor, 5);
}
