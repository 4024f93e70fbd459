/*
 * Fills the dialog, ad and answer registries with handlers that run later, when the player presses
 * a button or an ad pays out. Because registration happens before any particular scene is up,
 * handlers that need the lobby look it up at the moment they run and do nothing when it is absent.
 * Account handlers chain a sign-in, a loading panel and a request, while the shortage handlers
 * swap one lobby panel for another.
 */
#include "lobby/LobbyModule.h"

#include "data/SceneController.h"
#include "engine/core/Log.h"
#include "lobby/LobbyAdRewards.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_UnlockFloorPanel.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/AnalyticsManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"
#include "platform/Services.h"
#include "shell/DialogActions.h"
#include "shell/DialogParts.h"
#include "shell/UI_ImgOkCanel.h"
#include "shell/UI_OkCancel.h"

namespace {

using Lobby = UI_ImgOkCanel::LobbyHost;
using Panel = Lobby::Panel;
using Type = Lobby::InventoryType;
using InvState = Lobby::InventoryState;
using State = UI_ImgOkCanel::State;

// Hides the panel when it is open and puts the inventory in its place.
void ReplaceByInventory(Lobby& lobby, Panel panel, Type type, InvState state) {
    // This test lets a caller try several panels in turn: a panel that is not open changes
    // nothing, so the inventory opens only for one that was.
    if (!lobby.IsPanelOpen(panel)) return;
    lobby.HidePanel(panel);
    lobby.OpenItemListPanel(true, type, state);
}

// OK of a picture confirmation: works on the lobby's driver, when the lobby is the scene.
void OnLobby(State state, void (*ok)(Lobby&)) {
    // The lambda copies the plain function pointer, so it stays valid after this call returns. It
    // also means that the lambdas given to OnLobby cannot capture anything; they get the lobby as
    // their argument.
    DialogActions::Register(state, {.ok = [ok](const auto&) {
                                if (Lobby* lobby = SceneController::Find<Lobby>()) ok(*lobby);
                            }});
}

using Confirm = UI_OkCancel::State;
using Request = LobbyScene_WebRequest;

platform::GameServices& Games() { return platform::Services::Games(); }

// The account already linked to the player's game-service account, asked with the loading panel
// closed.
void GetGoogleUser() {
    // Reached both directly and from a finished sign-in, which leaves the loading panel open;
    // closing it here serves both ways.
    LobbyDialogs::CloseLoadingPanel();
    Request::GetUser(PlayerManager::kChannelGoogle, Games().UserId());
}

void RegisterConfirmations() {
    DialogActions::Register(Confirm::GateRepair, {.ok = [](const auto&) { Request::RepairGateReq(); }});
    // Linking the guest account to the signed-in game-service account; Cancel signs out again.
    DialogActions::Register(Confirm::GoogleMapping,
                            {.ok = [](const auto&) {
                                 // Tested when OK is pressed, since the sign-in may have ended
                                 // while the dialog was open; without it no user id is read and
                                 // nothing is sent.
                                 if (Games().IsSignedIn())
                                     Request::UpdateChannel(PlayerManager::kChannelGoogle, Games().UserId());
                             },
                             .cancel = [](const auto&) {
                                 if (Games().IsSignedIn()) Games().SignOut();
                             }});
    DialogActions::Register(Confirm::GoogleMappingQuestion, {.ok = [](const auto&) {
                                // Already signed in, the account is asked for at once. Otherwise
                                // the same step runs from the sign-in callback, so the request
                                // goes out only once a user id can be read.
                                if (Games().IsSignedIn()) {
                                    GetGoogleUser();
                                    return;
                                }
                                LobbyDialogs::OpenLoadingPanel();
                                Games().SignIn([](bool success, const std::string&) {
                                    if (success) {
                                        GetGoogleUser();
                                        return;
                                    }
                                    // This path does not pass through GetGoogleUser, so it has to
                                    // close the loading panel itself before the message is shown.
                                    LobbyDialogs::CloseLoadingPanel();
                                    LobbyDialogs::Message("GOOGLE_LOGIN_FAIL");
                                });
                            }});
    // A player who logs in with the game service but is not signed in: OK signs in, and asks again
    // when that fails.
    DialogActions::Register(Confirm::GoogleLoginError, {.ok = [](const auto&) {
                                if (Games().IsSignedIn()) return;
                                LobbyDialogs::OpenLoadingPanel();
                                Games().SignIn([](bool success, const std::string&) {
                                    // Closed before the result is looked at, so neither the
                                    // success message nor the repeated question appears with the
                                    // loading panel still open.
                                    LobbyDialogs::CloseLoadingPanel();
                                    if (success) {
                                        LobbyDialogs::Message("SOCIAL_GOOGLE_LOING_ERROR_CLEAR");
                                    } else if (SceneDialogHost* lobby = LobbyDialogs::Driver()) {
                                        // Opens the dialog in the same state, so its OK runs this
                                        // handler again. A player whose sign-in fails twice sees
                                        // the question twice more; the cycle ends with a success,
                                        // a dialog left without OK, or the lobby's driver being
                                        // gone.
                                        lobby->OpenOkCancelPanel(DialogParts::Text("SOCIAL_GOOGLE_LOING_ERROR"),
                                                                 Confirm::GoogleLoginError, true, nullptr);
                                    }
                                });
                            }});
    // Both buttons report their choice to analytics first. OK then starts the tutorial locally,
    // while Cancel sends a request about it instead.
    DialogActions::Register(Confirm::StartTutorial, {.ok = [](const auto&) {
                                                         AnalyticsManager::GetInst().FirstTimeExperience("TutorialStart");
                                                         TutorialManager::Instance()->StartTutorial();
                                                     },
                                                     .cancel = [](const auto&) {
                                                         AnalyticsManager::GetInst().FirstTimeExperience("TutorialCancel");
                                                         Request::ClearTutorial(true, false);
                                                     }});
    // The account found by id and password: OK moves to it with the same two.
    DialogActions::Register(Confirm::MappingLogin, {.ok = [](const DialogActions::Data& data) {
                                const auto id = DialogActions::Text(data, "id");
                                const auto pw = DialogActions::Text(data, "pw");
                                // Both values come from the data stored with the dialog and are
                                // needed together. If either is missing, nothing is sent, and the
                                // warning does not print the one that was found.
                                if (!id || !pw) {
                                    engine::Log::Warning("MappingLogin: the dialog holds no account id or password");
                                    return;
                                }
                                Request::MappingLogin(*id, *pw);
                            }});
}

// The tower run started by an ad once today's tries are spent.
void RegisterAdRewards() {
    LobbyAdRewards::Register(AdManager::State::InfinityShelter, [](const AdManager::Data&) {
        auto* lobby = SceneController::Find<LobbyScene_Controller>();
        // Covers two absences in one test: no lobby driver in the current scene, and a driver
        // whose request component is not set. In both cases no run is started.
        if (LobbyScene_WebRequest* request = lobby ? lobby->m_pLobbyWebRequest.Get() : nullptr)
            request->ExploreStart(MapManager::kPlayTower, true);
    });
}

}  // namespace

// Only stores handlers; no panel is touched and no request is sent by the registrations written
// out here.
void LobbyModule::Register() {
    RegisterConfirmations();
    RegisterAdRewards();
    RegisterAnswers();
    LobbyScene_Controller::RegisterScene();
    LobbyScene_UnlockFloorPanel::RegisterPart();
    OnLobby(State::ExploreLackHp, [](Lobby& lobby) {
        lobby.HidePanel(Panel::CitizenList);
        lobby.OpenCitizenInfoPanel(Lobby::kCitizenInfoExploreSelect);
    });
    OnLobby(State::LackPopulation, [](Lobby& lobby) {
        // OpenRoomPanel is given a panel state but no floor, so the floor is selected before the
        // panel opens.
        lobby.SelectRoomByFloor(2);
        lobby.ClosePanel(Panel::ExploreReturn);
        lobby.ClosePanel(Panel::CitizenList);
        lobby.OpenRoomPanel(Lobby::kRoomLive);
    });
    // Each panel is tested separately, and the inventory state passed along tells which one it
    // replaced: with only EquipItemList open, the first two calls return early and the inventory
    // opens in state EquipItem.
    OnLobby(State::LackInventory, [](Lobby& lobby) {
        ReplaceByInventory(lobby, Panel::ExploreReturn, Type::Normal, InvState::ExploreRetrun);
        ReplaceByInventory(lobby, Panel::Room, Type::Normal, InvState::ProductItem);
        ReplaceByInventory(lobby, Panel::EquipItemList, Type::Normal, InvState::EquipItem);
    });
    OnLobby(State::LackMutationList, [](Lobby& lobby) {
        lobby.ClosePanel(Panel::ExploreReturn);
        lobby.OpenMutationListPanel(true, Lobby::kMutationListInComeWait);
    });
    // Mirrors LackMutationList: the panel that met the shortage is closed first, then the waiting
    // list opens.
    OnLobby(State::LackCitizenList, [](Lobby& lobby) {
        lobby.ClosePanel(Panel::Room);
        lobby.OpenCitizenListPanel(true, Lobby::kCitizenListInComeWait);
    });
    // Fuel can run short in two places, and the open panel decides the inventory state:
    // OccupationInfo leads to OccupationList, CitizenInfo to AutoExpore. With neither open, OK
    // changes no panel.
    OnLobby(State::LackFuel, [](Lobby& lobby) {
        if (lobby.IsPanelOpen(Panel::OccupationInfo)) {
            lobby.ClosePanel(Panel::OccupationInfo);
            lobby.OpenItemListPanel(true, Type::Fuel, InvState::OccupationList);
        }
        if (lobby.IsPanelOpen(Panel::CitizenInfo)) {
            lobby.ClosePanel(Panel::CitizenInfo);
            lobby.OpenItemListPanel(true, Type::Fuel, InvState::AutoExpore);
        }
    });
    // Same exchange as ExploreLackHp, but the citizen sheet opens in its tower state instead of
    // the explore selection.
    OnLobby(State::InfinityLackHP, [](Lobby& lobby) {
        lobby.HidePanel(Panel::CitizenList);
        lobby.OpenCitizenInfoPanel(Lobby::kCitizenInfoInfinityTower);
    });
}
