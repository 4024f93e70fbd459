/*
 * Connects the side panels to the rest of the program at start. It sets up the answer paths and
 * the tutorial's scene parts, then the components, layouts and builders of the account, mission,
 * mailbox and hub features, and last the OK actions of two confirmations. Those actions are only
 * stored here: they read the managers when they are run, so they see the selection and the free
 * change as they stand then.
 */
#include "services/ServicesModule.h"

#include "data/SceneParts.h"
#include "engine/core/Log.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/InfinityShelterManager.h"
#include "model/MissionManager.h"
#include "services/LobbyAccountPanelHost.h"
#include "services/LobbyAccountRequests.h"
#include "services/LobbyGuidePanels.h"
#include "services/LobbyHubRequestSender.h"
#include "services/LobbyMissionPanelHost.h"
#include "services/LobbyScene_GuideMissionContent.h"
#include "services/LobbyMissionRequests.h"
#include "services/LobbyScene_MissionContent.h"
#include "services/LobbyScene_MissionPanel.h"
#include "services/LobbyStorageRequests.h"
#include "services/TutorialScript.h"
#include "shell/DialogActions.h"
#include "shell/UI_OkCancel.h"

void ServicesModule::Register() {
    RegisterAnswers();
    RegisterTutorial();
    SceneParts::RegisterComponent<LobbyAccountRequests>(LobbyScene_Controller::kSceneName, "the account requests");
    LobbyAccountPanelHost::RegisterLayouts();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the settings and account panels", &LobbyAccountPanelHost::Build);
    SceneParts::RegisterComponent<LobbyMissionRequests>("LobbyScene", "the mission answers");
    LobbyScene_MissionPanel::RegisterLayout();
    LobbyScene_MissionContent::RegisterLayout();
    LobbyScene_GuideMissionContent::RegisterLayout();
    LobbyGuidePanels::Register();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the mission panel", &LobbyMissionPanelHost::Build);
    SceneParts::RegisterComponent<LobbyStorageRequests>(LobbyScene_Controller::kSceneName, "the mailbox answers");
    SceneParts::RegisterComponent<LobbyHubRequestSender>(LobbyScene_Controller::kSceneName, "the hub's requests");
    TutorialScript::Register();
    using State = UI_OkCancel::State;
    // The account goes: first the tower's records kept on this device.
    DialogActions::Register(State::DropOut, {.ok = [](const auto&) {
                                // ClearData does not depend on how DropOut turns out: the local
                                // records are cleared before that call is made.
                                InfinityShelterManager::Instance()->ClearData();
                                LobbyScene_WebRequest::DropOut();
                            }});
    // The selected mission makes way for the one the mission manager picks, free once a day.
    DialogActions::Register(State::MissionChange, {.ok = [](const auto&) {
                                const MissionManager& missions = MissionManager::GetInst();
                                // Null when no mission is selected. The opening mission is then
                                // null as well, without PickNextMission being asked, so the single
                                // check below covers both cases and nothing is sent.
                                const auto closing = missions.m_pSelectMissionData;
                                const auto opening = closing ? missions.PickNextMission(closing->m_iId) : nullptr;
                                if (!opening) {
                                    // The closing mission tells the two failures apart: set, there
                                    // was no replacement to pick; null, there was nothing to
                                    // replace.
                                    engine::Log::Warning(closing ? "MissionChange: no mission to take the selected one's place"
                                                                 : "MissionChange: no mission is selected");
                                    return;
                                }
                                // The mission that leaves goes first, the one that takes its place
                                // second.
                                LobbyScene_WebRequest::MissionChange(closing->m_iId, opening->m_iId,
                                                                     missions.IsFreeChangeMission());
                            }});
}
