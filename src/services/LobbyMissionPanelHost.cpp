/*
 * Mounts the mission panel in the lobby and stands between it and its callers. The hub's opens and
 * closes go down to the panel, while a mission answer's request to open goes up to the controller
 * first. Panel() is looked up afresh on each use, and a null result turns the call into a no-op or
 * an empty row.
 */
#include "services/LobbyMissionPanelHost.h"

#include <string>

#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Alarm.h"
#include "lobby/LobbyScene_Controller.h"
#include "services/LobbyScene_MissionContent.h"
#include "services/LobbyScene_MissionPanel.h"

void LobbyMissionPanelHost::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    // The component is added before the holder is checked, so the host can be found even when the
    // layout is missing; its panel calls then simply do nothing.
    driver->AddComponent<LobbyMissionPanelHost>();
    // The layout goes under the object found by this path, while Panel() searches under the
    // controller's m_pMissionPanel, so both must lead to the same object.
    engine::GameObject* holder =
        engine::GameObject::Find("UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/MissionPanel");
    if (!holder) {
        engine::Log::Warning("the lobby has no \"MissionPanel\" for the mission panel");
        return;
    }
    if (!engine::UiTemplates::Instantiate(LobbyScene_MissionPanel::kTemplate, holder))
        engine::Log::Warning("the mission panel's layout did not load");
}

LobbyScene_MissionPanel* LobbyMissionPanelHost::Panel() {
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    const engine::GameObject* holder = lobby ? lobby->m_pMissionPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_MissionPanel>(true) : nullptr;
}

void LobbyMissionPanelHost::OpenPanel(Id, const Args& args) {
    if (LobbyScene_MissionPanel* panel = Panel()) panel->OpenPanel(args.flag);
}

void LobbyMissionPanelHost::ClosePanel(Id) {
    if (LobbyScene_MissionPanel* panel = Panel()) panel->ClosePanel();
}

std::optional<LobbyMissionSteps::Row> LobbyMissionPanelHost::MissionRow(std::int32_t missionId) const {
    const LobbyScene_MissionPanel* panel = Panel();
    LobbyScene_MissionContent* row = panel ? panel->RowOf(missionId) : nullptr;
    if (!row) return std::nullopt;
    // A row without a "Reward" child gives its own position, so the caller still has a point to
    // start the coins from.
    engine::GameObject* reward = row->Owner()->FindChild("Reward");
    const engine::Vector3 at = engine::Transform::Of(reward ? reward : row->Owner())->Position();
    // The mission is shared and the position is a copy, but the object is a plain pointer that is
    // valid only while the row exists.
    return Row{row->m_pMissionData, at, row->Owner()};
}

// Goes through the controller's hub rather than calling the panel directly; isMission travels as
// args.flag, which OpenPanel hands to the panel.
void LobbyMissionPanelHost::OpenMissionPanel(bool isMission) {
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>())
        lobby->OpenHubPanel(Id::Mission, {.flag = isMission});
}

void LobbyMissionPanelHost::CompleteMissionCheck() {
    if (LobbyScene_Alarm* alarms = SceneController::Find<LobbyScene_Alarm>()) alarms->CompleteMissionCheck();
}
