// The lobby driver's citizen moves on the sample login with a fixed seed: where a citizen heads
// after entering or leaving a slot, the gate queue's places and its step forward when a citizen is
// taken in or banished, and a mutant leaving the cure room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "lobby/LobbyFigureFixture.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"

namespace {

class LobbyCitizenMovesTest : public LobbyFigureFixture {
protected:
    static std::shared_ptr<CharacterManager::CharacterOwn> Citizen(int srl) {
        return CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, srl);
    }
    void Select(int floor, int slot, int srl) {
        m_lobby->m_pSelectRoom = Room(floor);
        m_lobby->m_pSelectSlot = nullptr;
        if (const auto* rows = RoomManager::GetInst().GetRoomSlotData(Room(floor)->m_pFloorData->m_iShelterRoomId))
            for (const auto& row : *rows)
                if (row.m_iSlot == slot) m_lobby->m_pSelectSlot = &row;
        m_lobby->m_pSelectCharacter = Citizen(srl);
    }
    // Puts the figure back in its slot on that floor, nothing pending.
    static void InSlot(Unit* unit, int floor) {
        unit->SetUnitState(State::SlotEntry);
        unit->m_iNowFloor = floor;
        unit->m_pNextPos = Pos(Dest::NormalSlotEntry, floor, 0, 0);
        unit->m_pRemainPos.reset();
    }
    // Where the figure is bound: the pending destination of a busy figure, else its current one.
    static const Unit::NextPos& Goal(const Unit* unit) { return unit->GetRemainPos() ? *unit->GetRemainPos() : unit->GetNextPos(); }
    // Five citizens back from runs wait at the gate, 201 first.
    static void GateQueue() {
        PlayerManager& player = PlayerManager::GetInst();
        for (int i = 0; i < 5; ++i) {
            auto own = std::make_shared<CharacterManager::CharacterOwn>(*Citizen(108));
            own->m_iId = 201 + i;
            own->m_iExploreWaitType = 1;
            player.m_lCharacterList.push_back(own);
            player.m_lExploreWaitList.push_back(own);
        }
    }
};

}  // namespace

TEST_F(LobbyCitizenMovesTest, ACitizenPutInASlotRunsToItsPlaceOrToTheGateByTheElevator) {
    ASSERT_NE(EnterLobby(), nullptr);
    Unit* unit = Figure(108);
    ASSERT_EQ(unit->GetUnitState(), State::Normal);
    Select(1, 1, 108);
    m_lobby->CitizenSlotEntryMove();
    EXPECT_EQ(unit->GetNextPos().m_eMoveState, Dest::GateSlotEntry);
    EXPECT_EQ(unit->GetNextPos().m_iFloor, 1);

    Select(2, 2, 108);
    m_lobby->CitizenSlotEntryMove();
    EXPECT_EQ(unit->GetNextPos().m_eMoveState, Dest::NormalSlotEntry);
    EXPECT_EQ(unit->GetNextPos().m_iFloor, 2);
    EXPECT_FLOAT_EQ(unit->GetNextPos().m_vPos.x, 1.2f);
    EXPECT_FLOAT_EQ(unit->GetNextPos().m_vPos.y, -1.6f);

    m_lobby->m_pSelectSlot = nullptr;  // no slot row: nothing changes
    m_lobby->CitizenSlotEntryMove();
    EXPECT_EQ(unit->GetNextPos().m_iFloor, 2);
}

TEST_F(LobbyCitizenMovesTest, ACitizenOutOfASlotMostlyStaysOnItsFloorButAlwaysLeavesTheGate) {
    ASSERT_NE(EnterLobby(), nullptr);
    Unit* worker = Figure(101);
    Unit* guard = Figure(106);
    const auto open = [](int floor) {
        const auto f = RoomManager::GetInst().GetRoomFloorDataByFloor(floor);
        return f && !f->m_isLock && floor != 1;
    };

    // From the gate slot: always another open floor than floor 1.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        InSlot(guard, 1);
        Select(1, 1, 106);
        m_lobby->CitizenSlotExitMove();
        EXPECT_EQ(Goal(guard).m_eMoveState, Dest::FreeMove);
        EXPECT_TRUE(open(Goal(guard).m_iFloor)) << Goal(guard).m_iFloor;
    }

    // From a work slot: a roll of 4 or less in 1 to 99 (after the wandering x) sends it to a random
    // floor, otherwise it stays at a wandering x on its walking line.
    int wandered = 0;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        const float x = engine::Random::Range(-2.8f, 2.8f);
        const bool roll = engine::Random::Range(1, 100) <= 4;
        const int floor = roll ? RoomManager::GetInst().GetRandomFloor() : 2;
        wandered += roll;
        engine::Random::Seed(seed);
        InSlot(worker, 2);
        Select(2, 1, 101);
        m_lobby->CitizenSlotExitMove();
        EXPECT_EQ(Goal(worker).m_iFloor, floor);
        EXPECT_FLOAT_EQ(Goal(worker).m_vPos.x, x);
        EXPECT_FLOAT_EQ(Goal(worker).m_vPos.y, Room(floor)->GetWalkYPos());
    }
    ASSERT_GT(wandered, 0) << "the seeds hold a wandering roll";

    // While a citizen of its floor waits for the elevator it stays, whatever the roll.
    Figure(102)->m_iNowFloor = 2;
    Elevator().m_lElevatorWaitCitizenList.emplace_back(Figure(102));
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        engine::Random::Seed(seed);
        InSlot(worker, 2);
        m_lobby->CitizenSlotExitMove();
        EXPECT_EQ(Goal(worker).m_iFloor, 2) << seed;
    }
    Elevator().m_lElevatorWaitCitizenList.clear();

    // Waiting for or riding the elevator towards another floor: that floor stays its goal, but for
    // the gate's, which sends it to a random floor.
    Unit* rider = Figure(108);
    m_lobby->m_pSelectCharacter = Citizen(108);
    for (const State state : {State::ElevatorNormalWait, State::ElevatorEntry}) {
        rider->SetUnitState(state);
        rider->m_iNowFloor = 3;
        rider->m_pNextPos = Pos(Dest::NormalSlotEntry, 4, 0, 0);
        m_lobby->CitizenSlotExitMove();
        ASSERT_NE(rider->GetRemainPos(), nullptr);
        EXPECT_EQ(rider->GetRemainPos()->m_iFloor, 4);
        rider->m_pNextPos = Pos(Dest::GateSlotEntry, 1, 0, 0);
        m_lobby->CitizenSlotExitMove();
        EXPECT_TRUE(open(rider->GetRemainPos()->m_iFloor));
    }
}

// Five more citizens wait at the gate, 0.634 apart; taking in the second steps
// the third, fourth and fifth forward by one place, and the second walks to the rest floor;
// banishing the (new) second and a citizen at home sends both out with sad faces and no icons.
TEST_F(LobbyCitizenMovesTest, TheGateQueueStepsForwardWhenACitizenIsTakenInOrBanished) {
    GateQueue();
    ASSERT_NE(EnterLobby(), nullptr);
    const int waiting = m_lobby->m_iExploreWaitCharacterCnt;
    const float stop = Local(Figure(201)).x;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Local(Figure(201 + i)).x, stop - 0.634f * static_cast<float>(i), 1e-5);
        EXPECT_EQ(Figure(201 + i)->m_iNowFloor, 1);
    }

    m_server.Answer("play/character/reportExplore", R"({"ret":{}})");
    m_lobby->m_pSelectCharacter = Citizen(202);
    m_lobby->m_pLobbyWebRequest->ExploreReturn();
    ASSERT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Unit* unit = Figure(202 + i);
        EXPECT_EQ(unit->GetNextPos().m_eMoveState, Dest::ExploreReturn);
        EXPECT_NEAR(unit->GetNextPos().m_vPos.x, stop - 0.634f * static_cast<float>(i), 1e-5);
        EXPECT_EQ(unit->GetCharacterOwn()->m_iExploreWaitType, 1);
    }
    EXPECT_NEAR(Figure(201)->GetNextPos().m_vPos.x, stop, 1e-5);
    const Unit* home = Figure(202);
    EXPECT_EQ(home->GetNextPos().m_eMoveState, Dest::FreeMove);
    EXPECT_EQ(home->GetNextPos().m_iFloor, 4) << "the rest room's floor";
    EXPECT_EQ(Citizen(202)->m_iExploreWaitType, 0);
    EXPECT_EQ(m_lobby->m_iExploreWaitCharacterCnt, waiting - 1);

    // As the banishment's parser leaves it: 203 out of the queue, those behind it to walk up.
    auto& queue = PlayerManager::GetInst().m_lExploreWaitList;
    std::erase(queue, Citizen(203));
    for (const auto& own : queue)
        if (own->m_iId > 203) own->m_iExploreWaitType = 2;
    engine::WeakRef<Unit> out1(Figure(203)), out2(Figure(108));
    Figure(108)->m_pDesireIcon->SetActive(true);
    m_lobby->CitizenExitShelterMove({203, 108});
    EXPECT_NEAR(Figure(204)->GetNextPos().m_vPos.x, stop - 0.634f * 1, 1e-5);
    EXPECT_NEAR(Figure(205)->GetNextPos().m_vPos.x, stop - 0.634f * 2, 1e-5);
    for (const auto& out : {out1, out2}) {
        ASSERT_NE(out.Get(), nullptr);
        EXPECT_EQ(Goal(out.Get()).m_eMoveState, Dest::BanishMove);
        EXPECT_FALSE(out->m_pDesireIcon->ActiveSelf());
        EXPECT_TRUE(out->m_pSkeletonAnim->Attachment("face").ends_with("_sad")) << out->m_pSkeletonAnim->Attachment("face");
    }
    EXPECT_EQ(Figure(203), nullptr);
    EXPECT_EQ(Figure(108), nullptr);
    FramesUntilDone([&] { return !out1.Get() && !out2.Get(); }, 4000);
    EXPECT_EQ(out1.Get(), nullptr) << "gone at the exit";
    EXPECT_EQ(out2.Get(), nullptr) << "gone at the exit";
}

TEST_F(LobbyCitizenMovesTest, AMutantLeavingTheCureRoomVanishesAtOnce) {
    ASSERT_NE(EnterLobby(), nullptr);
    ASSERT_NE(Figure(104), nullptr);
    engine::WeakRef<Unit> mutant(Figure(104));
    m_lobby->m_pSelectCharacter = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, 104);
    ASSERT_NE(m_lobby->m_pSelectCharacter, nullptr);
    m_lobby->MutationSlotDelete();
    EXPECT_EQ(mutant.Get(), nullptr);
    EXPECT_EQ(Figure(104), nullptr);
}
