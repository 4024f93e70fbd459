/*
 * Draws one alarm button from its kind number m_iId and, on a tap, leads to the panel or request
 * that handles that kind. SetAlarm does the drawing and can be repeated, because it ends the old
 * pulse before it starts another. SelectAlarm reaches the lobby controller through the weak
 * m_pAlarm link and its Driver(), and does nothing when either is gone. Room and map facts are
 * read from the managers at the moment of the tap rather than kept on the button.
 */
#include "lobby/LobbyScene_AlarmContent.h"

#include <string>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbyHubRequests.h"
#include "lobby/LobbyScene_Alarm.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "engine/core/Log.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"

namespace {

// Two kinds open the same citizen list panel; this number and the next one are what tell the two
// calls apart.
constexpr int kCitizenListExploreWait = 1;
constexpr int kCitizenListInComeWait = 3;
constexpr int kMutationListInComeWait = 0;
constexpr int kAutoExploreFromAlarm = 5;
constexpr std::string_view kMissionNewBadge = "MenuGrid/MissionBtn/New";

// Called after the panel has been opened, so a running tutorial moves on with that panel already
// requested. With no tutorial, or a disabled one, nothing happens.
void TutorialNextStep() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isEnable()) tutorial->NextStep();
}

}  // namespace

// The views refer to string literals, so they stay valid for as long as the caller likes.
std::string_view LobbyScene_AlarmContent::SpriteOf(std::int32_t kind) {
    switch (kind) {
        case kCure: return "lobby_alarm_cure";
        case kCreate: return "lobby_alarm_goods";
        case kMission: return "lobby_alarm_mission";
        case kExploreWait: return "lobby_alarm_explore";
        case kWaitMutation: return "lobby_alarm_mutant";
        case kWaitCitizen: return "lobby_alarm_citizen";
        case kAutoExplore: return "lobby_alarm_auto";
        case kGuideStep: return "lobby_alarm_guide";
        case kNextMap: return "lobby_alarm_open";
        case kLevelUp: return "lobby_alarm_lvup";
        default: return "";
    }
}

void LobbyScene_AlarmContent::SetAlarm() {
    engine::GameObject* object = Owner();
    if (!object) return;
    const std::string sprite(SpriteOf(m_iId));
    if (auto* picture = object->GetComponent<engine::UiSprite>()) picture->SetSpriteName(sprite);
    if (auto* button = object->GetComponent<engine::UiButton>()) button->SetNormalSprite(sprite);
    const std::int32_t count = LobbyScene_Alarm::LabelCount(m_iId);
    if (engine::GameObject* label = object->FindChild("Label")) {
        // A negative count marks a kind without a number and hides the label; a count of 0 is
        // still drawn, as "0".
        label->SetActive(count >= 0);
        if (auto* text = label->GetComponent<engine::UiLabel>(); text && count >= 0) text->SetText(std::to_string(count));
    }
    if (m_iId != kGuideStep) return;

    engine::Transform* transform = engine::Transform::Of(object);
    // A pulse may be stopped in mid-swing, say at scale 1.06, so the scale goes back to 1 before a
    // new pulse measures its start from it.
    if (m_pSacleSeq) m_pSacleSeq.Kill();
    m_pSacleSeq = engine::Sequence();
    transform->SetLocalScale(1.0f);
    const bool cleared = PlayerManager::GetInst().m_isGuideClear;
    if (cleared) {
        m_pSacleSeq = engine::Tweens::Sequence();
        m_pSacleSeq.Append(engine::Tweens::ScaleTo(transform, kPulseScale, kPulseTime));
        // -1 repeats without end and Yoyo runs every second pass backwards: 1.0 to 1.1 in half a
        // second, then back in another half.
        m_pSacleSeq.SetLoops(-1, engine::LoopType::Yoyo).SetLink(object);
    }
    const LobbyScene_Alarm* bar = m_pAlarm.Get();
    const LobbyScene_Controller* driver = bar ? bar->Driver() : nullptr;
    engine::GameObject* menus = driver ? driver->m_pBelowMenus.Get() : nullptr;
    // The badge sits on the menus, not on this button, and is switched both ways, so an uncleared
    // guide also turns it off.
    if (engine::GameObject* badge = menus ? menus->FindChild(kMissionNewBadge) : nullptr) badge->SetActive(cleared);
}

void LobbyScene_AlarmContent::SelectAlarm() {
    LobbyScene_Alarm* bar = m_pAlarm.Get();
    LobbyScene_Controller* driver = bar ? bar->Driver() : nullptr;
    if (!driver) return;
    using Hub = LobbyScene_Controller::HubPanel;
    switch (m_iId) {
        case kCure: {
            const std::vector<std::int32_t> cured = LobbyScene_Alarm::CuredMutants();
            // Only the first cured mutant is looked at. An empty list and a mutant without a slot
            // both end in the log line below.
            const auto floor = cured.empty() ? nullptr : RoomManager::GetInst().GetIsCharacterFloorData(cured.front());
            if (!floor) {
                // A mutant cured to the end that holds no slot has no floor to show.
                engine::Log::Info("cure alarm: the first cured mutant holds no cure slot");
                return;
            }
            driver->m_pSelectRoom = driver->GetRoomById(floor->m_iId);
            if (driver->m_pSelectRoom.Get()) driver->OpenRoomPanel(LobbyScene_WebRequest::kRoomCure);
            return;
        }
        case kCreate: driver->CreateGold(); return;
        case kMission: driver->OpenHubPanel(Hub::Mission, {.flag = true}); return;
        case kExploreWait:
            driver->OpenCitizenListPanel(true, kCitizenListExploreWait);
            TutorialNextStep();
            return;
        case kWaitMutation:
            driver->OpenMutationListPanel(true, kMutationListInComeWait);
            TutorialNextStep();
            return;
        case kWaitCitizen: driver->OpenCitizenListPanel(true, kCitizenListInComeWait); return;
        // Collects one pair for each theme that has a character on it: with characters 0, 42, 0 on
        // themes 1, 2, 3 the list is just {42, 2}. An empty list opens the panel instead of
        // sending a request.
        case kAutoExplore: {
            std::vector<MapManager::AutoExploreInfo> running;
            for (const auto& theme : MapManager::GetInst().m_lThemaDataList)
                if (theme && theme->m_iAECharacterSrl != 0) running.push_back({theme->m_iAECharacterSrl, theme->m_iId});
            if (running.empty()) {
                driver->OpenAutoExploreListPanel();
            } else if (LobbyHubRequests* requests = Seam::Find<LobbyHubRequests>("AutoExploreUpdate")) {
                requests->AutoExploreUpdate(running, kAutoExploreFromAlarm);
            }
            return;
        }
        case kGuideStep: driver->OpenHubPanel(Hub::Mission, {.flag = false}); return;
        case kNextMap: {
            const MapManager& maps = MapManager::GetInst();
            const auto last = maps.GetLastOpenMapData();
            // The next map is stored before the panel opens. Without a last open map, or a map
            // after it, the stored id stays as it was and the panel opens all the same.
            if (const auto next = last ? maps.GetMapData(last->m_iNextId) : nullptr)
                engine::Settings::SetInt("LastSelectMapId", next->m_iId);
            driver->OpenMapSelectPanel();
            return;
        }
        case kLevelUp:
            if (LobbyScene_WebRequest* request = driver->m_pLobbyWebRequest.Get()) request->UpdateExpAll();
            return;
        default: return;
    }
}

void LobbyScene_AlarmContent::OnDestroy() {
    if (m_pSacleSeq) m_pSacleSeq.Kill();
}
