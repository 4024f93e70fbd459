/*
 * Runs the cab as a loop: a trip is chosen, Update steps the cab to its target, the arrival lets a
 * rider out or the next caller in, and the door task that follows chooses the next trip. A call
 * starts a trip itself only when the cab is idle; otherwise it just joins the list and the end of
 * the door task picks it up. The moving flag, the door flag and the rider reference together tell
 * whether the cab is idle, so each step has to leave them consistent.
 */
#include "lobby/LobbyScene_Elevator.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/skeleton/Skeleton.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "model/RoomManager.h"

namespace {
using MoveState = LobbyScene_CharacterUnit::CharacterMoveState;
using Destination = LobbyScene_CharacterUnit::Destination;
}  // namespace

void LobbyScene_Elevator::Init() {
    // Stopped first, since an old door task would otherwise wake after the reset and start a trip.
    engine::Tasks::Stop(m_cLeaveElevator);
    m_pElevatorInCitizen = nullptr;
    m_lElevatorWaitCitizenList.clear();
    m_isElevatorMoving = false;
    m_isElevatorOpenDoor = false;
    m_iNextElevatorFloor = 0;
    m_fElevatorTimer = 0;
    SetNowElevatorFloor(RoomManager::GetInst().GetRandomFloor());
}

LobbyScene_Room* LobbyScene_Elevator::RoomOf(std::int32_t floor) const {
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    return lobby ? lobby->GetRoomByNowFloor(floor) : nullptr;
}

void LobbyScene_Elevator::SetNowElevatorFloor(std::int32_t floor) {
    // The floor is stored before the lobby is looked up, so it holds even when there are no views
    // to skin.
    m_iNowElevatorFloor = floor;
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    engine::GameObject* rooms = lobby ? lobby->m_pRooms.Get() : nullptr;
    if (!rooms) return;
    for (engine::GameObject* view : rooms->Children()) {
        auto* room = view->GetComponent<LobbyScene_Room>();
        if (room && room->m_pFloorData) room->SetElevatorSkin(room->m_pFloorData->m_iNowFloor == floor ? "green" : "red");
    }
}

void LobbyScene_Elevator::DropGone() {
    std::erase_if(m_lElevatorWaitCitizenList, [](const auto& ref) { return !ref.Get(); });
}

void LobbyScene_Elevator::ElevatorWaitCitizenSort() {
    // Has to come before the sort: the comparator dereferences its references unchecked.
    DropGone();
    std::stable_sort(m_lElevatorWaitCitizenList.begin(), m_lElevatorWaitCitizenList.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->GetNextPos().m_eMoveState) > static_cast<int>(b->GetNextPos().m_eMoveState);
    });
}

bool LobbyScene_Elevator::IsWaitingOn(std::int32_t floor) const {
    // Being const, this can't drop figures that are gone, so it skips them.
    return std::any_of(m_lElevatorWaitCitizenList.begin(), m_lElevatorWaitCitizenList.end(), [&](const auto& ref) {
        const LobbyScene_CharacterUnit* unit = ref.Get();
        return unit && unit->m_iNowFloor == floor;
    });
}

void LobbyScene_Elevator::ElevatorWaitBtnPush(LobbyScene_CharacterUnit* character) {
    if (!character || !character->GetCharacterOwn()) return;
    const bool listed = std::any_of(m_lElevatorWaitCitizenList.begin(), m_lElevatorWaitCitizenList.end(),
                                    [&](const auto& ref) { return ref.Get() == character; });
    // A repeated call keeps the caller's existing entry, and with it the place among equals.
    if (!listed) m_lElevatorWaitCitizenList.emplace_back(character);
    ElevatorWaitCitizenSort();
    // In any of these states the running trip or door task will choose the next target, so the
    // caller is only listed.
    if (m_isElevatorMoving || m_isElevatorOpenDoor || m_pElevatorInCitizen.Get()) return;
    // The list can't be empty here, as the caller was just put in or was there already.
    const LobbyScene_CharacterUnit* first = m_lElevatorWaitCitizenList.front().Get();
    if (!first->GetCharacterOwn() || first->GetCharacterOwn()->m_iId != character->GetCharacterOwn()->m_iId) return;
    StartTrip(character->m_iNowFloor);
}

void LobbyScene_Elevator::StartTrip(std::int32_t target) {
    // Falling back to the cab's own floor makes it arrive at once, so the door task still runs and
    // the loop goes on.
    if (!RoomOf(target)) {
        engine::Log::Warning("the elevator has no floor " + std::to_string(target) + " to go to; it stops where it is");
        target = m_iNowElevatorFloor;
    }
    m_iNextElevatorFloor = target;
    if (target == m_iNowElevatorFloor) ArriveElevator();
    else m_isElevatorMoving = true;
}

// With the default 0.5 s, a trip from floor 2 to 4 takes three steps, to 3, to 4 and then the
// arrival, a little over 1.5 s in all.
void LobbyScene_Elevator::Update() {
    if (!m_isElevatorMoving) return;
    m_fElevatorTimer += engine::Time::DeltaTime();
    if (m_fElevatorTimer <= m_fElevatorMoveSpeed) return;
    m_fElevatorTimer = 0;
    if (m_iNowElevatorFloor < m_iNextElevatorFloor) SetNowElevatorFloor(m_iNowElevatorFloor + 1);
    else if (m_iNowElevatorFloor > m_iNextElevatorFloor) SetNowElevatorFloor(m_iNowElevatorFloor - 1);
    else ArriveElevator();
}

void LobbyScene_Elevator::PlayDoor(LobbyScene_Room* room, const char* animation) {
    if (engine::Skeleton* door = room ? room->m_pElevatorDoorAnim.Get() : nullptr) door->SetAnimation(0, animation, false);
}

void LobbyScene_Elevator::ArriveElevator() {
    LobbyScene_Room* room = RoomOf(m_iNowElevatorFloor);
    const engine::Skeleton* door = room ? room->m_pElevatorDoorAnim.Get() : nullptr;
    // How long the door takes to open, handed to the figure and added to the dwell; 0 on a floor
    // without a door.
    const float delay = door ? door->AnimationDuration("open") : 0;
    m_isElevatorMoving = false;
    m_iNextElevatorFloor = 0;
    m_isElevatorOpenDoor = false;
    if (LobbyScene_CharacterUnit* rider = m_pElevatorInCitizen.Get()) {
        if (room) {
            const engine::Vector2 stop = LobbyScene_CharacterUnit::StopOf(room);
            // The parent changes before the position is set, because the stop is given in the new
            // room's local space.
            rider->Owner()->SetParent(room->Owner());
            engine::Transform::Of(rider->Owner())
                ->SetLocalPosition({stop.x, stop.y + LobbyScene_CharacterUnit::kDoorYOffset, LobbyScene_CharacterUnit::kDoorZ});
        }
        rider->m_iNowFloor = m_iNowElevatorFloor;
        if (rider->GetNextPos().m_eMoveState != Destination::GateSlotEntry) {
            m_isElevatorOpenDoor = true;
            PlayDoor(room, "open");
        }
        // The cab is emptied before OutElevator, so anything that call triggers finds no rider.
        m_pElevatorInCitizen = nullptr;
        rider->OutElevator(delay);
    } else {
        DropGone();
        if (!m_lElevatorWaitCitizenList.empty()) {
            LobbyScene_CharacterUnit* next = m_lElevatorWaitCitizenList.front().Get();
            m_lElevatorWaitCitizenList.erase(m_lElevatorWaitCitizenList.begin());
            m_pElevatorInCitizen = next;
            if (next->GetUnitState() != MoveState::ElevatorGateWait) {
                m_isElevatorOpenDoor = true;
                PlayDoor(room, "open");
            }
            next->InElevator(delay);
        }
    }
    // Started even if nobody got in or out, as the end of this task is what chooses the next trip.
    // An opening of 0.5 s gives a wait of 4.5 s.
    CloseElevator(delay + kDoorDwell);
}

void LobbyScene_Elevator::CloseElevator(float delay) {
    // Keeps a single door task alive; two would each choose a trip.
    engine::Tasks::Stop(m_cLeaveElevator);
    m_cLeaveElevator = engine::Tasks::Start(Owner(), LeaveElevator(delay));
}

engine::Task LobbyScene_Elevator::LeaveElevator(float delay) {
    co_await engine::Wait::Seconds(delay);
    // With the door shut, as for a gate-slot holder, the wait above still applies and just the
    // closing is skipped.
    if (m_isElevatorOpenDoor) {
        LobbyScene_Room* room = RoomOf(m_iNowElevatorFloor);
        const engine::Skeleton* door = room ? room->m_pElevatorDoorAnim.Get() : nullptr;
        const float closing = door ? door->AnimationDuration("close") : 0;
        PlayDoor(room, "close");
        co_await engine::Wait::Seconds(closing);
        // Cleared only after the closing animation, so calls made during it are listed and don't
        // set the cab off early.
        m_isElevatorOpenDoor = false;
    }
    ElevatorLeaveNextMoveCheck();
}

void LobbyScene_Elevator::ElevatorLeaveNextMoveCheck() {
    std::int32_t target = 0;
    if (const LobbyScene_CharacterUnit* rider = m_pElevatorInCitizen.Get()) {
        target = rider->GetNextPos().m_iFloor;
    } else {
        // The sort also drops figures that are gone, which is why the front can be dereferenced
        // below. An empty list leaves the cab resting until the next call.
        ElevatorWaitCitizenSort();
        if (m_lElevatorWaitCitizenList.empty()) return;
        target = m_lElevatorWaitCitizenList.front()->m_iNowFloor;
    }
    StartTrip(target);
}

void LobbyScene_Elevator::TakeOut(LobbyScene_CharacterUnit* character) {
    if (!character) return;
    if (m_pElevatorInCitizen.Get() == character) {
        m_pElevatorInCitizen = nullptr;
        // A moving cab gives up the rider's trip and chooses anew from the floor it has reached.
        // If it stands still, the door task makes that choice when it ends.
        if (m_isElevatorMoving) {
            m_fElevatorTimer = 0;
            m_isElevatorMoving = false;
            ElevatorLeaveNextMoveCheck();
        }
        return;
    }
    DropGone();
    const auto it = std::find_if(m_lElevatorWaitCitizenList.begin(), m_lElevatorWaitCitizenList.end(),
                                 [&](const auto& ref) { return ref.Get() == character; });
    if (it == m_lElevatorWaitCitizenList.end()) return;
    // The one removed may have been the caller the cab was heading for, so the target is chosen
    // again; a rider on board keeps the trip to his own floor.
    m_lElevatorWaitCitizenList.erase(it);
    // While the door cycles, its end chooses the next trip; setting off now would leave it open.
    if (!IsClosing()) ElevatorLeaveNextMoveCheck();
}
