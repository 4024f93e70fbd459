/*
 * Reacts to the answers of run, map-unlock and expedition requests by redrawing the lobby, and
 * opens and closes the map selection panel. A handler takes the ids it needs from the request
 * body, looks the lobby driver up afresh and passes steps to other components through On.
 * Expedition successes open, refresh or close the expedition panel, and a returning citizen goes
 * through ComeHome before the alarms are checked. The state kept between calls is the refusal
 * count and countdown of "autoExplore/end": AutoExploreReturnEndFail sets them, Update runs the
 * countdown down and AutoExploreReturnEndComplete clears both.
 */
#include "explore/LobbyExploreRequests.h"

#include <string>

#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/json/JsonRead.h"
#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "explore/LobbyAutoExplorePanels.h"
#include "explore/LobbyExploreCitizens.h"
#include "explore/LobbyExploreSteps.h"
#include "explore/select/LobbyScene_MapSelectPanel.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_Elevator.h"
#include "model/AnalyticsManager.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "shell/UI_FeedbackPanel.h"

namespace {

using JsonRead = TovikJson::JsonRead;

bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable();
}

// A step of the lobby built in another folder (its seams).
template <class T, class Fn>
void On(std::string_view call, Fn fn) {
    Seam::Call<T>(call, fn);
}

}  // namespace

LobbyScene_Controller* LobbyExploreRequests::Driver() { return SceneController::Find<LobbyScene_Controller>(); }

// A missing driver, holder, child object or component gives null, so a non-null result also means
// that the driver and its holder exist. OpenMapSelectPanel relies on this when it uses the holder
// without a check.
LobbyScene_MapSelectPanel* LobbyExploreRequests::MapSelectPanel() {
    const LobbyScene_Controller* driver = Driver();
    const engine::GameObject* holder = driver ? driver->m_pMapSelectPanel.Get() : nullptr;
    const engine::GameObject* panel = holder ? holder->FindChild(LobbyScene_MapSelectPanel::kObjectName) : nullptr;
    return panel ? panel->GetComponent<LobbyScene_MapSelectPanel>() : nullptr;
}

// The type becomes part of the text key: prefix "MAP_UNLOCK_ERROR_" with type 2 looks up
// "MAP_UNLOCK_ERROR_2". A new refusal type therefore needs a text under its own key.
void LobbyExploreRequests::KeyedError(const char* prefix, std::int32_t failType) {
    if (LobbyScene_Controller* driver = Driver())
        driver->OpenOkPanel(LanguageManager::GetInst().GetText(prefix + std::to_string(failType)), UI_Ok::State::Normal);
}

void LobbyExploreRequests::RawError(const char* path, std::int32_t failType) {
    if (LobbyScene_Controller* driver = Driver())
        driver->OpenOkPanel(LobbyDialogs::RefusalText(path, failType), UI_Ok::State::Normal);
}

// ---- The map selection panel through the hub ----

void LobbyExploreRequests::OpenMapSelectPanel() {
    LobbyScene_MapSelectPanel* panel = MapSelectPanel();
    LobbyScene_Controller* driver = Driver();
    if (!panel || !driver) {
        engine::Log::Warning("OpenMapSelectPanel: the lobby has no map selection panel");
        return;
    }
    engine::GameObject* holder = driver->m_pMapSelectPanel.Get();
    // The slide starts only when the holder or the panel was hidden. If both are already active,
    // OpenPanel is simply called again, with no jump back to y -750.
    if (!holder->ActiveSelf() || !panel->Owner()->ActiveSelf()) {
        engine::Transform* transform = engine::Transform::Of(holder);
        const engine::Vector3 at = transform->LocalPosition();
        transform->SetLocalPosition({at.x, kSlideFrom, at.z});
        engine::Tweens::MoveLocalY(transform, kSlideTo, kSlideTime).SetEase(engine::Ease::OutQuad).SetLink(holder);
    }
    if (engine::GameObject* black = driver->m_pBlackBG.Get()) black->SetActive(true);
    panel->OpenPanel();
    // The tutorial's step is the lobby driver's to advance (OpenMapSelectPanel), once.
}

void LobbyExploreRequests::CloseMapSelectPanel() {
    if (LobbyScene_MapSelectPanel* panel = MapSelectPanel()) panel->ClosePanel();
}

bool LobbyExploreRequests::IsMapSelectPanelOpen() const {
    const LobbyScene_MapSelectPanel* panel = MapSelectPanel();
    return panel && panel->IsOpen();
}

void LobbyExploreRequests::MapSelectPanelBackKey() {
    if (LobbyScene_MapSelectPanel* panel = MapSelectPanel()) panel->BackKey();
}

// ---- Runs and maps ----

void LobbyExploreRequests::ExploreStartComplete() {
    // The guide goes from step 1 to 2 once: the "ExploreStart" flag is stored along with the step,
    // and an unset "GuideStep" counts as 1. While the tutorial runs neither is touched, so the
    // first run after it can still advance the guide.
    if (!TutorialRuns() && engine::Settings::GetInt("ExploreStart", 0) == 0 && engine::Settings::GetInt("GuideStep", 1) == 1) {
        engine::Settings::SetInt("GuideStep", 2);
        engine::Settings::SetInt("ExploreStart", 1);
    }
    On<LobbyExploreCitizens>("MinusPrepareBuff", [](LobbyExploreCitizens& s) { s.MinusPrepareBuff(); });
}

void LobbyExploreRequests::ExploreStartFail(std::int32_t failType) {
    // Closed before the dialog opens, so that the refusal is not shown while a loading panel is
    // still up.
    LobbyDialogs::CloseLoadingPanel();
    KeyedError("EXPLORE_START_ERROR_", failType);
}

void LobbyExploreRequests::ExploreReturnComplete(const Body& request) {
    if (!TutorialRuns()) {
        // Only a guide standing at 2, where ExploreStartComplete leaves it, goes on to 3; an unset
        // step reads as 1 and fails the test. The stored flag keeps this to one time.
        if (engine::Settings::GetInt("ExploreReturn", 0) == 0 && engine::Settings::GetInt("GuideStep", 1) == 2) {
            engine::Settings::SetInt("GuideStep", 3);
            engine::Settings::SetInt("ExploreReturn", 1);
            On<LobbyAlarmSteps>("HasAlarm", [](LobbyAlarmSteps& s) {
                if (s.HasAlarm(kExploreWaitAlarm)) s.GuideFocusOffAlarm(kExploreWaitAlarm);
            });
        }
        On<LobbyExploreSteps>("CitizenHpCheck", [](LobbyExploreSteps& s) { s.CitizenHpCheck(); });
    }
    const std::int32_t srl = JsonRead::Int(request, "srl").value_or(0);
    // The explorer's cell goes before the loot panel closes, because that close can lead back to
    // the citizen list, which would otherwise still show someone who has already reported.
    On<LobbyExploreCitizens>("RemoveCitizenListCell", [srl](LobbyExploreCitizens& s) { s.RemoveCitizenListCell(srl); });
    if (LobbyScene_Controller* driver = Driver()) {
        driver->ExploreReturnMove();
        // The loot panel's own close: back to the citizen list while others wait at the gate.
        driver->CloseHubPanel(LobbyScene_Controller::HubPanel::ExploreReturn);
    }
    On<LobbyAlarmSteps>("WaitMutationCheck", [](LobbyAlarmSteps& s) { s.WaitMutationCheck(); });
    On<LobbyExploreSteps>("ExploreWaitAlarmCheck", [](LobbyExploreSteps& s) { s.ExploreWaitAlarmCheck(); });
    // The first unlocked item factory decides whether the new recipes show.
    const RoomManager& rooms = RoomManager::GetInst();
    for (const auto& floor : rooms.m_lRoomFloorData) {
        // Floors without data, locked floors and rooms of another type are passed over and do not
        // end the search.
        if (!floor || floor->m_isLock) continue;
        const RoomManager::RoomsData* room = rooms.GetRoomData(floor->m_iShelterRoomId);
        if (!room || room->m_iType != RoomManager::kTypeFactory) continue;
        if (!ItemManager::GetInst().m_lNewItemRecipeDataList.empty()) {
            // The list's state is recorded first, then the list closes to make room for the recipe
            // panel.
            On<LobbyExploreCitizens>("SetCitizenListPanelState",
                                     [](LobbyExploreCitizens& s) { s.SetCitizenListPanelState(kCitizenListExploreWait); });
            if (LobbyScene_Controller* driver = Driver()) driver->ClosePanel(LobbyScene_Controller::Panel::CitizenList);
            On<LobbyExploreSteps>("OpenItemRecipeGetPanel", [](LobbyExploreSteps& s) { s.OpenItemRecipeGetPanel(); });
        }
        // Reached with or without new recipes, so a second factory is not looked at and the recipe
        // panel opens at most once per report.
        break;
    }
}

void LobbyExploreRequests::ExploreReturnFail(std::int32_t failType) { KeyedError("EXPLORE_RETURN_ERROR_", failType); }

void LobbyExploreRequests::UnlockMapComplete(const Body& request) {
    const std::int32_t id = JsonRead::Int(request, "mapId").value_or(0);
    if (LobbyScene_Controller* driver = Driver()) driver->SetGoodsUI();
    // An open panel is opened again in place to take in the new map; a closed one goes through
    // OpenMapSelectPanel, with its slide and dark background.
    if (LobbyScene_MapSelectPanel* panel = MapSelectPanel(); panel && panel->IsOpen()) {
        panel->OpenPanel();
    } else {
        OpenMapSelectPanel();
    }
    On<LobbyAlarmSteps>("NextMapUnlockCheck", [](LobbyAlarmSteps& s) { s.NextMapUnlockCheck(); });
    // The two notices exclude each other: map 3 takes this branch even when the sale is used up,
    // and the invasion id is then not compared. The starter package opens only while the bought
    // count is below the sale's limit, for example 0 of 1.
    if (id == 3) {
        const MarketManager::MarketSaleData* sale = MarketManager::GetInst().GetMarketSaleData(1);
        LobbyScene_Controller* driver = Driver();
        if (sale && sale->m_iNowBuyCnt < sale->m_iProductTypeValue2 && driver && driver->FeedBackPanel()) {
            driver->FeedBackPanel()->OpenStarterPackage();
        }
    } else if (id == GlobalManager::GetInst().GetConstValue_Int("INVASION_UNLOCK_MAP_ID")) {
        if (LobbyScene_Controller* driver = Driver())
            driver->OpenOkPanel(LanguageManager::GetInst().GetText("INVASION_UNLOCK_SHOW"), UI_Ok::State::UnlockOccupation);
    }
    // Reported whichever branch ran, also when no notice was shown; a body without "mapId" is
    // reported as "0".
    AnalyticsManager::GetInst().RetentionUnlockMap(std::to_string(id));
}

void LobbyExploreRequests::UnlockMapFail(std::int32_t failType) { KeyedError("MAP_UNLOCK_ERROR_", failType); }

// ---- Expeditions ----

void LobbyExploreRequests::AutoExploreStartComplete(const Body& request) {
    if (LobbyScene_Controller* driver = Driver()) driver->SetGoodsUI();
    On<LobbyExploreCitizens>("CloseCitizenInfoPanelAtOnce",
                             [](LobbyExploreCitizens& s) { s.CloseCitizenInfoPanelAtOnce(); });
    On<LobbyExploreSteps>("AutoExploreAlarmCheck", [](LobbyExploreSteps& s) { s.AutoExploreAlarmCheck(); });
    const std::int32_t thema = JsonRead::Int(request, "themaId").value_or(0);
    const std::int32_t type = JsonRead::Int(request, "type").value_or(0);
    On<LobbyAutoExplorePanels>("OpenAutoExploreInfoPanel", [&](LobbyAutoExplorePanels& s) {
        // Only type 1 opens the panel in its explore state; a missing type reads as 0 and, like
        // other values, gives the list state.
        s.OpenAutoExploreInfoPanel(thema, type == 1 ? LobbyAutoExplorePanels::kInfoExplore : LobbyAutoExplorePanels::kInfoList);
    });
    RemoveFigure(JsonRead::Int(request, "characterSrl").value_or(0));
}

void LobbyExploreRequests::RemoveFigure(std::int32_t srl) {
    LobbyScene_Controller* driver = Driver();
    if (!driver) return;
    auto& figures = driver->m_lCharacterUnitList;
    for (auto it = figures.begin(); it != figures.end(); ++it) {
        LobbyScene_CharacterUnit* figure = it->Get();
        // Entries whose figure is gone or has no citizen are passed over. A serial that matches
        // none leaves the list as it was.
        if (!figure || !figure->GetCharacterOwn() || figure->GetCharacterOwn()->m_iId != srl) continue;
        // The order matters: the elevator lets go of the figure and the list drops its entry
        // before the object is destroyed, so neither is left holding it. The erase invalidates the
        // iterator, hence the return instead of another round.
        if (LobbyScene_Elevator* elevator = driver->m_pLobbyElevator.Get()) elevator->TakeOut(figure);
        figures.erase(it);
        engine::GameObject::Destroy(figure->Owner());
        return;
    }
}

void LobbyExploreRequests::AutoExploreStartFail(std::int32_t failType) { RawError("autoExplore/start", failType); }

void LobbyExploreRequests::AutoExploreUpdateComplete(const Ret&, const Body& request) {
    const auto list = JsonRead::List(request, "autoExploreDatas");
    std::int32_t firstThema = 0;
    // Guards the access to entry 0, since the list can be missing or empty. Types 1 and 2 test it
    // too and leave the panels alone when there is no expedition to show.
    const bool any = list && !list->Empty();
    if (any && (*list)[0].IsMap()) firstThema = JsonRead::Int((*list)[0].AsMap(), "themaId").value_or(0);
    // The request's own type says what the lobby does next: 1 leaves the map selection for the
    // expedition panel, 2 goes there from the expedition list, 3 only refreshes the panel, 4 opens
    // the map selection and 5 the list. A missing type reads as 0 and does nothing.
    switch (JsonRead::Int(request, "type").value_or(0)) {
        case 1:
            if (!any) return;
            CloseMapSelectPanel();
            On<LobbyAutoExplorePanels>("OpenAutoExploreInfoPanel", [&](LobbyAutoExplorePanels& s) {
                s.OpenAutoExploreInfoPanel(firstThema, LobbyAutoExplorePanels::kInfoExplore);
            });
            return;
        case 2:
            if (!any) return;
            // Both steps run in one call on the same component, the list closing before the panel
            // opens.
            On<LobbyAutoExplorePanels>("CloseAutoExploreListPanel", [&](LobbyAutoExplorePanels& s) {
                s.CloseAutoExploreListPanel();
                s.OpenAutoExploreInfoPanel(firstThema, LobbyAutoExplorePanels::kInfoList);
            });
            return;
        case 3: Refresh(); return;
        case 4: OpenMapSelectPanel(); return;
        case 5:
            On<LobbyAutoExplorePanels>("OpenAutoExploreListPanel", [](LobbyAutoExplorePanels& s) { s.OpenAutoExploreListPanel(); });
            return;
        default: return;
    }
}

// A refused request of the expedition panel unlocks its poll, so that it asks again later.
void LobbyExploreRequests::AutoExploreUpdateFail(std::int32_t failType) {
    RawError("autoExplore/check", failType);
    Unlock();
}

// A poll of type 3, a started return, a repeated expedition and a revival end here on success. The
// panel needs both the unlock and the redraw: without the first it would stop asking, without the
// second it would show the state from before the answer.
void LobbyExploreRequests::Refresh() {
    On<LobbyAutoExplorePanels>("RefreshAutoExploreInfoPanel",
                               [](LobbyAutoExplorePanels& s) { s.RefreshAutoExploreInfoPanel(); });
}
// For refusals, where nothing changed that needs drawing. A refused panel request that skipped
// this would leave the poll locked.
void LobbyExploreRequests::Unlock() {
    On<LobbyAutoExplorePanels>("UnlockAutoExploreInfoPanel",
                               [](LobbyAutoExplorePanels& s) { s.UnlockAutoExploreInfoPanel(); });
}

void LobbyExploreRequests::AutoExploreReturnStartComplete() { Refresh(); }
void LobbyExploreRequests::AutoExploreReturnStartFail(std::int32_t failType) {
    RawError("autoExplore/return", failType);
    Unlock();
}
void LobbyExploreRequests::AutoExploreReExploreComplete() { Refresh(); }
void LobbyExploreRequests::AutoExploreReExploreFail(std::int32_t failType) {
    RawError("autoExplore/reExplore", failType);
    Unlock();
}
void LobbyExploreRequests::AutoExploreRevivalComplete() { Refresh(); }
void LobbyExploreRequests::AutoExploreRevivalFail(std::int32_t failType) {
    RawError("autoExplore/resurrection", failType);
    Unlock();
}

void LobbyExploreRequests::ComeHome(const Body& request) {
    // The parser has queued the citizen at the gate already (so an answer after a scene change
    // loses no one); here only its figure is made.
    const std::int32_t srl = JsonRead::Int(request, "characterSrl").value_or(0);
    LobbyScene_Controller* driver = Driver();
    const auto citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, srl);
    // The search by citizen keeps a second figure from being made when one already stands in the
    // shelter. A serial that is not in the player's list makes none.
    if (driver && citizen && !driver->GetCharacterUnitByCharOwn(*citizen)) driver->AddCharacterUnit(citizen);
}

void LobbyExploreRequests::AutoExploreReturnEndComplete(const Body& request) {
    ComeHome(request);
    On<LobbyAutoExplorePanels>("IsAutoExploreInfoPanelOpen", [](LobbyAutoExplorePanels& s) {
        // The lobby's return check can bring this answer while the panel is closed, so it is asked
        // first.
        if (s.IsAutoExploreInfoPanelOpen()) s.CloseAutoExploreInfoPanel();
    });
    // Armed at once, so that the check can go on to further expeditions. Clearing the count and
    // the countdown gives a later refusal its full three retries.
    if (LobbyScene_Controller* driver = Driver()) driver->m_isAutoExploreReturnEndCheck = true;
    m_iReturnEndRefusals = 0;
    m_fReturnEndRetry = 0;
    On<LobbyExploreSteps>("AutoExploreAlarmCheck", [](LobbyExploreSteps& s) {
        s.AutoExploreAlarmCheck();
        // The citizen brought home now waits at the gate, so the alarm of waiting explorers is
        // checked along with that of the expeditions.
        s.ExploreWaitAlarmCheck();
    });
}

void LobbyExploreRequests::AutoExploreReturnEndFail(std::int32_t failType) {
    RawError("autoExplore/end", failType);
    // Refusals one to three each raise the count and start a countdown of 10 seconds. The fourth
    // finds the count at 3, starts none and only logs, after its dialog has been shown like the
    // others.
    if (m_iReturnEndRefusals < kReturnEndRetries) {
        ++m_iReturnEndRefusals;
        m_fReturnEndRetry = kReturnEndRetryDelay;
    } else {
        engine::Log::Warning("autoExplore/end refused " + std::to_string(kReturnEndRetries + 1) +
                             " times in a row: no further return end until the lobby starts again");
    }
}

void LobbyExploreRequests::Update() {
    // Zero means that no retry is due. Otherwise the frame time is taken off until the countdown
    // runs out, and that frame arms the check once: at 0.02 seconds a frame, 10 seconds take about
    // 500 frames.
    if (m_fReturnEndRetry <= 0) return;
    m_fReturnEndRetry -= engine::Time::DeltaTime();
    if (m_fReturnEndRetry > 0) return;
    // An overshoot such as -0.01 is put back to 0, the value that ReturnEndRetryIn gives for no
    // retry due. It is cleared before the driver is looked up, so without a driver the retry is
    // dropped and not tried again.
    m_fReturnEndRetry = 0;
    if (LobbyScene_Controller* driver = Driver()) driver->m_isAutoExploreReturnEndCheck = true;
}

void LobbyExploreRequests::AutoExploreFastReturnEndComplete(const Body& request) {
    ComeHome(request);
    // Goods are redrawn after a fast return, but not after an ordinary return or a giving up.
    if (LobbyScene_Controller* driver = Driver()) driver->SetGoodsUI();
    On<LobbyAutoExplorePanels>("CloseAutoExploreInfoPanel", [](LobbyAutoExplorePanels& s) { s.CloseAutoExploreInfoPanel(); });
    On<LobbyExploreSteps>("AutoExploreAlarmCheck", [](LobbyExploreSteps& s) {
        s.AutoExploreAlarmCheck();
        s.ExploreWaitAlarmCheck();
    });
}

void LobbyExploreRequests::AutoExploreFastReturnEndFail(std::int32_t failType) {
    RawError("autoExplore/fastReturn", failType);
    Unlock();
}

// Giving up also brings the citizen home, so the figure, the panel and both alarms are handled as
// after a fast return. The return check and its retry count are left as they are.
void LobbyExploreRequests::AutoExploreGiveUpComplete(const Body& request) {
    ComeHome(request);
    On<LobbyAutoExplorePanels>("CloseAutoExploreInfoPanel", [](LobbyAutoExplorePanels& s) { s.CloseAutoExploreInfoPanel(); });
    On<LobbyExploreSteps>("AutoExploreAlarmCheck", [](LobbyExploreSteps& s) {
        s.AutoExploreAlarmCheck();
        s.ExploreWaitAlarmCheck();
    });
}

void LobbyExploreRequests::AutoExploreGiveUpFail(std::int32_t failType) {
    RawError("autoExplore/giveup", failType);
    Unlock();
}
