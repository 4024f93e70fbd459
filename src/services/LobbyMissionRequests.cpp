/*
 * Plays out the lobby's response to a mission change or completion. A change refreshes the
 * currency labels and reopens the panel; a completion first reads the finished row for analytics
 * and coins, then runs the alarm checks and reopens the panel last. Each helper is looked up when
 * needed, and a missing one skips only its own step.
 */
#include "services/LobbyMissionRequests.h"

#include <string>

#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/json/JsonRead.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyGoldEffects.h"
#include "lobby/LobbyAlarmSteps.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/AnalyticsManager.h"
#include "services/LobbyMissionSteps.h"
#include "shell/SoundManager.h"

using TovikJson::JsonRead;

namespace {

LobbyMissionSteps* Steps() { return SceneController::Find<LobbyMissionSteps>(); }

}  // namespace

void LobbyMissionRequests::MissionChangeComplete() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot("etc-sound0016");
    if (auto* driver = SceneController::Find<LobbyScene_Controller>()) driver->SetGoodsUI();
    if (LobbyMissionSteps* steps = Steps()) steps->OpenMissionPanel(true);
}

void LobbyMissionRequests::MissionChangeFail(std::int32_t failType) { LobbyDialogs::RawError("mission/change", failType); }

void LobbyMissionRequests::MissionCompleteComplete(const Body& request) {
    LobbyMissionSteps* steps = Steps();
    const auto completed = JsonRead::List(request, "completeIds");
    // Only the first id counts: for "completeIds" [7, 9] the row of mission 7 is used. A missing
    // or empty list leaves id empty.
    const auto id = completed && !completed->Empty() ? JsonRead::ToInt64((*completed)[0]) : std::nullopt;
    // The row is fetched before the panel is reopened below, and both the row and its mission must
    // exist, since the mission pointer may be null.
    if (const auto row = steps && id ? steps->MissionRow(static_cast<std::int32_t>(*id)) : std::nullopt; row && row->mission) {
        AnalyticsManager& analytics = AnalyticsManager::GetInst();
        analytics.RetentionGoldGet("MissionComplete", row->mission->m_iRewardRef);
        analytics.RetentionMissionComplete(std::to_string(row->mission->m_iId));
        if (auto* coins = SceneController::Find<LobbyGoldEffects>())
            coins->GettingGoldEffect(row->reward, 0, 360, 50, 80, kCompleteCoins);
    }
    // The checks and the reopening run even when no row was found.
    if (steps) steps->CompleteMissionCheck();
    if (auto* alarms = Seam::Find<LobbyAlarmSteps>("NextMapUnlockCheck")) alarms->NextMapUnlockCheck();
    if (steps) steps->OpenMissionPanel(true);
}

void LobbyMissionRequests::MissionCompleteFail(std::int32_t failType) { LobbyDialogs::RawError("mission/updates", failType); }
