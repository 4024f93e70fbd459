// The tutorial's last lobby steps: the whole shelter opened and shown, and the closing request.
#include "data/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/render/Camera.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/SceneTransManager.h"
#include "model/TutorialManager.h"
#include "services/TutorialScript.h"

void TutorialScript::UnlockAllFloors(LobbyScene_Controller& lobby) {
    SceneTransManager& carried = SceneTransManager::GetInst();
    // AddNextRoom takes no floor argument, so the rooms are added purely in loop order; the list
    // has to be sorted before the loop.
    carried.SortRoomFloorDataList();
    for (const auto& floor : carried.GetRoomFloorDataList()) {
        // Floors already open are skipped, so one room is added per floor opened here, and a
        // second call adds none.
        if (!floor || !floor->m_isLock) continue;
        floor->m_isLock = false;
        lobby.AddNextRoom();
    }
    lobby.FloorUnlockStateCheck();
    // The redraw comes after all floors are open and covers the rooms that were there before as
    // well as the new ones. Children that are not rooms are skipped.
    if (engine::GameObject* rooms = lobby.m_pRooms.Get())
        for (engine::GameObject* child : rooms->Children())
            if (auto* room = child->GetComponent<LobbyScene_Room>()) room->SetRoom();
}

void TutorialScript::OpenWholeShelter(TutorialManager& tutorial) {
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) {
        engine::Log::Error("tutorial step 4500: not in the lobby");
        return;
    }
    UnlockAllFloors(*lobby);
    TutorialManager::LockAllUIBtn();
    // Room scrolling is held off while the pan moves the camera.
    lobby->SetRoomScrollLock(true);
    engine::Camera* camera = engine::Camera::Main();
    engine::Transform* view = camera ? engine::Transform::Of(camera->Owner()) : nullptr;
    // Without a camera there is no pan whose end could call NextStep, so it is called here;
    // otherwise the tutorial would stay at this step.
    if (!view) {
        engine::Log::Warning("tutorial step 4500: no camera to pan; the next step runs now");
        tutorial.NextStep();
        return;
    }
    // The parts run one after another: 1 s up, 3 s down and 1 s of rest, so the callback comes 5 s
    // after the start.
    engine::Sequence pan = engine::Tweens::Sequence();
    pan.Append(engine::Tweens::MoveLocalY(view, lobby->GetCameraTopY(), kPanUp))
        .Append(engine::Tweens::MoveLocalY(view, lobby->GetCameraBottomY(), kPanDown))
        .AppendInterval(kPanRest)
        .AppendCallback([] {
            // A skip during the pan reloads the lobby, and the pan ends with its camera.
            TutorialManager* running = TutorialManager::Existing();
            // The step number is checked because NextStep advances from whatever step is in force;
            // if the tutorial had already moved on, the call would skip a step.
            if (running && running->isEnable() && running->GetNowStep() == 4500) running->NextStep();
        });
    pan.SetLink(view->Owner());
}

void TutorialScript::CloseTutorial(TutorialManager&) {
    // Hiding the panel is optional: the request below goes out even when the lobby or the panel is
    // not found.
    if (const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        if (engine::GameObject* panel = lobby->m_pTutorialPanel.Get()) panel->SetActive(false);
    LobbyScene_WebRequest::ClearTutorial(false, true);
}
