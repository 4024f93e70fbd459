#pragma once
// The shelter's one elevator, a component on "SceneController" beside the lobby's driver, which
// sets m_pLobbyScene and calls Init when the scene starts. It carries one figure at a time floor
// by floor (one step when more than m_fElevatorMoveSpeed seconds have gathered; the excess of a
// long frame is dropped, and the cab arrives one step after it reaches its floor), opens the door
// of the floor it stands on (not for a gate-slot holder), and keeps the door open 4 s after the
// opening before it closes it and serves the next caller. Callers wait in a list kept in
// descending order of their destination type (gate slot, work slot, back from a run, banished,
// strolling; equal types in the order of their calls). It draws nothing: it moves the rider, plays
// "open" and "close" on the floor views' doors and skins the cab's floor's door "green", the
// others "red".
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"

class LobbyScene_CharacterUnit;
class LobbyScene_Controller;
class LobbyScene_Room;

class LobbyScene_Elevator : public engine::Cloneable<LobbyScene_Elevator> {
public:
    static constexpr float kDoorDwell = 4;  // seconds the door stays open after opening

    // No rider, nobody waiting, standing still with the door shut on a random floor (not floor 1).
    void Init();
    // The cab's floor; re-skins every floor's door.
    void SetNowElevatorFloor(std::int32_t floor);
    // A figure at its floor's stop (or in a gate slot) calls the cab.
    void ElevatorWaitBtnPush(LobbyScene_CharacterUnit* character);
    // Chooses and starts the next trip: the rider's destination floor, else the first caller's floor.
    void ElevatorLeaveNextMoveCheck();
    void ElevatorWaitCitizenSort();
    // The cab is at m_iNowElevatorFloor: sets its rider down, or takes the first caller in.
    void ArriveElevator();
    // (Re)starts the door-close task.
    void CloseElevator(float delay);
    void ElevatorCloseBtnPush() {}
    // A figure leaving the shelter at once (an automatic expedition) is taken off the cab or out
    // of the wait list.
    void TakeOut(LobbyScene_CharacterUnit* character);
    // Someone waits for the cab on that floor.
    bool IsWaitingOn(std::int32_t floor) const;
    bool IsClosing() const { return engine::Tasks::IsRunning(m_cLeaveElevator); }

    bool m_isElevatorMoving = false;
    bool m_isElevatorOpenDoor = false;
    std::int32_t m_iNowElevatorFloor = 0;
    std::int32_t m_iNextElevatorFloor = 0;
    float m_fElevatorMoveSpeed = 0.5f;
    float m_fElevatorTimer = 0;
    engine::WeakRef<LobbyScene_CharacterUnit> m_pElevatorInCitizen;
    std::vector<engine::WeakRef<LobbyScene_CharacterUnit>> m_lElevatorWaitCitizenList;
    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;

protected:
    void Update() override;

private:
    // The door-close task.
    engine::Task LeaveElevator(float delay);
    // Sets the target; arrives at once on the cab's floor, else sets off. A target without a
    // floor view is the cab's own floor.
    void StartTrip(std::int32_t target);
    LobbyScene_Room* RoomOf(std::int32_t floor) const;
    void PlayDoor(LobbyScene_Room* room, const char* animation);
    // Drops callers whose figures are gone.
    void DropGone();

    engine::TaskHandle m_cLeaveElevator;
};
