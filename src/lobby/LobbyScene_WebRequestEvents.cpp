// LobbyScene_WebRequest: the mission and random-event builders and the answers of the figures'
// random event, the gate repair and the tutorial's end (LobbyEventAnswers).
// Their refusals show the raw error text (path and error type), so the player knows the action
// failed.
#include <string>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Room.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/AnalyticsManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "shell/UI_FeedbackPanel.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

namespace {

// The mission body carries its ids as arrays even for a single mission, so one id is wrapped: 7
// becomes [7].
platform::JsonList One(std::int32_t value) {
    platform::JsonList list;
    list.Add(value);
    return list;
}

}  // namespace

// Closing mission 7 and opening mission 8 sends {"completeIds": [7], "openIds": [8]}.
void LobbyScene_WebRequest::MissionComplete(std::int32_t completeId, std::int32_t openId) {
    platform::JsonMap body;
    body.Set("completeIds", One(completeId));
    body.Set("openIds", One(openId));
    Send("mission/updates", body);
}

void LobbyScene_WebRequest::RandomEvent(std::int32_t srl) {
    platform::JsonMap body;
    body.Set("characterSrl", srl);
    Send("lobby/rewardRandomEvent", body);
}

void LobbyScene_WebRequest::LobbyRandomAdReNew() { Send("lobby/refreshRandomAdTs", {}); }

// The answer only triggers the box on the driver; without a driver nothing is shown.
void LobbyScene_WebRequest::LobbyRandomAdReNewComplete() {
    if (LobbyScene_Controller* driver = Driver()) driver->MakeLobbyRandomAdBox();
}

void LobbyScene_WebRequest::LobbyRandomAdReNewFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/refreshRandomAdTs", failType);
    // A refusal brings no ad box, so the queue has to be moved on from here or the popups behind
    // it would not get their turn.
    if (LobbyScene_Controller* driver = Driver()) driver->LobbySceneStepCheck();
}

// ---- LobbyEventAnswers ----

void LobbyScene_WebRequest::RandomEventComplete() {
    // The figure comes from the current selection, not from the request, so with nobody selected
    // the whole effect is skipped, the analytics entry included.
    if (LobbyScene_CharacterUnit* figure = SelectedFigure()) {
        if (LobbyScene_Controller* driver = Driver()) driver->RandomCreateGold(*figure);
        // The parser has already applied the answer when this handler runs, so this is the amount
        // of the event just rewarded, not an older one.
        const std::int32_t gain = PlayerManager::GetInst().m_iRandomEventGold;
        AnalyticsManager::GetInst().RetentionGoldGet("CitizenBonusEvent", gain);
        figure->ClearRandomEvent();
        figure->UpdateState();
        // The state is read only after the event is cleared and UpdateState has run, so the jump
        // depends on the refreshed state and plays only for a citizen in a work slot.
        if (figure->GetUnitState() == LobbyScene_CharacterUnit::CharacterMoveState::SlotEntry)
            figure->StartShotAnimation(0, "jump");
        // A gain of 50 rises as "+50N".
        figure->ShowRisingLabel("+" + std::to_string(gain) + "N");
    }
    // Kept outside the figure block: the player's gold may have reached the cap even when no
    // figure is there to show it.
    GoldLimitedCheck();
}

void LobbyScene_WebRequest::RandomEventFail(std::int32_t failType) {
    LobbyDialogs::RawError("lobby/rewardRandomEvent", failType);
}

void LobbyScene_WebRequest::RepairGateHpComplete() {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    driver->SetGoodsUI();
    driver->OpenRoomPanel(kRoomGate);
    // The selected room may be gone by the time the answer arrives; the goods bar and the gate
    // panel are refreshed all the same.
    if (LobbyScene_Room* room = driver->m_pSelectRoom.Get()) room->UpdateGateState();
}

void LobbyScene_WebRequest::RepairGateHpFail(std::int32_t failType) {
    LobbyDialogs::RawError("shelterFloor/repairGateHp", failType);
}

void LobbyScene_WebRequest::ClearTutorialComplete(bool isOnGoing) {
    // An ongoing tutorial is ended through its manager, with no message from here; otherwise the
    // player just gets the text "TUTORIAL_FIRST_CANCEL".
    if (isOnGoing) {
        TutorialManager::Instance()->SkipTutorial();
        return;
    }
    LobbyDialogs::Message("TUTORIAL_FIRST_CANCEL");
}

void LobbyScene_WebRequest::ClearTutorialFail(std::int32_t failType) {
    LobbyDialogs::RawError("user/updateTutorialProcType", failType);
    // Inside the tutorial the message is answerable; the skip button stays for another try.
    TutorialManager::UnlockDialogBtn(UI_FeedbackPanel::kObjectName);
}
