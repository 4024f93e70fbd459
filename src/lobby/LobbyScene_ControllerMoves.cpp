// The lobby driver's citizen moves: after a confirmed slot entry or exit, a banishment or a citizen
// taken in from the gate, the figures get their next destinations; the gate queue steps forward.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"

namespace {

using Unit = LobbyScene_CharacterUnit;
using MoveState = Unit::CharacterMoveState;
using Destination = Unit::Destination;

constexpr int kChangeFloorChance = 4;  // of 99: a citizen out of its slot wanders to another floor

// The floor number of the first floor record whose room is of that type; 0 without one.
std::int32_t FirstFloorOfType(std::int32_t type) {
    // Null floor records and floors without room data are passed over. The 0 for "not found" is
    // not checked here, so a caller has to test that the floor really has a room, as
    // ExploreReturnMove does.
    const RoomManager& rooms = RoomManager::GetInst();
    for (const auto& floor : rooms.m_lRoomFloorData) {
        const RoomManager::RoomsData* room = floor ? rooms.GetRoomData(floor->m_iShelterRoomId) : nullptr;
        if (room && room->m_iType == type) return floor->m_iNowFloor;
    }
    return 0;
}

// The range is symmetric around 0, so a stroll can end on either side of the room's middle.
float WanderX() { return engine::Random::Range(-Unit::kStrollHalfWidth, Unit::kStrollHalfWidth); }

bool WaitsForOrRidesTheCab(MoveState state) {
    return state == MoveState::ElevatorGateWait || state == MoveState::ElevatorNormalWait || state == MoveState::ElevatorMove ||
           state == MoveState::ElevatorEntry;
}

void Show(const engine::WeakRef<engine::GameObject>& icon, bool shown) {
    if (engine::GameObject* o = icon.Get()) o->SetActive(shown);
}

}  // namespace

// Needs a selected citizen with a figure, a selected room with floor data and a selected slot; if
// one is missing the figure keeps its current destination. The target point comes from the slot
// row of that room whose slot number matches the selected one.
void LobbyScene_Controller::CitizenSlotEntryMove() {
    Unit* figure = m_pSelectCharacter ? GetCharacterUnitByCharOwn(*m_pSelectCharacter) : nullptr;
    const Room* room = m_pSelectRoom.Get();
    if (!figure || !room || !room->m_pFloorData || !m_pSelectSlot) return;
    const auto* rows = RoomManager::GetInst().GetRoomSlotData(room->m_pFloorData->m_iShelterRoomId);
    if (!rows) return;
    const auto row = std::find_if(rows->begin(), rows->end(),
                                  [this](const RoomManager::RoomSlotData& r) { return r.m_iSlot == m_pSelectSlot->m_iSlot; });
    // The row's position is read as x and y, so a row with fewer than two numbers cannot be used.
    if (row == rows->end() || row->m_aPosition.size() < 2) return;
    const Destination type = room->RoomType() == RoomManager::kTypeGate ? Destination::GateSlotEntry : Destination::NormalSlotEntry;
    figure->SetNextPos(Unit::NextPos{type, room->m_pFloorData->m_iNowFloor, {row->m_aPosition[0], row->m_aPosition[1]}});
}

// Chooses the floor for a citizen that has left its slot, from where it stands, where it was
// heading and its state. If no case below applies, it strolls on its present floor.
void LobbyScene_Controller::CitizenSlotExitMove() {
    Unit* figure = m_pSelectCharacter ? GetCharacterUnitByCharOwn(*m_pSelectCharacter) : nullptr;
    if (!figure) return;
    const float x = WanderX();
    const std::int32_t now = figure->m_iNowFloor;
    const std::int32_t goal = figure->GetNextPos().m_iFloor;
    const MoveState state = figure->GetUnitState();
    const auto isGate = [this](std::int32_t floor) {
        const Room* room = GetRoomByNowFloor(floor);
        return room && room->RoomType() == RoomManager::kTypeGate;
    };
    const RoomManager& rooms = RoomManager::GetInst();
    std::int32_t floor = now;
    // Already on the goal floor, the citizen changes floor only on a roll of 1 to 4, and not while
    // the elevator is waiting on this floor. One that was in SlotEntry on a gate floor leaves
    // whatever the roll.
    if (goal == now) {
        const LobbyScene_Elevator* elevator = m_pLobbyElevator.Get();
        const bool mayChange =
            engine::Random::Range(1, 100) <= kChangeFloorChance && !(elevator && elevator->IsWaitingOn(now));
        const bool leaves = state == MoveState::SlotEntry ? mayChange || isGate(now) : mayChange;
        if (leaves) floor = rooms.GetRandomFloor();
    } else if (isGate(goal)) {
        floor = rooms.GetRandomFloor();
    } else if (WaitsForOrRidesTheCab(state)) {
        floor = goal;
    }
    const Room* room = GetRoomByNowFloor(floor);
    // The chosen floor may have no room in the scene; the present floor is then tried, and without
    // a room there either no destination is set.
    if (!room) {
        floor = now;
        room = GetRoomByNowFloor(now);
    }
    if (!room) return;
    figure->SetNextPos(Unit::NextPos{Destination::FreeMove, floor, {x, room->GetWalkYPos()}});
}

void LobbyScene_Controller::MutationSlotDelete() {
    Unit* figure = m_pSelectCharacter ? GetCharacterUnitByCharOwn(*m_pSelectCharacter) : nullptr;
    if (!figure) return;
    // The list entry goes before the object is destroyed, because the comparison needs the
    // reference to still resolve to the figure.
    std::erase_if(m_lCharacterUnitList, [figure](const auto& ref) { return ref.Get() == figure; });
    engine::GameObject::DestroyImmediate(figure->Owner());
}

// Place 0 stands at the gate's stop and each later place one spacing further left: index 2 is at
// the stop's x minus twice kQueueSpacing. Without a gate room the result is the origin, so callers
// check for the gate first.
engine::Vector2 LobbyScene_Controller::ExploreWaitPos(std::size_t index) {
    const Room* gate = GetRoomByNowFloor(Unit::GateFloor());
    if (!gate) return {0, 0};
    return {Unit::StopOf(gate).x - Unit::kQueueSpacing * static_cast<float>(index), gate->GetWalkYPos()};
}

// Sends the waiting citizens marked 2 to their places and marks them 1, so a second call does not
// send them again. The mark changes even when there is no figure or no gate to walk to.
void LobbyScene_Controller::ExploreWaitQueueStep() {
    const std::int32_t gate = Unit::GateFloor();
    const bool hasGate = GetRoomByNowFloor(gate) != nullptr;
    if (!hasGate) engine::Log::Warning("no gate floor for the gate queue to step forward on");
    const auto& queue = PlayerManager::GetInst().m_lExploreWaitList;
    // The index counts all entries of the queue, including those skipped below, so a place depends
    // on the position in the whole list.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const auto& citizen = queue[i];
        if (!citizen || citizen->m_iExploreWaitType != 2) continue;
        if (Unit* figure = GetCharacterUnitByCharOwn(*citizen); figure && hasGate)
            figure->SetNextPos(Unit::NextPos{Destination::ExploreReturn, gate, ExploreWaitPos(i)});
        citizen->m_iExploreWaitType = 1;
    }
}

// Lets the queue step forward first, then sends the figures of the given serials out. A serial
// without a figure is skipped, and so is a repeated one, since the first pass has already taken
// its figure off the list.
void LobbyScene_Controller::CitizenExitShelterMove(const std::vector<std::int32_t>& srls) {
    ExploreWaitQueueStep();
    for (const std::int32_t srl : srls) {
        const auto it = std::find_if(m_lCharacterUnitList.begin(), m_lCharacterUnitList.end(), [srl](const auto& ref) {
            return ref.Get() && ref->GetCharacterOwn() && ref->GetCharacterOwn()->m_iId == srl;
        });
        if (it == m_lCharacterUnitList.end()) continue;
        Unit* figure = it->Get();
        for (const auto* icon : {&figure->m_pHpLackIcon, &figure->m_pCureCompleteIcon, &figure->m_pDesireIcon, &figure->m_pRandomEventIcon})
            Show(*icon, false);
        figure->OutShelter();
        engine::Skeleton* skeleton = figure->m_pSkeletonAnim.Get();
        if (skeleton && figure->GetCharacterOwn()->m_pData)
            CharacterManager::GetInst().SetFaceCostume(*skeleton, *figure->GetCharacterOwn()->m_pData, "sad");
        // Only the reference is dropped here; the object is not destroyed, so the figure can still
        // act out its exit while the list's other users no longer find it.
        m_lCharacterUnitList.erase(it);
    }
}

void LobbyScene_Controller::ExploreReturnMove() {
    ExploreWaitQueueStep();
    Unit* figure = m_pSelectCharacter ? GetCharacterUnitByCharOwn(*m_pSelectCharacter) : nullptr;
    if (!figure) return;
    // Set after the queue step, which may just have turned this citizen's mark from 2 to 1 and
    // given it a place at the gate; the mark and the destination set below replace both.
    m_pSelectCharacter->m_iExploreWaitType = 0;
    const float x = WanderX();
    std::int32_t floor = FirstFloorOfType(RoomManager::kTypeLiving);
    // Also catches the 0 that FirstFloorOfType returns when there is no living floor, unless a
    // room really stands on floor 0.
    if (!GetRoomByNowFloor(floor)) {
        engine::Log::Warning("no rest floor: citizen " + std::to_string(m_pSelectCharacter->m_iId) + " strolls off instead");
        floor = RoomManager::GetInst().GetRandomFloor();
    }
    if (const Room* room = GetRoomByNowFloor(floor))
        figure->SetNextPos(Unit::NextPos{Destination::FreeMove, floor, {x, room->GetWalkYPos()}});
    --m_iExploreWaitCharacterCnt;
}
